#pragma once
// The raycast-filter hook: a component that also derives from RaycastFilter is
// asked, for every touch that hits a graphic on its object or below it,
// whether the touch may land there. Canvas groups use it for blocksRaycasts;
// a spotlight overlay uses it to let touches through a hole.
#include "engine/core/Transform.h"

namespace engine {

class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool isRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace engine
