#pragma once
// Reads a user's own picture from a file and cuts the largest centred part of a
// given aspect ratio out of it, as a sprite with its pivot at the bottom-left.
//
// The file comes from the phone's storage, so it is checked before it costs
// anything: read through the one stored-file reader (a size limit, regular
// files only), its pixel size taken from the header and refused when too
// large, and the accepted picture scaled down to the size it is shown at, so
// only that size is kept.
#include <cstddef>
#include <optional>
#include <string>

#include "framework/assets/SpriteRecord.h"

namespace Korvane::Quelt {

class LoadImageToolkit {
 public:
  // A phone photo is a few megabytes; the largest accepted PNG may be more.
  static constexpr std::size_t kFileLimit = 16u << 20;
  // Pictures wider or taller than this (or than their target, if larger) are refused.
  static constexpr int kMaxSide = 4096;

  // What a picture's header declares, read without decoding anything.
  struct Header {
    const char* format = "";  // "PNG" or "JPG"
    long long width = 0, height = 0;
  };

  // Nothing when the file is missing, or (with a warning) when it cannot be
  // read, is too large or does not decode.
  static std::optional<SpriteRecord> LoadSprite(const std::string& path, float targetWidth, float targetHeight);
  // The part of a w × h picture (pixels, from the bottom-left) of the target's
  // aspect ratio; the whole picture unless both targets are above 0.
  static SpriteRecord::Rect CropRect(int width, int height, float targetWidth, float targetHeight);
  // The format and size a PNG or JPEG file declares; nothing with *why for any
  // other file.
  static std::optional<Header> ReadHeader(const std::string& bytes, std::string* why);
  // Decodes the picture and returns the crop's pixels averaged down to
  // outWidth × outHeight; nothing with *why when it does not decode or its
  // pixels disagree with the header.
  static std::optional<PixelImage> Decode(const std::string& bytes, const Header& header, SpriteRecord::Rect crop,
                                          int outWidth, int outHeight, std::string* why);
};

}  // namespace Korvane::Quelt
