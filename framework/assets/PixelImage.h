#pragma once
// Decoded pixels of a picture that is not a resource (a user's own image):
// 8-bit RGBA, rows from the top.
#include <cstdint>
#include <vector>

namespace Korvane::Quelt {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

}  // namespace Korvane::Quelt
