#pragma once
// Reads a user's own picture from a file and cuts the largest centred part of a
// given aspect ratio out of it, as a sprite with its pivot at the bottom-left.
#include <optional>
#include <string>

#include "framework/assets/SpriteRecord.h"

namespace Korvane::Quelt {

class LoadImageToolkit {
 public:
  // Nothing when the file is missing, or (with a warning) when it does not decode.
  static std::optional<SpriteRecord> LoadSprite(const std::string& path, float targetWidth, float targetHeight);
  // The part of a w × h picture (pixels, from the bottom-left) of the target's
  // aspect ratio; the whole picture unless both targets are above 0.
  static SpriteRecord::Rect CropRect(int width, int height, float targetWidth, float targetHeight);
  // The decoded pixels, or nothing with the decoder's reason.
  static std::optional<PixelImage> Decode(const std::string& path, std::string* why);
};

}  // namespace Korvane::Quelt
