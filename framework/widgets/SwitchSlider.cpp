#include "framework/widgets/SwitchSlider.h"

#include "engine/ui/Graphic.h"

namespace Korvane::Quelt {

bool SwitchSlider::KnobRight() const {
  const bool atMax = normalizedValue() >= 0.5f;
  return direction() == Direction::RightToLeft ? !atMax : atMax;
}

void SwitchSlider::onCreate() {
  engine::Slider::onCreate();
  onValueChanged().addListener([this](float) { ShowState(); });
}

void SwitchSlider::onEnable() {
  engine::Slider::onEnable();
  ShowState();
}

void SwitchSlider::SetTrackColors(engine::Color right, engine::Color left) {
  rightColor_ = right;
  leftColor_ = left;
  ShowState();
}

void SwitchSlider::ShowState() {
  if (engine::Graphic* track = targetGraphic()) track->setColor(KnobRight() ? rightColor_ : leftColor_);
}

// Only the pressed look: the value waits for the tap or the drag.
void SwitchSlider::onPointerDown(engine::PointerEventData& e) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  engine::Selectable::onPointerDown(e);
}

void SwitchSlider::onPointerClick(engine::PointerEventData&) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  setValue(value() == minValue() ? maxValue() : minValue());
}

// A finger that trembles a little still taps; the event system's threshold decides.
void SwitchSlider::onInitializePotentialDrag(engine::PointerEventData&) {}

}  // namespace Korvane::Quelt
