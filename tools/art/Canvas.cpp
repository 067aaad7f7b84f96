/*
 * Shapes are closures returning a signed distance and paints are closures returning a colour; fill
 * turns the distance at each pixel centre into edge coverage and blends the paint into one
 * premultiplied float buffer. Text takes another route: SDL_ttf renders it to an alpha mask, which
 * is then blended through a paint in the same way. Fonts holds two font handles that are resized
 * in place, so drawing text changes state shared by its users. Saving divides the alpha back out
 * and hands an SDL surface to SDL_image.
 */
#include "tools/art/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace art {
namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
}  // namespace

// ---------------------------------------------------------------------------
// Paints and shapes
// ---------------------------------------------------------------------------

Paint vertical(Color top, Color bottom, float y0, float y1) {
  // The two ends must differ, since their difference is the divisor. Above y0 and below y1 the end
  // colours simply continue.
  return [=](float, float y) { return top.mix(bottom, clamp01((y - y0) / (y1 - y0))); };
}

Paint radial(Color inner, Color outer, float cx, float cy, float radius) {
  return [=](float x, float y) {
    float d = std::hypot(x - cx, y - cy) / radius;
    // Squaring keeps the inner colour wide: halfway to the radius only 0.25 of the outer colour is
    // mixed in.
    return inner.mix(outer, clamp01(d * d));
  };
}

Sdf circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf ellipse(float cx, float cy, float rx, float ry) {
  // Scaled distance: exact enough for anti-aliasing at these proportions.
  return [=](float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    float k = std::hypot(dx, dy);
    // This is exact along the shorter axis and too small along the longer one: with rx 20 and ry
    // 9, a point 2 px beyond the long end gives (1.1 - 1) * 9 = 0.9.
    return (k - 1.f) * std::min(rx, ry);
  };
}

Sdf roundRect(float x, float y, float w, float h, float radius) {
  // The box is shrunk by the radius to a core, and the distance to the core less the radius rounds
  // the corners. With x 0, w 100 and radius 10, hx is 40; a point at px 100 on the middle line has
  // qx 10, so the result is 0, on the edge.
  float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
  return [=](float px, float py) {
    float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.f) - radius;
  };
}

Sdf segment(float x0, float y0, float x1, float y1, float halfWidth) {
  return [=](float x, float y) {
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    // Clamping the projection to the two ends gives round caps; a segment of no length becomes a
    // circle of halfWidth.
    float t = len2 > 0 ? clamp01(((x - x0) * dx + (y - y0) * dy) / len2) : 0.f;
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - halfWidth;
  };
}

Sdf polygon(std::vector<std::array<float, 2>> pts) {
  return [pts = std::move(pts)](float x, float y) {
    float best = 1e30f;
    bool inside = false;
    size_t n = pts.size();
    // j trails i and starts at the last point, so the outline closes itself. With no points the
    // loop does not run and the huge distance draws nothing.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      auto [xi, yi] = pts[i];
      auto [xj, yj] = pts[j];
      float ex = xi - xj, ey = yi - yj;
      float len2 = ex * ex + ey * ey;
      float t = len2 > 0 ? clamp01(((x - xj) * ex + (y - yj) * ey) / len2) : 0.f;
      best = std::min(best, std::hypot(x - (xj + t * ex), y - (yj + t * ey)));
      // Even-odd test along a ray to the right. The strict comparison on both ends counts a shared
      // vertex once and skips horizontal edges, so yj - yi is never zero in the division.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside ? -best : best;
  };
}

