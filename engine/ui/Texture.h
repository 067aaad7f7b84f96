#pragma once
// A picture in memory: RGBA8 pixels, rows from the top. The backend uploads it
// on first use and again whenever its version changes. Textures are shared
// (std::shared_ptr); the backend forgets its copy once the last owner lets go.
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
  // A decoded image file (PNG, JPEG) through SDL2_image; null with the reason on failure.
  static std::shared_ptr<Texture> load(const std::filesystem::path& file, std::string* why = nullptr);
  // An image resource by name ("UI/panel"), found through the current engine's resources and
  // kept for the run; null (with a warning) when it is missing or unreadable.
  static std::shared_ptr<Texture> fromResource(const std::string& name);
  // One opaque white pixel: what untextured graphics draw with.
  static const std::shared_ptr<Texture>& white();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Writable pixels; call markChanged() when done so that the backend uploads again.
  std::vector<uint8_t>& mutablePixels() { return pixels_; }
  void markChanged() { ++version_; }
  void setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

  uint64_t id() const { return id_; }
  unsigned version() const { return version_; }
  Filter filter() const { return filter_; }
  void setFilter(Filter f) {
    filter_ = f;
    ++version_;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  std::vector<uint8_t> pixels_;
  uint64_t id_;
  unsigned version_ = 1;
  Filter filter_ = Filter::Bilinear;
};

}  // namespace engine
