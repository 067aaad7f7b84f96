#pragma once
// Small geometry helpers of the game's effects.
#include <vector>

#include "engine/core/Transform.h"

namespace engine {
class Object;
}

namespace Korvane::Quelt {

class Utils {
 public:
  // Ten points of the quadratic curve from startPos to endPos that bends through
  // (endPos.x, startPos.y, endPos.z), at t = 0.1 .. 1.0; the start itself is not listed.
  static std::vector<engine::Vec3> CalMovePath(engine::Vec3 startPos, engine::Vec3 endPos);
  // Puts an object under a new parent where it stands on screen now (its local
  // rotation and scale kept); nothing when either is missing.
  static void SetParentKeepingPlace(engine::Object* object, engine::Object* parent);
  // Draws an object and its children over everything else of its root canvas
  // (`above` sorting orders over it), or, switched off, back in its place among its siblings.
  static void SetOwnLayer(engine::Object* object, bool on, int above);
};

}  // namespace Korvane::Quelt
