#pragma once
// Fits the 2D box collider of a UI element to the element's rectangle, once,
// on its first frame.
#include "engine/core/Component.h"

namespace engine {
class BoxCollider2D;
class RectTransform;
}  // namespace engine

namespace Korvane::Quelt {

class BoxColliderAdjust : public engine::Component {
 public:
  bool AdjustBoxCollider = true;
  engine::BoxCollider2D* boxCollider2D = nullptr;
  engine::RectTransform* gameObject = nullptr;  // the element's own rectangle

  void ColliderAdjust();

 protected:
  void onFirstFrame() override;
};

}  // namespace Korvane::Quelt
