/*
 * Sends pointer clicks and presses from code through one shared check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::press() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick_.invoke();
}

}  // namespace engine
