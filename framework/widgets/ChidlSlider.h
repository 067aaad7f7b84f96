#pragma once
// The slider inside a scrolling list: a release counts as one more press at the
// release point, so that a finger that let go away from the handle (after the
// list took part of the gesture) still moves the value there; the pressed and
// highlighted look is then cleared at once. Everything else is the slider's own.
#include "engine/ui/Slider.h"

namespace Korvane::Quelt {

class ChidlSlider : public engine::Slider {
 public:
  void onPointerUp(engine::PointerEventData& e) override;
};

}  // namespace Korvane::Quelt
