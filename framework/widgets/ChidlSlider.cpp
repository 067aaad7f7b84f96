#include "framework/widgets/ChidlSlider.h"

namespace Korvane::Quelt {

void ChidlSlider::onPointerUp(engine::PointerEventData& e) {
  // The press action, as if the finger had gone down where it came up.
  engine::PointerEventData press = e;
  press.pressPosition = e.position;
  SwitchSlider::onPointerDown(press);
  instantClearState();
}

}  // namespace Korvane::Quelt
