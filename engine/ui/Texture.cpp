#include "engine/ui/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

namespace engine {
namespace {
std::atomic<uint64_t> gNextId{1};
float gContentScale = 1.f;

// Weak: a picture lives as long as a sprite or graphic holds it, and is read again after that.
// An empty entry remembers a name that could not be had, so it is reported once.
struct Cached {
  std::weak_ptr<Texture> texture;
  bool missing = false;
};
std::unordered_map<std::string, Cached>& resourceCache() {
  static std::unordered_map<std::string, Cached> cache;
  return cache;
}
// Each engine sees its own resource roots: forget what the last one loaded.
const StaticReset kReset([] {
  resourceCache().clear();
  gContentScale = 1.f;
});

// The size in a PNG's header, without decoding it.
bool pngSize(const std::filesystem::path& file, int* w, int* h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
  static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(b, kSig, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
  auto be = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
  *w = be(16);
  *h = be(20);
  return *w > 0 && *h > 0 && *w <= 1 << 15 && *h <= 1 << 15;
}

// The size in a JPEG's frame header, without decoding it: the segments are walked up to the
// first start of frame.
bool jpegSize(const std::filesystem::path& file, int* w, int* h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char b[9];
  if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xFF || b[1] != 0xD8) return false;
  for (int segments = 0; segments < 256; ++segments) {
    if (!in.read(reinterpret_cast<char*>(b), 4) || b[0] != 0xFF) return false;
    const int marker = b[1], length = (b[2] << 8) | b[3];
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (!in.read(reinterpret_cast<char*>(b), 5)) return false;
      *h = (b[1] << 8) | b[2];
      *w = (b[3] << 8) | b[4];
      return *w > 0 && *h > 0 && *w <= 1 << 15 && *h <= 1 << 15;
    }
    if (length < 2 || !in.seekg(length - 2, std::ios::cur)) return false;
  }
  return false;
}

SDL_Surface* decodeRgba(const std::filesystem::path& file, std::string* why) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) {
    if (why) *why = IMG_GetError();
    return nullptr;
  }
  if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba && why) *why = SDL_GetError();
  return rgba;
}

// The source samples and weights of each destination sample on one axis: the
// area a destination pixel covers when shrinking, a linear blend when growing.
struct Tap {
  int first = 0;
  std::vector<float> weights;
};
std::vector<Tap> taps(int src, int dst) {
  std::vector<Tap> out(static_cast<size_t>(dst));
  const double scale = static_cast<double>(src) / dst;
  for (int d = 0; d < dst; ++d) {
    Tap& t = out[static_cast<size_t>(d)];
    if (scale >= 1.0) {
      const double a = d * scale, b = (d + 1) * scale;
      t.first = static_cast<int>(std::floor(a));
      const int last = std::min(src - 1, static_cast<int>(std::ceil(b)) - 1);
      for (int s = t.first; s <= last; ++s)
        t.weights.push_back(static_cast<float>((std::min<double>(s + 1, b) - std::max<double>(s, a)) / scale));
    } else {
      const double c = (d + 0.5) * scale - 0.5;
      const int s0 = static_cast<int>(std::floor(c));
      const float f = static_cast<float>(c - s0);
      if (s0 < 0) {
        t.first = 0;
        t.weights = {1.f};
      } else if (s0 + 1 >= src) {
        t.first = src - 1;
        t.weights = {1.f};
      } else {
        t.first = s0;
        t.weights = {1.f - f, f};
      }
    }
  }
  return out;
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0l, 255l)); }

// Shrinking by 2 or 4 on both axes: each pixel the area average of a k x k block,
// in whole numbers. The sums are the ones the general path forms (weights 1/k are
// exact in floats, and so are its products and sums), so the pixels are too.
std::vector<uint8_t> shrinkBy(const uint8_t* src, size_t pitch, int k, int dw, int dh) {
  std::vector<uint8_t> px(static_cast<size_t>(dw) * static_cast<size_t>(dh) * 4u);
  const int n = k * k;
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      uint32_t r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < k; ++j) {
        const uint8_t* p = src + static_cast<size_t>(y * k + j) * pitch + static_cast<size_t>(x * k) * 4u;
        for (int i = 0; i < k; ++i, p += 4) {
          r += p[0] * p[3];
          g += p[1] * p[3];
          b += p[2] * p[3];
          a += p[3];
        }
      }
      uint8_t* o = &px[(static_cast<size_t>(y) * static_cast<size_t>(dw) + static_cast<size_t>(x)) * 4u];
      if (a > 0) {
        o[0] = static_cast<uint8_t>((2 * r + a) / (2 * a));
        o[1] = static_cast<uint8_t>((2 * g + a) / (2 * a));
        o[2] = static_cast<uint8_t>((2 * b + a) / (2 * a));
      }
      o[3] = static_cast<uint8_t>((2 * a + static_cast<uint32_t>(n)) / (2 * static_cast<uint32_t>(n)));
    }
  return px;
}

