#include "engine/backend/DrawPlan.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Texture.h"

namespace engine {
namespace {

// More pieces than this and a rectangle is drawn whole: the overdraw saved no
// longer pays for the extra copies.
constexpr size_t kMaxPieces = 12;
// How far ahead the comparison of two frames looks for an item that matches again.
constexpr size_t kLookAhead = 32;

bool sameVertex(const DrawVertex& a, const DrawVertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b &&
         a.a == b.a;
}
bool sameColour(const DrawVertex& a, const DrawVertex& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameClip(const DrawCommand& a, const DrawCommand& b) {
  return a.clipped == b.clipped &&
         (!a.clipped || (a.clipX == b.clipX && a.clipY == b.clipY && a.clipW == b.clipW && a.clipH == b.clipH));
}

// The (a b c)(c d a) of a quad, by index or by value (mesh effects hand over
// loose triangles); makes the indices shared.
bool quadAt(const std::vector<DrawVertex>& v, int* q) {
  if (q[3] != q[2] && !sameVertex(v[q[3]], v[q[2]])) return false;
  if (q[5] != q[0] && !sameVertex(v[q[5]], v[q[0]])) return false;
  q[3] = q[2];
  q[5] = q[0];
  return true;
}

DrawPlan::Box intersect(const DrawPlan::Box& a, const DrawPlan::Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
bool contains(const DrawPlan::Box& outer, const DrawPlan::Box& inner) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// What is left of p outside c: up to four boxes (above, below, left, right).
void subtract(const DrawPlan::Box& p, const DrawPlan::Box& c, std::vector<DrawPlan::Box>& out) {
  const DrawPlan::Box in = intersect(p, c);
  if (in.empty()) {
    out.push_back(p);
    return;
  }
  if (p.y0 < in.y0) out.push_back({p.x0, p.y0, p.x1, in.y0});
  if (in.y1 < p.y1) out.push_back({p.x0, in.y1, p.x1, p.y1});
  if (p.x0 < in.x0) out.push_back({p.x0, in.y0, in.x0, in.y1});
  if (in.x1 < p.x1) out.push_back({in.x1, in.y0, p.x1, in.y1});
}

long long area(const DrawPlan::Box& b) {
  return b.empty() ? 0 : static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0);
}

bool nearWhole(float v) { return std::fabs(v - std::round(v)) < 0.01f; }

// A quad with corners p0, p1 and p3 (p1 and p3 next to p0 on its ring) as an affine map from
// texture coordinates, p = p0 + (u - p0.u) eu + (v - p0.v) ev: the screen per unit of u and of v.
bool affine(const DrawVertex& p0, const DrawVertex& p1, const DrawVertex& p3, float* eux, float* euy, float* evx,
            float* evy) {
  const float du1 = p1.u - p0.u, dv1 = p1.v - p0.v, du3 = p3.u - p0.u, dv3 = p3.v - p0.v;
  const float det = du1 * dv3 - du3 * dv1;
  if (std::fabs(det) < 1e-6f) return false;
  *eux = ((p1.x - p0.x) * dv3 - (p3.x - p0.x) * dv1) / det;
  *euy = ((p1.y - p0.y) * dv3 - (p3.y - p0.y) * dv1) / det;
  *evx = ((p3.x - p0.x) * du1 - (p1.x - p0.x) * du3) / det;
  *evy = ((p3.y - p0.y) * du1 - (p1.y - p0.y) * du3) / det;
  return true;
}

}  // namespace

void DrawPlan::classify(const DrawList& list, Options options) {
  options_ = options;
  screenW_ = list.width;
  screenH_ = list.height;
  vertices_ = list.vertices;
  // Whole pixels: shared edges of neighbouring quads (the slices of a sliced image) round alike.
  for (DrawVertex& v : vertices_) {
    v.x = std::floor(v.x + 0.5f);
    v.y = std::floor(v.y + 0.5f);
  }
  indices_.clear();
  items_.clear();
  pieces_.clear();
  exact_.clear();
  for (size_t ci = 0; ci < list.commands.size(); ++ci) {
    const DrawCommand& c = list.commands[ci];
    const int* in = &list.indices[static_cast<size_t>(c.firstIndex)];
    for (int i = 0; i < c.indexCount;) {
      int q[6];
      const int n = std::min(6, c.indexCount - i);
      for (int k = 0; k < n; ++k) q[k] = in[i + k] + c.firstVertex;
      if (n == 6 && quadAt(vertices_, q)) {
        addQuad(list, static_cast<int>(ci), q);
        i += 6;
        continue;
      }
      if (n < 3) break;
      Item t;
      t.command = static_cast<int>(ci);
      t.firstIndex = static_cast<int>(indices_.size());
      t.indexCount = 3;
      float x0 = vertices_[q[0]].x, x1 = x0, y0 = vertices_[q[0]].y, y1 = y0;
      for (int k = 0; k < 3; ++k) {
        indices_.push_back(q[k]);
        x0 = std::min(x0, vertices_[q[k]].x);
        x1 = std::max(x1, vertices_[q[k]].x);
        y0 = std::min(y0, vertices_[q[k]].y);
        y1 = std::max(y1, vertices_[q[k]].y);
      }
      t.box = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
      items_.push_back(t);
      i += 3;
    }
  }
}

void DrawPlan::addQuad(const DrawList& list, int command, const int* q) {
  const std::vector<DrawVertex>& v = vertices_;
  const int ring[4] = {q[0], q[1], q[2], q[4]};
  float x0 = v[ring[0]].x, x1 = x0, y0 = v[ring[0]].y, y1 = y0;
  for (int k : ring) {
    x0 = std::min(x0, v[k].x);
    x1 = std::max(x1, v[k].x);
    y0 = std::min(y0, v[k].y);
    y1 = std::max(y1, v[k].y);
  }
  int tl = -1, tr = -1, bl = -1, br = -1;
  for (int k : ring) {
    const bool left = v[k].x == x0, right = v[k].x == x1, top = v[k].y == y0, bottom = v[k].y == y1;
    if (left && top) tl = k;
    else if (right && top) tr = k;
    else if (left && bottom) bl = k;
    else if (right && bottom) br = k;
  }
  Item it;
  it.command = command;
  it.firstIndex = static_cast<int>(indices_.size());
  it.indexCount = 6;
  it.box = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
  const bool box = tl >= 0 && tr >= 0 && bl >= 0 && br >= 0 && x1 > x0 && y1 > y0;
  Kind mapping = Kind::Triangles;
  if (box) {
    if (v[tl].u == v[bl].u && v[tr].u == v[br].u && v[tl].v == v[tr].v && v[bl].v == v[br].v && v[tl].u != v[tr].u &&
        v[tl].v != v[bl].v)
      mapping = Kind::Rect;
    else if (v[tl].u == v[tr].u && v[bl].u == v[br].u && v[tl].v == v[bl].v && v[tr].v == v[br].v &&
             v[tl].u != v[bl].u && v[tl].v != v[tr].v)
      mapping = Kind::Turned;
  }
  const bool oneColour = box && sameColour(v[tl], v[tr]) && sameColour(v[tl], v[bl]) && sameColour(v[tl], v[br]);
  if (options_.rectangles && oneColour) it.kind = mapping;
  it.tl = tl;
  it.tr = tr;
  it.bl = bl;
  if (mapping == Kind::Rect) {
    // SDL's software renderer copies an axis-aligned quad of triangles as a
    // rectangle only when handed over from its top-left corner (any other start
    // gives it a negative size, and a flipped copy of a large downscaled texture
    // reads out of bounds in SDL 2.26).
    indices_.insert(indices_.end(), {tl, tr, br, br, bl, tl});
  } else if (box) {
    // Not as (a b c)(c d a): SDL would take a turned quad for a straight one and
    // copy its picture squashed, unturned.
    indices_.insert(indices_.end(), {tl, tr, br, tl, br, bl});
  } else {
    indices_.insert(indices_.end(), q, q + 6);
  }
  if (it.kind != Kind::Triangles) {
    // One rectangle drawing all of a picture over a quarter of the screen or more: hold it at that size.
    const bool wholePicture = std::min(v[tl].u, v[br].u) == 0.f && std::max(v[tl].u, v[br].u) == 1.f &&
                              std::min(v[tl].v, v[br].v) == 0.f && std::max(v[tl].v, v[br].v) == 1.f;
    const long long a = area(it.box);
    if (wholePicture && a * 4 >= static_cast<long long>(screenW_) * screenH_) {
      const int w = it.box.x1 - it.box.x0, h = it.box.y1 - it.box.y0;
      const Texture* t = list.commands[static_cast<size_t>(command)].texture.get();
      exact_[t] = it.kind == Kind::Rect ? std::pair{w, h} : std::pair{h, w};
    }
  }
  items_.push_back(it);
}

void DrawPlan::exactSize(const Texture* texture, int* w, int* h) const {
  auto it = exact_.find(texture);
  *w = it == exact_.end() ? 0 : it->second.first;
  *h = it == exact_.end() ? 0 : it->second.second;
}

float DrawPlan::uAt(const Item& it, float x, float y) const {
  const DrawVertex &tl = vertices_[it.tl], &tr = vertices_[it.tr], &bl = vertices_[it.bl];
  if (it.kind == Kind::Turned) return tl.u + (y - it.box.y0) * (bl.u - tl.u) / (it.box.y1 - it.box.y0);
  return tl.u + (x - it.box.x0) * (tr.u - tl.u) / (it.box.x1 - it.box.x0);
}

float DrawPlan::vAt(const Item& it, float x, float y) const {
  const DrawVertex &tl = vertices_[it.tl], &tr = vertices_[it.tr], &bl = vertices_[it.bl];
  if (it.kind == Kind::Turned) return tl.v + (x - it.box.x0) * (tr.v - tl.v) / (it.box.x1 - it.box.x0);
  return tl.v + (y - it.box.y0) * (bl.v - tl.v) / (it.box.y1 - it.box.y0);
}

// Drawn at the texture's own scale: each screen pixel is one texel, so any part
// of the rectangle can be copied alone without a seam.
bool DrawPlan::atOwnScale(const DrawList& list, const Item& it) const {
  const Texture& t = *list.commands[static_cast<size_t>(it.command)].texture;
  const float pw = static_cast<float>(t.pixelWidth()), ph = static_cast<float>(t.pixelHeight());
  const DrawVertex &tl = vertices_[it.tl], &tr = vertices_[it.tr], &bl = vertices_[it.bl];
  const float w = static_cast<float>(it.box.x1 - it.box.x0), h = static_cast<float>(it.box.y1 - it.box.y0);
  const float du = it.kind == Kind::Rect ? tr.u - tl.u : bl.u - tl.u;
  const float dv = it.kind == Kind::Rect ? bl.v - tl.v : tr.v - tl.v;
  const float along = it.kind == Kind::Rect ? w : h, across = it.kind == Kind::Rect ? h : w;
  return std::fabs(std::fabs(du) * pw - along) < 0.01f && std::fabs(std::fabs(dv) * ph - across) < 0.01f &&
         nearWhole(tl.u * pw) && nearWhole(tl.v * ph);
}

// The screen box that a rectangle covers with opaque pixels: its texture's
// opaque core where the rectangle shows it, rounded inwards.
bool DrawPlan::opaqueCover(const DrawList& list, const Item& it, Box* cover) const {
  if (it.kind == Kind::Triangles || vertices_[it.tl].a != 255) return false;
  const Texture& t = *list.commands[static_cast<size_t>(it.command)].texture;
  const Texture::UvRect core = t.opaqueCore();
  if (core.empty()) return false;
  const DrawVertex &tl = vertices_[it.tl], &tr = vertices_[it.tr], &bl = vertices_[it.bl];
  const float x0 = static_cast<float>(it.box.x0), y0 = static_cast<float>(it.box.y0);
  const float w = static_cast<float>(it.box.x1 - it.box.x0), h = static_cast<float>(it.box.y1 - it.box.y0);
  // Along each screen axis: the texture coordinate at its start and end, and the core's span of it.
  struct Axis {
    float from, to, coreFrom, coreTo, origin, length;
  };
  const bool turned = it.kind == Kind::Turned;
  const Axis ux = turned ? Axis{tl.v, tr.v, core.v0, core.v1, x0, w} : Axis{tl.u, tr.u, core.u0, core.u1, x0, w};
  const Axis uy = turned ? Axis{tl.u, bl.u, core.u0, core.u1, y0, h} : Axis{tl.v, bl.v, core.v0, core.v1, y0, h};
  auto span = [](const Axis& a, int* lo, int* hi) {
    const float a0 = std::max(std::min(a.from, a.to), a.coreFrom), a1 = std::min(std::max(a.from, a.to), a.coreTo);
    if (a1 <= a0) return false;
    const float p0 = a.origin + (a0 - a.from) / (a.to - a.from) * a.length;
    const float p1 = a.origin + (a1 - a.from) / (a.to - a.from) * a.length;
    *lo = static_cast<int>(std::ceil(std::min(p0, p1) - 1e-3f));
    *hi = static_cast<int>(std::floor(std::max(p0, p1) + 1e-3f));
    return *hi > *lo;
  };
  if (!span(ux, &cover->x0, &cover->x1) || !span(uy, &cover->y0, &cover->y1)) return false;
  if (!atOwnScale(list, it)) {
    // Filtering blends the core's last texels with their clear neighbours.
    cover->x0 += 1;
    cover->y0 += 1;
    cover->x1 -= 1;
    cover->y1 -= 1;
  }
  return !cover->empty();
}

// A straight shadow under its card (the same picture, translucent, a few pixels off) whose
// corners round to a size a pixel off the card's is given the card's size: a shadow's
// edge a pixel further is not seen, and at the card's scale the cards above may trim it to
// the strip they leave free (a scaled copy must be drawn whole).
void DrawPlan::sizeShadows(const DrawList& list) {
  constexpr float kMostOffset = 12.f;
  for (size_t k = 0; k + 1 < items_.size(); ++k) {
    Item& a = items_[k];
    const Item& b = items_[k + 1];
    if (a.kind == Kind::Triangles || a.kind != b.kind) continue;
    const int aw = a.box.x1 - a.box.x0, ah = a.box.y1 - a.box.y0, bw = b.box.x1 - b.box.x0, bh = b.box.y1 - b.box.y0;
    if ((aw == bw && ah == bh) || std::abs(aw - bw) > 1 || std::abs(ah - bh) > 1) continue;
    const DrawCommand &ca = list.commands[static_cast<size_t>(a.command)], &cb = list.commands[static_cast<size_t>(b.command)];
    if (ca.texture != cb.texture || !sameClip(ca, cb)) continue;
    const DrawVertex &a0 = list.vertices[static_cast<size_t>(a.tl)], &b0 = list.vertices[static_cast<size_t>(b.tl)];
    if (a0.a == 255 || b0.a != 255 || std::fabs(b0.x - a0.x) > kMostOffset || std::fabs(b0.y - a0.y) > kMostOffset)
      continue;
    // The same picture at the same size before rounding: tl, tr and bl match up to the offset.
    bool pair = true;
    for (auto [pa, pb] : {std::pair{a.tl, b.tl}, std::pair{a.tr, b.tr}, std::pair{a.bl, b.bl}}) {
      const DrawVertex &va = list.vertices[static_cast<size_t>(pa)], &vb = list.vertices[static_cast<size_t>(pb)];
      pair = pair && va.u == vb.u && va.v == vb.v && std::fabs(vb.x - va.x - (b0.x - a0.x)) < 0.01f &&
             std::fabs(vb.y - va.y - (b0.y - a0.y)) < 0.01f;
    }
    if (!pair || !atOwnScale(list, b)) continue;
    const Box was = a.box;
    a.box.x1 = a.box.x0 + bw;
    a.box.y1 = a.box.y0 + bh;
    for (int i = 0; i < a.indexCount; ++i) {
      DrawVertex& v = vertices_[static_cast<size_t>(indices_[static_cast<size_t>(a.firstIndex + i)])];
      if (v.x == static_cast<float>(was.x1)) v.x = static_cast<float>(a.box.x1);
      if (v.y == static_cast<float>(was.y1)) v.y = static_cast<float>(a.box.y1);
    }
  }
}

// A tilted opaque quad (a card of a fanned hand) shows only opaque texels in the largest
// upright box inside its texture's opaque core, kept a margin in: there SDL may copy the
// quad's texels without blending, drawing the same triangles clipped to that box, and blend
// them only around it.
void DrawPlan::findMiddles(const DrawList& list) {
  constexpr float kMargin = 1.5f;  // pixels kept off the core's edge: rasterising and sampling
  constexpr float kLeast = 16.f;   // pixels on a side for a middle worth its own draw
  for (Item& it : items_) {
    if (it.kind != Kind::Triangles || it.indexCount != 6) continue;
    const Texture& t = *list.commands[static_cast<size_t>(it.command)].texture;
    if (t.pixelWidth() <= 1 || t.pixelHeight() <= 1) continue;
    const Texture::UvRect core = t.opaqueCore();
    if (core.empty()) continue;
    const int* q = &indices_[static_cast<size_t>(it.firstIndex)];
    const int ring[4] = {q[0], q[1], q[2], q[4]};
    bool white = true;
    for (int k : ring) {
      const DrawVertex& v = vertices_[static_cast<size_t>(k)];
      white = white && v.r == 255 && v.g == 255 && v.b == 255 && v.a == 255;
    }
    if (!white) continue;
    const DrawVertex& p0 = vertices_[static_cast<size_t>(ring[0])];
    float eux, euy, evx, evy;
    if (!affine(p0, vertices_[static_cast<size_t>(ring[1])], vertices_[static_cast<size_t>(ring[3])], &eux, &euy, &evx,
                &evy))
      continue;
    // The core within the texture coordinates the quad shows.
    float u0 = 1.f, u1 = 0.f, v0 = 1.f, v1 = 0.f;
    for (int k : ring) {
      const DrawVertex& v = vertices_[static_cast<size_t>(k)];
      u0 = std::min(u0, v.u), u1 = std::max(u1, v.u), v0 = std::min(v0, v.v), v1 = std::max(v1, v.v);
    }
    u0 = std::max(u0, core.u0), u1 = std::min(u1, core.u1), v0 = std::max(v0, core.v0), v1 = std::min(v1, core.v1);
    if (u1 <= u0 || v1 <= v0) continue;
    // The core's sides and turn.
    const float lu = std::hypot(eux, euy), lv = std::hypot(evx, evy);
    // Corners on whole pixels leave the sides a little off square: the box found is checked below.
    if (lu < 1e-3f || lv < 1e-3f || std::fabs(eux * evx + euy * evy) > 0.05f * lu * lv) continue;
    const float w = lu * (u1 - u0), h = lv * (v1 - v0);
    const float s = std::fabs(euy) / lu, c = std::fabs(eux) / lu;
    if (s < 1e-4f || c < 1e-4f) continue;  // a quarter turn is a rectangle's business
    const float cx = p0.x + ((u0 + u1) / 2.f - p0.u) * eux + ((v0 + v1) / 2.f - p0.v) * evx;
    const float cy = p0.y + ((u0 + u1) / 2.f - p0.u) * euy + ((v0 + v1) / 2.f - p0.v) * evy;
    // The largest upright box in a w x h rectangle turned by an angle of sine s and cosine c.
    float bw = 0.f, bh = 0.f;
    const float longer = std::max(w, h), shorter = std::min(w, h);
    if (shorter <= 2.f * s * c * longer || std::fabs(s - c) < 1e-6f) {
      const float x = shorter / 2.f;
      bw = w >= h ? x / s : x / c;
      bh = w >= h ? x / c : x / s;
    } else {
      const float c2 = c * c - s * s;
      bw = (w * c - h * s) / c2;
      bh = (h * c - w * s) / c2;
    }
    Box m{static_cast<int>(std::ceil(cx - bw / 2.f + kMargin)), static_cast<int>(std::ceil(cy - bh / 2.f + kMargin)),
          static_cast<int>(std::floor(cx + bw / 2.f - kMargin)), static_cast<int>(std::floor(cy + bh / 2.f - kMargin))};
    if (m.x1 - m.x0 < kLeast || m.y1 - m.y0 < kLeast) continue;
    // Each corner of the box inside the core, as the quad maps it.
    const float edet = eux * evy - evx * euy;
    bool inside = std::fabs(edet) > 1e-6f;
    for (int k = 0; k < 4 && inside; ++k) {
      const float x = static_cast<float>(k & 1 ? m.x1 : m.x0) - p0.x, y = static_cast<float>(k & 2 ? m.y1 : m.y0) - p0.y;
      const float u = p0.u + (x * evy - y * evx) / edet, v = p0.v + (eux * y - euy * x) / edet;
      inside = u >= u0 && u <= u1 && v >= v0 && v <= v1;
    }
    if (inside) it.middle = m;
  }
}

// A tilted translucent quad drawn just under an opaque one of the same picture and shape a few
// pixels away (a card's shadow under the card) shows only around the card's opaque core: it
// becomes the frame of four bands around that core (inset by a margin the card still covers),
// with the same texture coordinates, so that SDL rasterises a third of its pixels.
void DrawPlan::frameShadows(const DrawList& list) {
  constexpr float kMargin = 2.f;  // pixels of the core kept under the shadow, for rounding
  constexpr float kMostOffset = 12.f;
  for (size_t k = 0; k + 1 < items_.size(); ++k) {
    Item& a = items_[k];
    const Item& b = items_[k + 1];
    if (a.kind != Kind::Triangles || b.kind != Kind::Triangles || a.indexCount != 6 || b.indexCount != 6) continue;
    const DrawCommand &ca = list.commands[static_cast<size_t>(a.command)], &cb = list.commands[static_cast<size_t>(b.command)];
    if (ca.texture != cb.texture || !sameClip(ca, cb)) continue;
    // Corners as the list has them (not rounded), in the order of the quad's ring.
    const int* qa = &indices_[static_cast<size_t>(a.firstIndex)];
    const int* qb = &indices_[static_cast<size_t>(b.firstIndex)];
    const int ra[4] = {qa[0], qa[1], qa[2], qa[4]}, rb[4] = {qb[0], qb[1], qb[2], qb[4]};
    const DrawVertex& a0 = list.vertices[static_cast<size_t>(ra[0])];
    const DrawVertex& b0 = list.vertices[static_cast<size_t>(rb[0])];
    const float dx = b0.x - a0.x, dy = b0.y - a0.y;
    if (std::fabs(dx) > kMostOffset || std::fabs(dy) > kMostOffset || a0.a == 255) continue;
    bool pair = true;
    for (int i = 0; i < 4 && pair; ++i) {
      const DrawVertex &va = list.vertices[static_cast<size_t>(ra[i])], &vb = list.vertices[static_cast<size_t>(rb[i])];
      pair = va.u == vb.u && va.v == vb.v && std::fabs(vb.x - va.x - dx) < 0.01f && std::fabs(vb.y - va.y - dy) < 0.01f &&
             sameColour(va, a0) && vb.a == 255;
    }
    if (!pair) continue;
    const Texture::UvRect core = ca.texture->opaqueCore();
    if (core.empty()) continue;
    const DrawVertex& p0 = list.vertices[static_cast<size_t>(ra[0])];
    float eux, euy, evx, evy;
    if (!affine(p0, list.vertices[static_cast<size_t>(ra[1])], list.vertices[static_cast<size_t>(ra[3])], &eux, &euy,
                &evx, &evy))
      continue;
    const float edet = eux * evy - evx * euy;
    if (std::fabs(edet) < 1e-6f) continue;
    // The card's offset in texture units, and the margin.
    const float su = (dx * evy - dy * evx) / edet, sv = (eux * dy - euy * dx) / edet;
    const float mu = kMargin / std::hypot(eux, euy), mv = kMargin / std::hypot(evx, evy);
    float u0 = p0.u, u1 = p0.u, v0 = p0.v, v1 = p0.v;
    for (int i : ra) {
      u0 = std::min(u0, list.vertices[static_cast<size_t>(i)].u), u1 = std::max(u1, list.vertices[static_cast<size_t>(i)].u);
      v0 = std::min(v0, list.vertices[static_cast<size_t>(i)].v), v1 = std::max(v1, list.vertices[static_cast<size_t>(i)].v);
    }
    // What the card covers, in the shadow's texture coordinates.
    const float iu0 = std::max(u0, core.u0 + su + mu), iu1 = std::min(u1, core.u1 + su - mu);
    const float iv0 = std::max(v0, core.v0 + sv + mv), iv1 = std::min(v1, core.v1 + sv - mv);
    if (iu1 <= iu0 || iv1 <= iv0) continue;
    // The quad's own corners outside, new ones inside; two triangles between each outer and inner
    // edge, so that neighbouring triangles share whole edges.
    int outer[4] = {-1, -1, -1, -1};
    for (int i : ra) {
      const DrawVertex& c = list.vertices[static_cast<size_t>(i)];
      outer[(c.u == u0 ? 0 : 1) ^ (c.v == v0 ? 0 : 3)] = i;
    }
    if (std::find(std::begin(outer), std::end(outer), -1) != std::end(outer)) continue;
    auto inner = [&](float u, float v) {
      DrawVertex d = p0;
      d.x = std::floor(p0.x + (u - p0.u) * eux + (v - p0.v) * evx + 0.5f);
      d.y = std::floor(p0.y + (u - p0.u) * euy + (v - p0.v) * evy + 0.5f);
      d.u = u;
      d.v = v;
      vertices_.push_back(d);
      return static_cast<int>(vertices_.size()) - 1;
    };
    const int in[4] = {inner(iu0, iv0), inner(iu1, iv0), inner(iu1, iv1), inner(iu0, iv1)};
    a.firstIndex = static_cast<int>(indices_.size());
    a.indexCount = 24;
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      indices_.insert(indices_.end(), {outer[i], outer[j], in[j], outer[i], in[j], in[i]});
    }
  }
}

void DrawPlan::cull(const DrawList& list) {
  if (!options_.cull) return;
  sizeShadows(list);
  frameShadows(list);
  if (options_.middles) findMiddles(list);
  std::vector<Box> covers, parts, next;
  const Box screen{0, 0, screenW_, screenH_};
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    const DrawCommand& c = list.commands[static_cast<size_t>(it->command)];
    const Box clip = c.clipped ? intersect(screen, {c.clipX, c.clipY, c.clipX + c.clipW, c.clipY + c.clipH}) : screen;
    const Box visible = intersect(it->box, clip);
    if (visible.empty()) {
      it->culled = true;
      continue;
    }
    if (it->kind == Kind::Triangles) {
      it->culled = std::any_of(covers.begin(), covers.end(), [&](const Box& cv) { return contains(cv, visible); });
    } else {
      parts.assign(1, visible);
      for (const Box& cv : covers) {
        next.clear();
        for (const Box& p : parts) subtract(p, cv, next);
        if (next.size() > kMaxPieces) break;
        parts.swap(next);
        if (parts.empty()) break;
      }
      if (parts.empty()) {
        it->culled = true;
      } else if (!(parts.size() == 1 && area(parts[0]) == area(it->box)) && atOwnScale(list, *it)) {
        it->trimmed = true;
        it->firstPiece = static_cast<int>(pieces_.size());
        it->pieceCount = static_cast<int>(parts.size());
        pieces_.insert(pieces_.end(), parts.begin(), parts.end());
      }
    }
    Box cover;
    if (!it->culled && opaqueCover(list, *it, &cover)) {
      cover = intersect(cover, clip);
      if (!cover.empty()) covers.push_back(cover);
    }
  }
}

