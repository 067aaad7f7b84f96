#pragma once
// A picture being drawn: premultiplied float RGBA, shapes given as signed
// distance functions (so every edge is anti-aliased the same way), text and
// suit symbols through SDL_ttf, saved as PNG through SDL_image.
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  static Color hex(unsigned rgb, float a = 1.f) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
  }
  Color withAlpha(float na) const { return {r, g, b, na}; }
  Color mix(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Color scaled(float k) const { return {std::min(1.f, r * k), std::min(1.f, g * k), std::min(1.f, b * k), a}; }
};

// The colour at a point (for gradients); a plain colour is a constant paint.
using Paint = std::function<Color(float x, float y)>;
inline Paint solid(Color c) {
  return [c](float, float) { return c; };
}
Paint vertical(Color top, Color bottom, float y0, float y1);
Paint radial(Color inner, Color outer, float cx, float cy, float radius);

// Signed distance of a point to a shape: negative inside.
using Sdf = std::function<float(float x, float y)>;
Sdf circle(float cx, float cy, float r);
Sdf ellipse(float cx, float cy, float rx, float ry);
Sdf roundRect(float x, float y, float w, float h, float radius);
Sdf segment(float x0, float y0, float x1, float y1, float halfWidth);
Sdf polygon(std::vector<std::array<float, 2>> points);
Sdf ring(Sdf shape, float halfWidth);  // the outline of a shape
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);

// Fonts for one drawing thread: DejaVu Sans and DejaVu Sans Bold, resized as needed.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  TTF_Font* get(bool bold, int pixelSize);
  bool ok() const { return regular_ && bold_; }

 private:
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  int regularSize_ = 0, boldSize_ = 0;
};

struct TextStyle {
  bool bold = true;
  int size = 40;          // pixel size of the font
  Paint fill = solid({0, 0, 0, 1});
  Color outline{0, 0, 0, 0};
  int outlineWidth = 0;   // pixels
  Color shadow{0, 0, 0, 0};
  float shadowDx = 0, shadowDy = 0;
};

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }

  void clear(Color c = {0, 0, 0, 0});
  // Fills the shape with the paint; `bounds` limits the work (x, y, w, h), or the whole picture.
  void fill(const Sdf& shape, const Paint& paint, std::array<float, 4> bounds = {0, 0, 0, 0});
  void fill(const Sdf& shape, Color c, std::array<float, 4> bounds = {0, 0, 0, 0}) { fill(shape, solid(c), bounds); }
  // Noise of the given strength over the opaque parts (felt, paper), reproducible by seed.
  void grain(float strength, unsigned seed);

  // Text centred on (cx, cy) (its ink box, not the line box); rotated half a turn when `flipped`.
  // Returns the ink width drawn.
  float text(Fonts& fonts, const std::string& utf8, float cx, float cy, const TextStyle& style, bool flipped = false);
  // The ink width and height that text would take.
  std::array<int, 2> measure(Fonts& fonts, const std::string& utf8, const TextStyle& style);
  // The largest size (at most style.size) at which the text fits the box.
  int fitSize(Fonts& fonts, const std::string& utf8, TextStyle style, float maxWidth, float maxHeight);

  // Draws another picture at (x, y) scaled by `scale`, optionally turned half a turn.
  void draw(const Canvas& other, float x, float y, float scale = 1.f, bool flipped = false, float alpha = 1.f);
  // An area-averaged copy at a smaller size.
  Canvas scaledTo(int width, int height) const;

  bool savePng(const std::string& path) const;
  // Opaque pictures only: the alpha is dropped.
  bool saveJpeg(const std::string& path, int quality) const;

 private:
  SDL_Surface* toSurface(bool alpha) const;
  struct Mask {
    int w = 0, h = 0;
    std::vector<float> a;
    int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
  };
  Mask renderMask(Fonts& fonts, const std::string& utf8, bool bold, int size, int outline);
  void blendMask(const Mask& m, float x0, float y0, const Paint& paint, bool flipped);
  void over(int x, int y, Color c, float coverage);

  int w_, h_;
  std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace art