// Resamples RGBA8 (straight alpha, rows `pitch` bytes apart) with premultiplied
// weights, so that clear pixels lend no colour to their neighbours. Rows are
// filtered across as the vertical pass needs them, so that only a few rows of
// floats are held, never the whole picture.
std::vector<uint8_t> resample(const uint8_t* src, size_t pitch, int sw, int sh, int dw, int dh) {
  for (int k : {2, 4})
    if (sw == dw * k && sh == dh * k) return shrinkBy(src, pitch, k, dw, dh);
  const auto tx = taps(sw, dw), ty = taps(sh, dh);
  const size_t rowFloats = static_cast<size_t>(dw) * 4u;
  // A ring of filtered rows, indexed by source row modulo its size: enough for the widest tap.
  size_t ring = 1;
  for (const Tap& t : ty) ring = std::max(ring, t.weights.size());
  std::vector<float> rows(ring * rowFloats);
  std::vector<int> held(ring, -1);
  auto row = [&](int y) -> const float* {
    float* out = &rows[static_cast<size_t>(y) % ring * rowFloats];
    if (held[static_cast<size_t>(y) % ring] == y) return out;
    held[static_cast<size_t>(y) % ring] = y;
    const uint8_t* in = src + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < dw; ++x) {
      const Tap& t = tx[static_cast<size_t>(x)];
      float r = 0, g = 0, b = 0, a = 0;
      for (size_t k = 0; k < t.weights.size(); ++k) {
        const uint8_t* p = in + static_cast<size_t>(t.first + static_cast<int>(k)) * 4u;
        const float w = t.weights[k] * p[3];
        r += w * p[0];
        g += w * p[1];
        b += w * p[2];
        a += w;
      }
      float* o = out + static_cast<size_t>(x) * 4u;
      o[0] = r;
      o[1] = g;
      o[2] = b;
      o[3] = a;
    }
    return out;
  };
  std::vector<uint8_t> px(static_cast<size_t>(dw) * static_cast<size_t>(dh) * 4u);
  std::vector<const float*> srcRows;
  for (int y = 0; y < dh; ++y) {
    const Tap& t = ty[static_cast<size_t>(y)];
    srcRows.clear();
    for (size_t k = 0; k < t.weights.size(); ++k) srcRows.push_back(row(t.first + static_cast<int>(k)));
    for (int x = 0; x < dw; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (size_t k = 0; k < t.weights.size(); ++k) {
        const float* p = srcRows[k] + static_cast<size_t>(x) * 4u;
        r += t.weights[k] * p[0];
        g += t.weights[k] * p[1];
        b += t.weights[k] * p[2];
        a += t.weights[k] * p[3];
      }
      uint8_t* o = &px[(static_cast<size_t>(y) * static_cast<size_t>(dw) + static_cast<size_t>(x)) * 4u];
      if (a > 0.f) {
        o[0] = toByte(r / a);
        o[1] = toByte(g / a);
        o[2] = toByte(b / a);
      }
      o[3] = toByte(a);
    }
  }
  return px;
}
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0), pixelWidth_(width_),
      pixelHeight_(height_), id_(gNextId++) {}

const std::vector<uint8_t>& Texture::pixels() const {
  if (pixels_.empty() && reloadable()) {
    int w = 0, h = 0;
    wantedPixelSize(&w, &h);
    decode(w, h);
  }
  return pixels_;
}

std::vector<uint8_t>& Texture::mutablePixels() {
  if (reloadable()) {
    if (pixelWidth_ != width_ || pixelHeight_ != height_ || pixels_.empty()) decode(width_, height_);
    if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0);
    pixelWidth_ = width_;
    pixelHeight_ = height_;
    source_.clear();
  }
  coreKnown_ = false;
  return pixels_;
}

void Texture::setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  auto& px = mutablePixels();
  uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4u];
  p[0] = r;
  p[1] = g;
  p[2] = b;
  p[3] = a;
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file, std::string* why) {
  int w = 0, h = 0;
  std::shared_ptr<Texture> tex;
  if (pngSize(file, &w, &h) || jpegSize(file, &w, &h)) {
    tex = std::make_shared<Texture>(0, 0, file.stem().string());
  } else {
    // Neither: its size needs a decode; keep nothing of it but the size.
    SDL_Surface* rgba = decodeRgba(file, why);
    if (!rgba) return nullptr;
    w = rgba->w;
    h = rgba->h;
    SDL_FreeSurface(rgba);
    tex = std::make_shared<Texture>(0, 0, file.stem().string());
  }
  tex->width_ = w;
  tex->height_ = h;
  tex->source_ = file;
  return tex;
}

