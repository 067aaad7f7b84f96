#pragma once
// A vertically scrolling list that holds a horizontal slider: each drag step
// decides by its direction. A mostly vertical step (more than 45 degrees from
// the horizontal) scrolls the list and switches the slider off, so the finger
// cannot move it while the list runs; a mostly horizontal step leaves the list
// where it is and switches the slider on. The end of a drag switches it on again.
// The slider is the one of the settings dialog ("GameModeSlider#" of "SettingModule").
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace Korvane::Quelt {

class ChildScroll : public engine::ScrollRect {
 public:
  void onDrag(engine::PointerEventData& e) override;
  void onEndDrag(engine::PointerEventData& e) override;
  // Enables or disables the ChidlSlider of the settings dialog's slider widget.
  void SetSliderState(bool state);

  // The unsigned angle in degrees between a drag step and the screen's up direction (0 for no movement).
  static float UpAngle(engine::Vec2 delta);
  // Whether a step scrolls the list: below 45 or above 135 degrees from up, and a step without movement.
  static bool ScrollsList(engine::Vec2 delta);
};

}  // namespace Korvane::Quelt
