#include "engine/ui/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

namespace engine {
namespace {
std::atomic<uint64_t> gNextId{1};

std::unordered_map<std::string, std::shared_ptr<Texture>>& resourceCache() {
  static std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
  return cache;
}
// Each engine sees its own resource roots: forget what the last one loaded.
const StaticReset kReset([] { resourceCache().clear(); });
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0), id_(gNextId++) {}

void Texture::setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4u];
  p[0] = r;
  p[1] = g;
  p[2] = b;
  p[3] = a;
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file, std::string* why) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) {
    if (why) *why = IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h, file.stem().string());
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&tex->pixels_[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4u],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4u);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

std::shared_ptr<Texture> Texture::fromResource(const std::string& name) {
  auto& cache = resourceCache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<Texture> tex;
  if (Engine::hasCurrent()) {
    if (auto path = Engine::current().resources().find(name, {".png", ".jpg", ".jpeg"})) {
      std::string why;
      tex = load(*path, &why);
      if (!tex) Log::warning("texture " + name + " unreadable: " + why);
      else tex->name_ = name;
    } else {
      Log::warning("texture " + name + " not found");
    }
  }
  cache[name] = tex;
  return tex;
}

const std::shared_ptr<Texture>& Texture::white() {
  static const std::shared_ptr<Texture> w = [] {
    auto t = std::make_shared<Texture>(1, 1, "white");
    t->setPixel(0, 0, 255, 255, 255, 255);
    return t;
  }();
  return w;
}

}  // namespace engine
