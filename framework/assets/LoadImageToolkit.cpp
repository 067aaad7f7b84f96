#include "framework/assets/LoadImageToolkit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Storage.h"

namespace Korvane::Quelt {
namespace {

long long BigEndian(const std::string& b, size_t at, int bytes) {
  long long v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

std::optional<LoadImageToolkit::Header> PngHeader(const std::string& b, std::string* why) {
  // The signature, then the IHDR chunk, which must come first: its length, its
  // name, the width and the height as 4-byte numbers.
  if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) {
    if (why) *why = "a PNG file without its header";
    return std::nullopt;
  }
  return LoadImageToolkit::Header{"PNG", BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
}

// The first frame header, found the way the decoder finds it: marker by
// marker, each segment skipped by its length.
std::optional<LoadImageToolkit::Header> JpegHeader(const std::string& b, std::string* why) {
  size_t at = 2;
  while (at < b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) {  // stray bytes between segments
      ++at;
      continue;
    }
    while (at < b.size() && static_cast<unsigned char>(b[at]) == 0xFF) ++at;  // fill bytes
    if (at >= b.size()) break;
    const unsigned marker = static_cast<unsigned char>(b[at++]);
    if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no segment
    if (marker == 0xD9 || marker == 0xDA) break;  // the image ends or its data begins: no frame header
    if (at + 2 > b.size()) break;
    const long long length = BigEndian(b, at, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || at + 7 > b.size()) break;
      return LoadImageToolkit::Header{"JPG", BigEndian(b, at + 5, 2), BigEndian(b, at + 3, 2)};
    }
    if (length < 2) break;
    at += static_cast<size_t>(length);
  }
  if (why) *why = "a JPEG file without a frame header";
  return std::nullopt;
}

// Source cells of each output cell along one axis: output cell i covers
// [start + i·step, start + (i+1)·step) of the source, each source cell
// weighted by how much of it lies inside.
struct Taps {
  std::vector<int> first;  // taps of cell i: [first[i], first[i + 1])
  std::vector<int> index;
  std::vector<float> weight;
  std::vector<float> total;

  Taps(double start, double length, int out, int sourceCells) {
    const double step = length / out;
    first.push_back(0);
    for (int i = 0; i < out; ++i) {
      const double a = start + i * step, b = a + step;
      float sum = 0.f;
      for (int k = static_cast<int>(std::floor(a)); k < static_cast<int>(std::ceil(b)); ++k) {
        const float w = static_cast<float>(std::min(b, k + 1.0) - std::max(a, static_cast<double>(k)));
        if (w <= 0.f || k < 0 || k >= sourceCells) continue;
        index.push_back(k);
        weight.push_back(w);
        sum += w;
      }
      first.push_back(static_cast<int>(index.size()));
      total.push_back(sum);
    }
  }
};

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Averages the crop of the decoded surface down to the output size, one source
// row at a time (any pixel format, through a one-row RGBA copy), weighting
// colours by their alpha so that transparent pixels lend no colour.
PixelImage AreaAverage(SDL_Surface* source, SpriteRecord::Rect crop, int outWidth, int outHeight, SDL_Surface* row) {
  const double top = source->h - (static_cast<double>(crop.y) + crop.height);  // the crop's top row
  const Taps columns(crop.x, crop.width, outWidth, source->w);
  const Taps rows(top, crop.height, outHeight, source->h);
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);

  PixelImage out;
  out.width = outWidth;
  out.height = outHeight;
  out.rgba.resize(static_cast<size_t>(outWidth) * outHeight * 4);
  std::vector<float> acc(static_cast<size_t>(outWidth) * 4);
  const auto* px = static_cast<const uint8_t*>(row->pixels);
  for (int oy = 0; oy < outHeight; ++oy) {
    std::fill(acc.begin(), acc.end(), 0.f);
    for (int t = rows.first[oy]; t < rows.first[oy + 1]; ++t) {
      SDL_FillRect(row, nullptr, 0);  // a colour key leaves its pixels transparent
      SDL_Rect from{0, rows.index[t], source->w, 1};
      SDL_BlitSurface(source, &from, row, nullptr);
      const float wy = rows.weight[t];
      for (int ox = 0; ox < outWidth; ++ox) {
        float* a = &acc[static_cast<size_t>(ox) * 4];
        for (int c = columns.first[ox]; c < columns.first[ox + 1]; ++c) {
          const uint8_t* p = px + static_cast<size_t>(columns.index[c]) * 4;
          const float w = wy * columns.weight[c] * p[3];
          a[0] += w * p[0];
          a[1] += w * p[1];
          a[2] += w * p[2];
          a[3] += w;
        }
      }
    }
    uint8_t* line = out.rgba.data() + static_cast<size_t>(oy) * outWidth * 4;
    for (int ox = 0; ox < outWidth; ++ox) {
      const float* a = &acc[static_cast<size_t>(ox) * 4];
      const float area = rows.total[oy] * columns.total[ox];
      if (a[3] > 0.f) {
        for (int c = 0; c < 3; ++c) line[ox * 4 + c] = ToByte(a[c] / a[3]);
      }
      line[ox * 4 + 3] = area > 0.f ? ToByte(a[3] / area) : 0;
    }
  }
  return out;
}

}  // namespace

