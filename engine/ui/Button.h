#pragma once
// A button: a click (press and release over it, no drag in between) on an
// interactable button invokes onClick.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<>& onClick() { return onClick_; }
  void onPointerClick(PointerEventData& e) override;
  // Clicks it from code (only when active and interactable).
  void press();

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