// ---------------------------------------------------------------------------
// Damage

namespace {

DrawPlan::Box unite(const DrawPlan::Box& a, const DrawPlan::Box& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool overlap(const DrawPlan::Box& a, const DrawPlan::Box& b) { return !intersect(a, b).empty(); }

// Folds the boxes into few: overlapping ones become one, then, while there are too
// many, the pair that wastes least area when united.
void reduce(std::vector<DrawPlan::Box>& boxes, size_t most) {
  // Past this many small boxes, one around them all is as good.
  constexpr size_t kFoldAll = 256;
  std::erase_if(boxes, [](const DrawPlan::Box& b) { return b.empty(); });
  if (boxes.size() > kFoldAll) {
    DrawPlan::Box all;
    for (const auto& b : boxes) all = unite(all, b);
    boxes.assign(1, all);
    return;
  }
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size() && !merged; ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        if (overlap(boxes[i], boxes[j])) {
          boxes[i] = unite(boxes[i], boxes[j]);
          boxes.erase(boxes.begin() + static_cast<long>(j));
          merged = true;
          break;
        }
  }
  while (boxes.size() > most) {
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const long long waste = area(unite(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
        if (best < 0 || waste < best) best = waste, bi = i, bj = j;
      }
    boxes[bi] = unite(boxes[bi], boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<long>(bj));
    // A union may now overlap a third box.
    reduce(boxes, most);
  }
}

}  // namespace

DrawPlan::Box DrawPlan::reach(const DrawList& list, const Item& it) const {
  Box b = it.box;
  // A triangle's rasterised pixels may touch the last row and column of its bounds.
  if (it.kind == Kind::Triangles) b = {b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1};
  const DrawCommand& c = list.commands[static_cast<size_t>(it.command)];
  const Box screen{0, 0, screenW_, screenH_};
  b = intersect(b, screen);
  if (c.clipped) b = intersect(b, {c.clipX, c.clipY, c.clipX + c.clipW, c.clipY + c.clipH});
  return b.empty() ? Box{} : b;
}

bool DrawPlan::exactWhenClipped(const DrawList& list, const Item& it) const {
  if (it.kind == Kind::Triangles) return true;
  const Texture& t = *list.commands[static_cast<size_t>(it.command)].texture;
  return (t.pixelWidth() == 1 && t.pixelHeight() == 1) || atOwnScale(list, it);
}

size_t DrawPlan::damage(const DrawList& list, const DrawPlan& before, const DrawList& beforeList,
                        std::vector<Box>& out, size_t copied) const {
  out.clear();
  auto same = [&](const Item& a, const Item& b) {
    if (a.kind != b.kind || a.indexCount != b.indexCount) return false;
    const DrawCommand &ca = list.commands[static_cast<size_t>(a.command)],
                      &cb = beforeList.commands[static_cast<size_t>(b.command)];
    if (ca.texture != cb.texture || ca.textureVersion != cb.textureVersion || !sameClip(ca, cb)) return false;
    for (int k = 0; k < a.indexCount; ++k)
      if (!sameVertex(vertices_[static_cast<size_t>(indices_[static_cast<size_t>(a.firstIndex + k)])],
                      before.vertices_[static_cast<size_t>(before.indices_[static_cast<size_t>(b.firstIndex + k)])]))
        return false;
    return true;
  };
  const auto &now = items_, &was = before.items_;
  // The unchanged runs at both ends, then between them a matching of equal items in order,
  // each mismatch resolved by the nearest item further on that matches again (a card that
  // went from the deck to a hand left one place and took another; all between still
  // matches). A pixel outside the boxes of every unmatched item is covered by the same
  // items, in the same order, in both frames.
  size_t head = 0;
  while (head < now.size() && head < was.size() && same(now[head], was[head])) ++head;
  size_t tail = 0;
  while (tail < now.size() - head && tail < was.size() - head &&
         same(now[now.size() - 1 - tail], was[was.size() - 1 - tail]))
    ++tail;
  const size_t nowEnd = now.size() - tail, wasEnd = was.size() - tail;
  size_t i = head, j = head;
  while (i < nowEnd && j < wasEnd) {
    if (same(now[i], was[j])) {
      ++i, ++j;
      continue;
    }
    size_t gone = 0, came = 0;  // items left out of the old frame, or new in this one, before a match
    for (size_t k = 1; k <= kLookAhead && !gone && j + k < wasEnd; ++k)
      if (same(now[i], was[j + k])) gone = k;
    for (size_t k = 1; k <= kLookAhead && !came && i + k < nowEnd; ++k)
      if (same(now[i + k], was[j])) came = k;
    if (gone && (!came || gone <= came)) {
      for (size_t k = 0; k < gone; ++k) out.push_back(before.reach(beforeList, was[j + k]));
      j += gone;
    } else if (came) {
      for (size_t k = 0; k < came; ++k) out.push_back(reach(list, now[i + k]));
      i += came;
    } else {
      out.push_back(reach(list, now[i++]));
      out.push_back(before.reach(beforeList, was[j++]));
    }
  }
  for (; i < nowEnd; ++i) out.push_back(reach(list, now[i]));
  for (; j < wasEnd; ++j) out.push_back(before.reach(beforeList, was[j]));
  reduce(out, kMaxDamage);
  // A scaled copy is drawn whole or not at all (one under `copied` is not drawn at all).
  for (bool grown = !out.empty(); grown;) {
    grown = false;
    for (size_t i = copied; i < now.size(); ++i) {
      const Item& it = now[i];
      if (it.culled || exactWhenClipped(list, it)) continue;
      const Box r = reach(list, it);
      for (Box& d : out)
        if (overlap(d, r) && !contains(d, r)) {
          d = unite(d, r);
          grown = true;
        }
    }
    if (grown) reduce(out, kMaxDamage);
  }
  return head;
}

long long DrawPlan::drawnArea() const {
  long long a = 0;
  for (const Item& it : items_) {
    if (it.culled) continue;
    if (it.trimmed) {
      for (int k = 0; k < it.pieceCount; ++k) a += area(pieces_[static_cast<size_t>(it.firstPiece + k)]);
    } else if (it.kind == Kind::Triangles) {
      double twice = 0.0;  // twice the triangles' area
      for (int k = 0; k + 2 < it.indexCount; k += 3) {
        const DrawVertex& p = vertices_[static_cast<size_t>(indices_[static_cast<size_t>(it.firstIndex + k)])];
        const DrawVertex& q = vertices_[static_cast<size_t>(indices_[static_cast<size_t>(it.firstIndex + k + 1)])];
        const DrawVertex& r = vertices_[static_cast<size_t>(indices_[static_cast<size_t>(it.firstIndex + k + 2)])];
        twice += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
      }
      a += static_cast<long long>(twice / 2.0);
    } else {
      a += area(it.box);
    }
  }
  return a;
}

}  // namespace engine