SpriteRecord::Rect LoadImageToolkit::CropRect(int width, int height, float targetWidth, float targetHeight) {
  double w = width, h = height;
  if (targetWidth > 0 && targetHeight > 0) {
    double a = static_cast<double>(targetHeight) / targetWidth;
    if (h / w > a) return {0.f, static_cast<float>((h - a * w) / 2), static_cast<float>(w), static_cast<float>(a * w)};
    return {static_cast<float>((w - h / a) / 2), 0.f, static_cast<float>(h / a), static_cast<float>(h)};
  }
  return {0.f, 0.f, static_cast<float>(w), static_cast<float>(h)};
}

std::optional<LoadImageToolkit::Header> LoadImageToolkit::ReadHeader(const std::string& bytes, std::string* why) {
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= 8 && std::equal(kPng, kPng + 8, bytes.begin(), [](unsigned char a, char b) {
        return a == static_cast<unsigned char>(b);
      }))
    return PngHeader(bytes, why);
  if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8)
    return JpegHeader(bytes, why);
  // Only these two have their size checked before decoding; other formats are not taken.
  if (why) *why = "not a PNG or JPEG picture";
  return std::nullopt;
}

std::optional<PixelImage> LoadImageToolkit::Decode(const std::string& bytes, const Header& header,
                                                   SpriteRecord::Rect crop, int outWidth, int outHeight,
                                                   std::string* why) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, header.format) : nullptr;
  if (!loaded) {
    if (why) *why = IMG_GetError();
    return std::nullopt;
  }
  if (loaded->w != header.width || loaded->h != header.height) {
    if (why) *why = "its pixels disagree with its header";
    SDL_FreeSurface(loaded);
    return std::nullopt;
  }
  SDL_Surface* row = SDL_CreateRGBSurfaceWithFormat(0, loaded->w, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!row) {
    if (why) *why = SDL_GetError();
    SDL_FreeSurface(loaded);
    return std::nullopt;
  }
  PixelImage image = AreaAverage(loaded, crop, outWidth, outHeight, row);
  SDL_FreeSurface(row);
  SDL_FreeSurface(loaded);
  return image;
}

std::optional<SpriteRecord> LoadImageToolkit::LoadSprite(const std::string& path, float targetWidth,
                                                         float targetHeight) {
  const bool exists = engine::Storage::exists(path);
  engine::Log::info("url:file://" + path);
  engine::Log::info(std::string("Exists:") + (exists ? "True" : "False"));
  auto file = engine::Storage::read(path, kFileLimit);
  if (file.missing()) return std::nullopt;
  // The game never writes these files: a bad one is left where it is.
  auto refuse = [&](const std::string& why) {
    engine::Log::warning("LoadSprite: " + path + " is " + why + "; left as it is, ignored");
    return std::nullopt;
  };
  if (!file.ok()) return refuse(file.why);

  std::string why;
  auto header = ReadHeader(file.bytes, &why);
  if (!header) return refuse(why);
  const long long maxWidth = std::max<long long>(kMaxSide, std::lround(targetWidth));
  const long long maxHeight = std::max<long long>(kMaxSide, std::lround(targetHeight));
  if (header->width < 1 || header->height < 1 || header->width > maxWidth || header->height > maxHeight)
    return refuse("a picture of " + std::to_string(header->width) + " x " + std::to_string(header->height) +
                  " pixels, outside the 1 x 1 to " + std::to_string(maxWidth) + " x " + std::to_string(maxHeight) +
                  " taken");

  const int width = static_cast<int>(header->width), height = static_cast<int>(header->height);
  const SpriteRecord::Rect crop = CropRect(width, height, targetWidth, targetHeight);
  // The size it is shown at: the target's, or the crop's own when smaller.
  auto shown = [](float cropped, float target) {
    const float side = target > 0 ? std::min(cropped, target) : cropped;
    return std::max(1, static_cast<int>(std::lround(side)));
  };
  auto image = Decode(file.bytes, *header, crop, shown(crop.width, targetWidth), shown(crop.height, targetHeight), &why);
  if (!image) return refuse("not a picture we can read (" + why + ")");
  engine::Log::info("LoadSprite texture:" + std::to_string(width) + "x" + std::to_string(height));

  SpriteRecord sprite;
  sprite.name = std::filesystem::path(path).filename().string();
  sprite.texture = path;
  sprite.rect = {0.f, 0.f, static_cast<float>(image->width), static_cast<float>(image->height)};
  sprite.pivot = {0.f, 0.f};
  // Scaled down, the sprite still shows at the crop's own size.
  sprite.pixelsPerUnit = SpriteRecord::kCanvasPixelsPerUnit * image->width / crop.width;
  sprite.pixels = std::make_shared<const PixelImage>(std::move(*image));
  return sprite;
}

}  // namespace Korvane::Quelt