Sdf ring(Sdf shape, float halfWidth) {
  // The band straddles the outline, so a halfWidth of 3.5 paints 7 px, half of it outside the
  // shape.
  return [=](float x, float y) { return std::fabs(shape(x, y)) - halfWidth; };
}
Sdf unite(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf subtract(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

// ---------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------

Fonts::Fonts() {
  // A font that cannot be opened stays null, so check ok() before drawing text. SDL_ttf must be
  // initialised first and shut down only after this object is gone.
  regular_ = TTF_OpenFont(kRegular, 32);
  bold_ = TTF_OpenFont(kBold, 32);
  regularSize_ = boldSize_ = 32;
}

Fonts::~Fonts() {
  if (regular_) TTF_CloseFont(regular_);
  if (bold_) TTF_CloseFont(bold_);
}

TTF_Font* Fonts::get(bool bold, int pixelSize) {
  TTF_Font* f = bold ? bold_ : regular_;
  int& current = bold ? boldSize_ : regularSize_;
  // Both sizes of a weight share one handle: the pointer returned earlier changes size with the
  // next call, so fetch it again before each use.
  if (current != pixelSize) {
    TTF_SetFontSize(f, pixelSize);
    current = pixelSize;
  }
  return f;
}

// ---------------------------------------------------------------------------
// Canvas
// ---------------------------------------------------------------------------

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height * 4, 0.f) {}

void Canvas::clear(Color c) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = c.r * c.a;
    px_[i + 1] = c.g * c.a;
    px_[i + 2] = c.b * c.a;
    px_[i + 3] = c.a;
  }
}

// Takes a straight colour and composites it over the premultiplied pixel. There is no bounds check
// here; callers clip first. Alpha 0.5 at coverage 0.5 adds a quarter of the colour and keeps three
// quarters of what was there.
void Canvas::over(int x, int y, Color c, float coverage) {
  float a = c.a * coverage;
  if (a <= 0) return;
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  float k = 1 - a;
  p[0] = c.r * a + p[0] * k;
  p[1] = c.g * a + p[1] * k;
  p[2] = c.b * a + p[2] * k;
  p[3] = a + p[3] * k;
}

void Canvas::fill(const Sdf& shape, const Paint& paint, std::array<float, 4> b) {
  int x0 = 0, y0 = 0, x1 = w_, y1 = h_;
  // A box without a positive width and height means the whole picture. The 2 px margin keeps the
  // soft edge of a shape that fills its box exactly.
  if (b[2] > 0 && b[3] > 0) {
    x0 = std::max(0, static_cast<int>(std::floor(b[0])) - 2);
    y0 = std::max(0, static_cast<int>(std::floor(b[1])) - 2);
    x1 = std::min(w_, static_cast<int>(std::ceil(b[0] + b[2])) + 2);
    y1 = std::min(h_, static_cast<int>(std::ceil(b[1] + b[3])) + 2);
  }
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      float d = shape(fx, fy);
      // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside, so a pixel
      // centred on the edge gets 0.5.
      if (d >= 0.5f) continue;
      over(x, y, paint(fx, fy), clamp01(0.5f - d));
    }
}

void Canvas::grain(float strength, unsigned seed) {
  unsigned s = seed * 2654435761u + 1;
  for (size_t i = 0; i < px_.size(); i += 4) {
    // The generator steps for transparent pixels too, so the noise at a position depends only on
    // the seed and the picture's size, not on what is drawn.
    s = s * 1664525u + 1013904223u;
    float n = ((s >> 8) & 0xFFFF) / 65535.f - 0.5f;
    float a = px_[i + 3];
    // One value for all three channels shifts brightness rather than hue. Clamping to the alpha
    // keeps the pixel validly premultiplied and leaves transparent ones at zero.
    for (int c = 0; c < 3; ++c) px_[i + c] = std::clamp(px_[i + c] + n * strength * a, 0.f, a);
  }
}

Canvas::Mask Canvas::renderMask(Fonts& fonts, const std::string& utf8, bool bold, int size, int outline) {
  Mask m;
  TTF_Font* font = fonts.get(bold, size);
  TTF_SetFontOutline(font, outline);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
  // The font is shared, so the outline must be reset before any return, or the next text would
  // inherit it.
  TTF_SetFontOutline(font, 0);
  if (!rendered) return m;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  m.w = s->w;
  m.h = s->h;
  m.a.resize(static_cast<size_t>(m.w) * m.h);
  // The ink box starts inverted so that the first inked pixel sets every side; its right and
  // bottom ends are exclusive. Alpha of 8 or less is too faint to count.
  m.inkX0 = m.w;
  m.inkY0 = m.h;
  SDL_LockSurface(s);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      uint8_t a = static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
      m.a[static_cast<size_t>(y) * m.w + x] = a / 255.f;
      if (a > 8) {
        m.inkX0 = std::min(m.inkX0, x);
        m.inkY0 = std::min(m.inkY0, y);
        m.inkX1 = std::max(m.inkX1, x + 1);
        m.inkY1 = std::max(m.inkY1, y + 1);
      }
    }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  // Without ink the box is still inverted and would measure negative, so it collapses to zero.
  if (m.inkX1 <= m.inkX0) m.inkX0 = m.inkY0 = m.inkX1 = m.inkY1 = 0;
  return m;
}

