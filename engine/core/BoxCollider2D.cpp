/*
 * Accepts a local point within half the size of the centre on both axes, edges included.
 */
#include "engine/core/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::overlapLocal(Vec2 p) const {
  return std::fabs(p.x - offset_.x) <= size_.x * 0.5f && std::fabs(p.y - offset_.y) <= size_.y * 0.5f;
}

}  // namespace engine
