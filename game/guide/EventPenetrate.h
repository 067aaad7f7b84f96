#pragma once
// The touch filter of the spotlight's overlay: the overlay takes every touch
// except those inside the spotlit widget's rectangle, which pass through to
// whatever lies beneath. Without a target no touch passes. What decides is the
// target's rectangle, not the drawn hole.
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
class Object;
}

namespace Korvane::Quelt {

class EventPenetrate : public engine::Component, public engine::RaycastFilter {
 public:
  void SetTargetImage(engine::Object* tg);
  engine::Object* target() const;

  // True (the overlay takes the touch) unless the point lies inside the target.
  bool IsRaycastLocationValid(engine::Vec2 sp) const;
  bool isRaycastLocationValid(engine::Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }

 private:
  engine::WeakRef<engine::Object> target_;
};

}  // namespace Korvane::Quelt
