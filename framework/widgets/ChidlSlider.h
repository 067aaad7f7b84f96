#pragma once
// The switch inside a scrolling list: a release counts as one more press at the
// release point, so that a finger that let go away from the knob (after the
// list took part of the gesture) ends as a press there would; the pressed and
// highlighted look is then cleared at once. As a switch's press moves nothing,
// the value is the tap's or the drag's (SwitchSlider). Everything else is the
// switch's own.
#include "framework/widgets/SwitchSlider.h"

namespace Korvane::Quelt {

class ChidlSlider : public SwitchSlider {
 public:
  void onPointerUp(engine::PointerEventData& e) override;
};

}  // namespace Korvane::Quelt
