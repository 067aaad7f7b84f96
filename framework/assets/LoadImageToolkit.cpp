#include "framework/assets/LoadImageToolkit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace Korvane::Quelt {

SpriteRecord::Rect LoadImageToolkit::CropRect(int width, int height, float targetWidth, float targetHeight) {
  double w = width, h = height;
  if (targetWidth > 0 && targetHeight > 0) {
    double a = static_cast<double>(targetHeight) / targetWidth;
    if (h / w > a) return {0.f, static_cast<float>((h - a * w) / 2), static_cast<float>(w), static_cast<float>(a * w)};
    return {static_cast<float>((w - h / a) / 2), 0.f, static_cast<float>(h / a), static_cast<float>(h)};
  }
  return {0.f, 0.f, static_cast<float>(w), static_cast<float>(h)};
}

std::optional<PixelImage> LoadImageToolkit::Decode(const std::string& path, std::string* why) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    if (why) *why = IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (why) *why = SDL_GetError();
    return std::nullopt;
  }
  PixelImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<SpriteRecord> LoadImageToolkit::LoadSprite(const std::string& path, float targetWidth,
                                                         float targetHeight) {
  std::error_code ec;
  bool exists = std::filesystem::is_regular_file(path, ec);
  engine::Log::info("url:file://" + path);
  engine::Log::info(std::string("Exists:") + (exists ? "True" : "False"));
  if (!exists) return std::nullopt;
  std::string why;
  auto image = Decode(path, &why);
  if (!image) {
    engine::Log::warning("LoadSprite: " + path + " is not a picture we can read (" + why + "); ignored");
    return std::nullopt;
  }
  engine::Log::info("LoadSprite texture:" + std::to_string(image->width) + "x" + std::to_string(image->height));
  SpriteRecord sprite;
  sprite.name = std::filesystem::path(path).filename().string();
  sprite.texture = path;
  sprite.rect = CropRect(image->width, image->height, targetWidth, targetHeight);
  sprite.pivot = {0.f, 0.f};
  sprite.pixels = std::make_shared<const PixelImage>(std::move(*image));
  return sprite;
}

}  // namespace Korvane::Quelt
