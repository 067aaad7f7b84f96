/*
 * Turns a sprite into mesh quads or a triangle fan, depending on the image type. Setters store a
 * value and mark the mesh dirty; the base class later calls onPopulateMesh, which picks a
 * generator. The generators work in the rectangle's local space and take their texture coordinates
 * from the active sprite, and pixelsPerUnit() links sprite pixels to canvas units for borders and
 * native size. Partial fills cut positions and texture coordinates alike, so the sprite is
 * uncovered rather than squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;

Vec2 lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  setVerticesDirty();
}

void Image::setOverrideSprite(std::shared_ptr<Sprite> s) {
  if (s == overrideSprite_) return;
  overrideSprite_ = std::move(s);
  setVerticesDirty();
}

void Image::setType(Type t) {
  type_ = t;
  setVerticesDirty();
}

void Image::setFillMethod(FillMethod m) {
  fillMethod_ = m;
  setVerticesDirty();
}

void Image::setFillOrigin(int o) {
  fillOrigin_ = o;
  setVerticesDirty();
}

void Image::setFillAmount(float f) {
  // Clamping before the comparison means 1.2 followed by 1.5 rebuilds at most once, as both become
  // 1.
  f = std::clamp(f, 0.f, 1.f);
  if (f == fillAmount_) return;
  fillAmount_ = f;
  setVerticesDirty();
}

void Image::setFillClockwise(bool on) {
  fillClockwise_ = on;
  setVerticesDirty();
}

void Image::setFillCenter(bool on) {
  fillCenter_ = on;
  setVerticesDirty();
}

void Image::setPreserveAspect(bool on) {
  preserveAspect_ = on;
  setVerticesDirty();
}

void Image::setPixelsPerUnitMultiplier(float m) {
  // The floor keeps a zero or negative multiplier out of pixelsPerUnit(), which setNativeSize and
  // generateSliced divide by.
  pixelsPerUnitMultiplier_ = std::max(0.01f, m);
  setVerticesDirty();
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels cover 32 units.
float Image::pixelsPerUnit() const {
  float spritePpu = 100.f;
  if (auto& s = activeSprite()) spritePpu = s->pixelsPerUnit();
  float reference = 100.f;
  if (auto* c = canvas()) reference = c->referencePixelsPerUnit();
  return spritePpu / reference * pixelsPerUnitMultiplier_;
}

std::shared_ptr<Texture> Image::mainTexture() const {
  if (auto& s = activeSprite(); s && s->texture()) return s->texture();
  return Texture::white();
}

void Image::setNativeSize() {
  auto& s = activeSprite();
  auto* rt = rectTransform();
  if (!s || !rt) return;
  const float ppu = pixelsPerUnit();
  // The anchors are brought together first, so that the size delta is the full size and not an
  // addition to a stretched span.
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
}

Vec4 Image::adjustedBorders(Vec4 b, Rect r) {
  const float h = b.x + b.z;
  // Borders wider than the rectangle shrink in proportion so they meet instead of crossing: 30 +
  // 30 in a width of 40 become 20 + 20. Width and height are handled apart, and the zero test
  // guards the division.
  if (h != 0.f && r.width < h) {
    const float k = r.width / h;
    b.x *= k;
    b.z *= k;
  }
  const float v = b.y + b.w;
  if (v != 0.f && r.height < v) {
    const float k = r.height / v;
    b.y *= k;
    b.w *= k;
  }
  return b;
}

void Image::addQuad(VertexHelper& vh, Vec2 mn, Vec2 mx, Color32 c, Vec2 uvMin, Vec2 uvMax) {
  const int i = vh.currentVertCount();
  vh.addVert({mn.x, mn.y, 0.f}, c, {uvMin.x, uvMin.y});
  vh.addVert({mn.x, mx.y, 0.f}, c, {uvMin.x, uvMax.y});
  vh.addVert({mx.x, mx.y, 0.f}, c, {uvMax.x, uvMax.y});
  vh.addVert({mx.x, mn.y, 0.f}, c, {uvMax.x, uvMin.y});
  vh.addTriangle(i, i + 1, i + 2);
  vh.addTriangle(i + 2, i + 3, i);
}

void Image::onPopulateMesh(VertexHelper& vh) {
  // Without a sprite the type is ignored and one quad covers the full rectangle.
  if (!activeSprite()) {
    generateSimple(vh, false);
    return;
  }
  switch (type_) {
    case Type::Simple:
    case Type::Tiled: generateSimple(vh, preserveAspect_); break;
    case Type::Sliced:
      if (hasBorder()) generateSliced(vh);
      else generateSimple(vh, false);
      break;
    case Type::Filled: generateFilled(vh); break;
  }
}

Rect Image::drawingRect(bool keepAspect) const {
  Rect r = pixelAdjustedRect();
  auto& s = activeSprite();
  // Zero heights would divide by zero in the ratios below.
  if (!keepAspect || !s || s->rect().height <= 0.f || r.height <= 0.f) return r;
  const float spriteRatio = s->rect().width / s->rect().height;
  const float rectRatio = r.width / r.height;
  const Vec2 pivot = rectTransform() ? rectTransform()->pivot() : Vec2{0.5f, 0.5f};
  if (spriteRatio > rectRatio) {
    const float h = r.width / spriteRatio;
    // The spare height is shared out by the pivot: a 2:1 sprite in a 100 by 100 rectangle is 50
    // high, and pivot 0.5 raises it by 25.
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    const float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::generateSimple(VertexHelper& vh, bool keepAspect) {
  const Rect r = drawingRect(keepAspect);
  Vec4 uv = activeSprite() ? activeSprite()->outerUV() : Vec4{0.f, 0.f, 1.f, 1.f};
  addQuad(vh, r.min(), r.max(), vertexColor(), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::generateSliced(VertexHelper& vh) {
  auto& s = activeSprite();
  const Rect r = pixelAdjustedRect();
  const Vec4 outer = s->outerUV(), inner = s->innerUV();
  const float ppu = pixelsPerUnit();
  const Vec4 b0 = s->border();
  const Vec4 b = adjustedBorders({b0.x / ppu, b0.y / ppu, b0.z / ppu, b0.w / ppu}, r);
  // Four cuts per axis bound three columns and three rows. A 100 wide rectangle from 0, with
  // borders of 20 pixels at 2 pixels per unit, is cut at 0, 10, 90 and 100, while the texture cuts
  // stay at the sprite's own border.
  const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
  const float us[4] = {outer.x, inner.x, inner.z, outer.z};
  const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  const Color32 c = vertexColor();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (!fillCenter_ && i == 1 && j == 1) continue;
      // Missing borders, or a middle squeezed out by adjustedBorders, leave empty cells that need
      // no quad.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      addQuad(vh, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, c, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
    }
}

void Image::generateFilled(VertexHelper& vh) {
  // An empty mesh draws nothing; a zero sweep would only give degenerate triangles.
  if (fillAmount_ <= 0.f) return;
  const Rect r = drawingRect(preserveAspect_);
  const Vec4 uv = activeSprite()->outerUV();
  const Color32 c = vertexColor();
  const Vec2 uvMin{uv.x, uv.y}, uvMax{uv.z, uv.w};
  // Maps a point of the unit square onto the rectangle and the sprite.
  auto emit = [&](Vec2 n) {
    vh.addVert({r.x + r.width * n.x, r.y + r.height * n.y, 0.f}, c, lerp2(uvMin, uvMax, n));
  };

  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Vec2 a{0.f, 0.f}, b{1.f, 1.f};
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
      // Origin 1 fills from the right, or from the top below; other values fill from the opposite
      // side. At 0.25 it covers x from 0.75 to 1.
      if (fillOrigin_ == 1) a.x = 1.f - f;
      else b.x = f;
    } else {
      if (fillOrigin_ == 1) a.y = 1.f - f;
      else b.y = f;
    }
    const int i = vh.currentVertCount();
    emit({a.x, a.y});
    emit({a.x, b.y});
    emit({b.x, b.y});
    emit({b.x, a.y});
    vh.addTriangle(i, i + 1, i + 2);
    vh.addTriangle(i + 2, i + 3, i);
    return;
  }

  // Radial fills: a wedge around the centre, cut to the unit square, as a fan.
  Vec2 centre;
  // Angles are degrees counterclockwise from +x, measured in the unit square before it is
  // stretched to the rectangle.
  float start = 0.f, span = 360.f;
  const int o = std::clamp(fillOrigin_, 0, 3);
  if (fillMethod_ == FillMethod::Radial90) {
    static constexpr Vec2 kCentre[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
    // Each start is the edge from which a clockwise quarter turn sweeps the square: origin 0, the
    // bottom left corner, goes from 90 (up) to 0 (right).
    static constexpr float kStart[4] = {90.f, 0.f, -90.f, 180.f};
    centre = kCentre[o];
    start = kStart[o];
    span = 90.f;
  } else if (fillMethod_ == FillMethod::Radial180) {
    static constexpr Vec2 kCentre[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
    static constexpr float kStart[4] = {180.f, 90.f, 0.f, -90.f};
    centre = kCentre[o];
    start = kStart[o];
    span = 180.f;
  } else {
    static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};
    centre = {0.5f, 0.5f};
    start = kStart[o];
  }
  const float sweep = span * fillAmount_;
  // Angles run clockwise (decreasing) from `from`.
  const float from = fillClockwise_ ? start : start - span + sweep;

  auto boundary = [&](float deg) {
    const float a = deg * kPi / 180.f;
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    // The nearest side along the ray wins. The 1e-6 margin skips sides parallel to it: from centre
    // (0,0) at 90 degrees, rounding makes dx slightly negative, and the left side would otherwise
    // cut t to 0.
    if (dx > 1e-6f) t = std::min(t, (1.f - centre.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.f - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
    if (t > 1e8f) t = 0.f;
    return Vec2{centre.x + dx * t, centre.y + dy * t};
  };
  // How far clockwise an angle lies from `from`, in 0..360.
  auto along = [&](float deg) {
    // fmod keeps the sign of its input, so -90 has to become 270 to count as far along the turn.
    float d = std::fmod(from - deg, 360.f);
    if (d < 0.f) d += 360.f;
    return d;
  };

  struct Stop {
    float at;
    Vec2 p;
  };
  std::vector<Stop> stops;
  stops.push_back({0.f, boundary(from)});
  static constexpr Vec2 kCorners[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
  for (Vec2 k : kCorners) {
    const float dx = k.x - centre.x, dy = k.y - centre.y;
    // A Radial90 centre is itself a corner and has no direction.
    if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) continue;
    const float d = along(std::atan2(dy, dx) * 180.f / kPi);
    // Corners at either end are already supplied by boundary(). A full Radial90 keeps only the
    // opposite corner, at 45, which gives two triangles.
    if (d > 1e-4f && d < sweep - 1e-4f) stops.push_back({d, k});
  }
  // Corners come in a fixed order, but the fan needs them by angle; the first stop stays in place
  // and the last is added after sorting.
  std::sort(stops.begin() + 1, stops.end(), [](const Stop& a, const Stop& b) { return a.at < b.at; });
  stops.push_back({sweep, boundary(from - sweep)});

  const int first = vh.currentVertCount();
  emit(centre);
  for (auto& s : stops) emit(s.p);
  // Vertex `first` is the centre and stop i sits at first + 1 + i, so n stops make n - 1
  // triangles: a full turn has four corners and two ends, hence five.
  for (int i = 0; i + 1 < static_cast<int>(stops.size()); ++i) vh.addTriangle(first, first + 1 + i, first + 2 + i);
}

}  // namespace engine
