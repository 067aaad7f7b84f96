#pragma once
// JPEG encoding of a frame read back from the backend (SDL2_image's writer),
// into memory, so that the caller writes the file the way it writes any other.
#include <optional>
#include <string>

#include "engine/core/Backend.h"

namespace engine {

class JpegEncoder {
 public:
  static constexpr int kDefaultQuality = 75;

  // The JPEG bytes of the frame; nothing, with *why, for an empty or malformed
  // frame or when the writer fails.
  static std::optional<std::string> encode(const FramePixels& frame, int quality = kDefaultQuality,
                                           std::string* why = nullptr);
};

}  // namespace engine
