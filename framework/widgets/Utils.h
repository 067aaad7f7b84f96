#pragma once
// Small geometry helpers of the game's effects.
#include <vector>

#include "engine/core/Transform.h"

namespace Korvane::Quelt {

class Utils {
 public:
  // Ten points of the quadratic curve from startPos to endPos that bends through
  // (endPos.x, startPos.y, endPos.z), at t = 0.1 .. 1.0; the start itself is not listed.
  static std::vector<engine::Vec3> CalMovePath(engine::Vec3 startPos, engine::Vec3 endPos);
};

}  // namespace Korvane::Quelt