void Canvas::blendMask(const Mask& m, float x0, float y0, const Paint& paint, bool flipped) {
  int ox = static_cast<int>(std::lround(x0)), oy = static_cast<int>(std::lround(y0));
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      int sx = flipped ? m.w - 1 - x : x, sy = flipped ? m.h - 1 - y : y;
      // Only the mask is turned; the paint is sampled at the target pixel, so a gradient keeps its
      // direction on flipped text.
      float a = m.a[static_cast<size_t>(sy) * m.w + sx];
      if (a <= 0) continue;
      int tx = ox + x, ty = oy + y;
      if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
      over(tx, ty, paint(tx + 0.5f, ty + 0.5f), a);
    }
}

std::array<int, 2> Canvas::measure(Fonts& fonts, const std::string& utf8, const TextStyle& style) {
  // The outline counts towards the size, the shadow does not.
  Mask m = renderMask(fonts, utf8, style.bold, style.size, style.outlineWidth);
  return {m.inkX1 - m.inkX0, m.inkY1 - m.inkY0};
}

int Canvas::fitSize(Fonts& fonts, const std::string& utf8, TextStyle style, float maxWidth, float maxHeight) {
  // Sizes shrink by a twentieth, rounded down: 40, 38, 36, 34. When none of them fits, 6 is
  // returned without being measured.
  for (int size = style.size; size > 6; size = size * 19 / 20) {
    style.size = size;
    auto [w, h] = measure(fonts, utf8, style);
    if (w <= maxWidth && h <= maxHeight) return size;
  }
  return 6;
}

float Canvas::text(Fonts& fonts, const std::string& utf8, float cx, float cy, const TextStyle& style, bool flipped) {
  Mask fillMask = renderMask(fonts, utf8, style.bold, style.size, 0);
  if (fillMask.w == 0) return 0;
  // Position by the ink box so that symbols centre on their own shape.
  auto place = [&](const Mask& m, int grow) {
    // An outlined mask has a border of outlineWidth on each side, so the ink centre moves by that
    // much: 20 becomes 22 for a width of 2. All layers are placed by the plain mask's ink, which
    // keeps them aligned.
    float inkCx = (fillMask.inkX0 + fillMask.inkX1) / 2.f + grow, inkCy = (fillMask.inkY0 + fillMask.inkY1) / 2.f + grow;
    if (flipped) {
      inkCx = m.w - inkCx;
      inkCy = m.h - inkCy;
    }
    return std::array<float, 2>{cx - inkCx, cy - inkCy};
  };
  // Layers go from back to front: shadow, outline, fill. The shadow offset is not turned with
  // flipped text.
  if (style.shadow.a > 0) {
    Mask sm = style.outlineWidth > 0 ? renderMask(fonts, utf8, style.bold, style.size, style.outlineWidth) : fillMask;
    auto p = place(sm, style.outlineWidth);
    blendMask(sm, p[0] + style.shadowDx, p[1] + style.shadowDy, solid(style.shadow), flipped);
  }
  if (style.outlineWidth > 0 && style.outline.a > 0) {
    Mask om = renderMask(fonts, utf8, style.bold, style.size, style.outlineWidth);
    auto p = place(om, style.outlineWidth);
    blendMask(om, p[0], p[1], solid(style.outline), flipped);
  }
  auto p = place(fillMask, 0);
  blendMask(fillMask, p[0], p[1], style.fill, flipped);
  return static_cast<float>(fillMask.inkX1 - fillMask.inkX0);
}

