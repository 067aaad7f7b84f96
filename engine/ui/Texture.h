#pragma once
// A picture: RGBA8 pixels, rows from the top. The backend uploads it on first
// use and again whenever its version changes. Textures are shared
// (std::shared_ptr); the backend forgets its copy once the last owner lets go.
//
// A picture read from a file is held at the size it is drawn at, not at its
// own: its width() and height() stay those of the file (texture coordinates and
// sprite rectangles count against them), while its pixels are decoded at the
// content scale (screen pixels per canvas unit, as with @1x/@2x art) times the
// scale its sprites draw it at, or at the exact size the renderer asks for (a
// full-screen picture). Once the renderer holds its copy the decoded pixels are
// released; asking for them again decodes the file again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  enum class Filter { Bilinear, Point };

  Texture(int width, int height, std::string name = {});
  // An image file (PNG, JPEG) through SDL2_image, decoded when first needed; null with the reason
  // when it is missing or not a picture.
  static std::shared_ptr<Texture> load(const std::filesystem::path& file, std::string* why = nullptr);
  // An image resource by name ("UI/panel"), found through the current engine's resources and
  // shared while anything holds it; null (with a warning) when it is missing or unreadable.
  static std::shared_ptr<Texture> fromResource(const std::string& name);
  // One opaque white pixel: what untextured graphics draw with.
  static const std::shared_ptr<Texture>& white();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // The pixels as held: pixelWidth() x pixelHeight() (below width() x height() for a file's
  // picture on a small screen); decoded now if they had been released.
  const std::vector<uint8_t>& pixels() const;
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  // Writable pixels at the full size; the picture is no longer its file's, so it is never released.
  // Call markChanged() when done so that the backend uploads again.
  std::vector<uint8_t>& mutablePixels();
  void markChanged() { ++version_; }
  void setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

  uint64_t id() const { return id_; }
  unsigned version() const { return version_; }
  Filter filter() const { return filter_; }
  void setFilter(Filter f) {
    filter_ = f;
    ++version_;
  }

  // ---- Held size and release (pictures read from files)
  // Whether the pixels can be decoded again from the file.
  bool reloadable() const { return !source_.empty(); }
  bool hasPixels() const { return !pixels_.empty(); }
  // Drops the decoded pixels of a reloadable picture; others keep theirs.
  void releasePixels();
  // The size the pixels should be held at now: the full size, or for a reloadable
  // picture its size times the content scale and art scale, in steps of an eighth.
  void wantedPixelSize(int* w, int* h) const;
  // Holds the pixels at w x h: resampled from what is held when that is large enough,
  // decoded again otherwise. A picture that is not reloadable keeps its own size. False
  // (with an error logged once) when the file cannot be decoded.
  bool preparePixels(int w, int h);
  // The scale its sprites draw it at on a canvas of the reference size (100 / pixels per
  // unit); the largest asked for counts.
  void noteArtScale(float scale);
  float artScale() const { return artScale_; }
  // Screen pixels per canvas unit, set by the renderer from the root canvases.
  static void setContentScale(float scale);
  static float contentScale();

  // The largest rectangle, in texture coordinates (u right, v down from the top), inside
  // which every held pixel is opaque; empty when there is none. Renderers skip what such
  // a rectangle covers.
  struct UvRect {
    float u0 = 0.f, v0 = 0.f, u1 = 0.f, v1 = 0.f;
    bool empty() const { return u1 <= u0 || v1 <= v0; }
  };
  UvRect opaqueCore() const;

 private:
  bool decode(int w, int h) const;
  void computeCore() const;

  int width_ = 0;
  int height_ = 0;
  std::string name_;
  std::filesystem::path source_;
  mutable std::vector<uint8_t> pixels_;
  mutable int pixelWidth_ = 0;
  mutable int pixelHeight_ = 0;
  mutable UvRect core_;
  mutable bool coreKnown_ = false;
  mutable bool decodeFailed_ = false;
  float artScale_ = 0.f;
  uint64_t id_;
  unsigned version_ = 1;
  Filter filter_ = Filter::Bilinear;
};

}  // namespace engine
