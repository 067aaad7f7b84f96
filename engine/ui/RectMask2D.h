#pragma once
// Clips everything below it to its rectangle (the viewport of a scroll view):
// the renderer sets a clip rectangle, and touches outside it miss the children.
// Rotated masks clip to their screen-aligned bounds. "Mask" in templates is the same.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class RectMask2D : public Component, public RaycastFilter {
 public:
  RectMask2D();
  // The clip rectangle in screen pixels (origin bottom left).
  Rect screenRect() const;
  bool isRaycastLocationValid(Vec2 screenPoint) const override;
  // Whether the mask's own graphic is drawn ("Mask" with showMaskGraphic).
  bool showMaskGraphic() const { return showGraphic_; }
  void setShowMaskGraphic(bool on) { showGraphic_ = on; }

 private:
  bool showGraphic_ = true;
};

}  // namespace engine