void Canvas::draw(const Canvas& o, float x, float y, float scale, bool flipped, float alpha) {
  Canvas src = scale == 1.f ? o
                            : o.scaledTo(std::max(1, static_cast<int>(std::lround(o.w_ * scale))),
                                         std::max(1, static_cast<int>(std::lround(o.h_ * scale))));
  int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
  for (int sy = 0; sy < src.h_; ++sy)
    for (int sx = 0; sx < src.w_; ++sx) {
      int tx = ox + sx, ty = oy + sy;
      if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
      int rx = flipped ? src.w_ - 1 - sx : sx, ry = flipped ? src.h_ - 1 - sy : sy;
      const float* s = &src.px_[(static_cast<size_t>(ry) * src.w_ + rx) * 4];
      // The source is already premultiplied, so alpha scales all four channels and over(), which
      // expects a straight colour, is not used.
      float a = s[3] * alpha;
      if (a <= 0) continue;
      float* d = &px_[(static_cast<size_t>(ty) * w_ + tx) * 4];
      float k = 1 - a;
      d[0] = s[0] * alpha + d[0] * k;
      d[1] = s[1] * alpha + d[1] * k;
      d[2] = s[2] * alpha + d[2] * k;
      d[3] = a + d[3] * k;
    }
}

Canvas Canvas::scaledTo(int width, int height) const {
  Canvas out(width, height);
  float sx = static_cast<float>(w_) / width, sy = static_cast<float>(h_) / height;
  for (int y = 0; y < height; ++y) {
    float fy0 = y * sy, fy1 = fy0 + sy;
    for (int x = 0; x < width; ++x) {
      float fx0 = x * sx, fx1 = fx0 + sx;
      float acc[4] = {0, 0, 0, 0}, area = 0;
      // Each source pixel weighs by its overlap with the target pixel's footprint. From 4 to 3
      // pixels wide, target 1 spans 1.33 to 2.67 and takes 0.67 each of sources 1 and 2. Averaging
      // premultiplied values keeps transparent pixels from tinting the edges.
      for (int iy = static_cast<int>(fy0); iy < std::min(h_, static_cast<int>(std::ceil(fy1))); ++iy) {
        float wy = std::min(fy1, iy + 1.f) - std::max(fy0, static_cast<float>(iy));
        for (int ix = static_cast<int>(fx0); ix < std::min(w_, static_cast<int>(std::ceil(fx1))); ++ix) {
          float wx = std::min(fx1, ix + 1.f) - std::max(fx0, static_cast<float>(ix));
          float wgt = wx * wy;
          const float* p = &px_[(static_cast<size_t>(iy) * w_ + ix) * 4];
          for (int c = 0; c < 4; ++c) acc[c] += p[c] * wgt;
          area += wgt;
        }
      }
      float* d = &out.px_[(static_cast<size_t>(y) * width + x) * 4];
      for (int c = 0; c < 4; ++c) d[c] = area > 0 ? acc[c] / area : 0;
    }
  }
  return out;
}

// The picture as 8-bit straight colour, with its alpha or (for an opaque picture) without.
SDL_Surface* Canvas::toSurface(bool alpha) const {
  // The caller must free the surface.
  SDL_Surface* s = alpha ? SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32)
                         : SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return nullptr;
  const int bytes = alpha ? 4 : 3;
  SDL_LockSurface(s);
  for (int y = 0; y < h_; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < w_; ++x) {
      const float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
      // The colour is divided by alpha even when alpha is dropped: a half-transparent red is
      // stored as full red in the opaque format, and a fully transparent pixel as black.
      float a = clamp01(p[3]);
      for (int c = 0; c < 3; ++c)
        row[x * bytes + c] = static_cast<uint8_t>(std::lround(a > 0 ? clamp01(p[c] / a) * 255.f : 0.f));
      if (alpha) row[x * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255.f));
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

bool Canvas::saveJpeg(const std::string& path, int quality) const {
  SDL_Surface* s = toSurface(false);
  if (!s) return false;
  bool ok = IMG_SaveJPG(s, path.c_str(), quality) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool Canvas::savePng(const std::string& path) const {
  SDL_Surface* s = toSurface(true);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace art