bool Texture::decode(int w, int h) const {
  if (decodeFailed_) return false;
  std::string why;
  SDL_Surface* rgba = decodeRgba(source_, &why);
  if (!rgba) {
    decodeFailed_ = true;
    Log::error("texture " + name_ + " unreadable: " + why);
    return false;
  }
  // Straight from the decoded surface: a copy of the file's size only when it is kept at that size.
  const int fw = rgba->w, fh = rgba->h;
  SDL_LockSurface(rgba);
  const auto* surface = static_cast<const uint8_t*>(rgba->pixels);
  const size_t pitch = static_cast<size_t>(rgba->pitch);
  if (w == fw && h == fh) {
    pixels_.resize(static_cast<size_t>(fw) * static_cast<size_t>(fh) * 4u);
    for (int y = 0; y < fh; ++y)
      std::memcpy(&pixels_[static_cast<size_t>(y) * static_cast<size_t>(fw) * 4u], surface + static_cast<size_t>(y) * pitch,
                  static_cast<size_t>(fw) * 4u);
  } else {
    pixels_ = resample(surface, pitch, fw, fh, w, h);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  pixelWidth_ = w;
  pixelHeight_ = h;
  coreKnown_ = false;
  return true;
}

void Texture::releasePixels() {
  if (!reloadable()) return;
  // Keep what culling learnt: the next decode is at the same size.
  computeCore();
  std::vector<uint8_t>().swap(pixels_);
}

void Texture::wantedPixelSize(int* w, int* h) const {
  *w = width_;
  *h = height_;
  if (!reloadable() || filter_ == Filter::Point) return;
  const float art = artScale_ > 0.f ? artScale_ : 1.f;
  // Steps of an eighth, so that rounding noise never asks for a new size.
  const float scale = std::min(1.f, std::ceil(gContentScale * art * 8.f - 1e-3f) / 8.f);
  if (scale <= 0.f) return;
  *w = std::max(1, static_cast<int>(std::lround(width_ * scale)));
  *h = std::max(1, static_cast<int>(std::lround(height_ * scale)));
}

bool Texture::preparePixels(int w, int h) {
  if (!reloadable()) return !pixels_.empty() || width_ == 0 || height_ == 0;
  w = std::max(1, w);
  h = std::max(1, h);
  if (!pixels_.empty() && pixelWidth_ == w && pixelHeight_ == h) return true;
  if (!pixels_.empty() && pixelWidth_ >= w && pixelHeight_ >= h) {
    pixels_ = resample(pixels_.data(), static_cast<size_t>(pixelWidth_) * 4u, pixelWidth_, pixelHeight_, w, h);
    pixelWidth_ = w;
    pixelHeight_ = h;
    coreKnown_ = false;
    return true;
  }
  return decode(w, h);
}

void Texture::noteArtScale(float scale) {
  if (scale > artScale_) artScale_ = scale;
}

void Texture::setContentScale(float scale) {
  if (scale > 0.f) gContentScale = scale;
}

float Texture::contentScale() { return gContentScale; }

Texture::UvRect Texture::opaqueCore() const {
  computeCore();
  return core_;
}

// Shrinks the whole picture from each side while that side's edge holds a pixel
// that is not opaque, then checks that all inside is opaque (a ring would pass
// the edges and fail inside).
void Texture::computeCore() const {
  if (coreKnown_) return;
  core_ = {};
  if (pixels_.empty() || pixelWidth_ <= 0 || pixelHeight_ <= 0) {
    coreKnown_ = !pixels_.empty() || !reloadable();
    return;
  }
  coreKnown_ = true;
  const int W = pixelWidth_, H = pixelHeight_;
  auto opaque = [&](int x, int y) { return pixels_[(static_cast<size_t>(y) * W + x) * 4u + 3] == 255; };
  int x0 = 0, y0 = 0, x1 = W - 1, y1 = H - 1;
  for (bool moved = true; moved && x0 <= x1 && y0 <= y1;) {
    moved = false;
    auto rowClear = [&](int y) {
      for (int x = x0; x <= x1; ++x)
        if (!opaque(x, y)) return false;
      return true;
    };
    auto colClear = [&](int x) {
      for (int y = y0; y <= y1; ++y)
        if (!opaque(x, y)) return false;
      return true;
    };
    if (!rowClear(y0)) ++y0, moved = true;
    if (y0 <= y1 && !rowClear(y1)) --y1, moved = true;
    if (y0 <= y1 && !colClear(x0)) ++x0, moved = true;
    if (y0 <= y1 && x0 <= x1 && !colClear(x1)) --x1, moved = true;
  }
  if (x0 > x1 || y0 > y1) return;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!opaque(x, y)) return;
  core_ = {static_cast<float>(x0) / W, static_cast<float>(y0) / H, static_cast<float>(x1 + 1) / W,
           static_cast<float>(y1 + 1) / H};
}

std::shared_ptr<Texture> Texture::fromResource(const std::string& name) {
  auto& cache = resourceCache();
  if (auto it = cache.find(name); it != cache.end()) {
    if (it->second.missing) return nullptr;
    if (auto held = it->second.texture.lock()) return held;
  }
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
  cache[name] = {tex, tex == nullptr};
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
