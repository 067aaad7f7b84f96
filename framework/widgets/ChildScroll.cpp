#include "framework/widgets/ChildScroll.h"

#include <cmath>

#include "engine/core/Object.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/ChidlSlider.h"

namespace Korvane::Quelt {

float ChildScroll::UpAngle(engine::Vec2 d) {
  if (d.x == 0.f && d.y == 0.f) return 0.f;
  const double len = std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y);
  const double c = std::fmax(-1.0, std::fmin(1.0, d.y / len));
  return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

bool ChildScroll::ScrollsList(engine::Vec2 d) {
  if (d.x == 0.f && d.y == 0.f) return true;
  // Outside 45..135 degrees from up means |dy| > |dx|; squares compare exactly, so that
  // a step of exactly 45 or 135 degrees counts as horizontal.
  const double dx = d.x, dy = d.y;
  return dy * dy > dx * dx;
}

void ChildScroll::onDrag(engine::PointerEventData& e) {
  if (ScrollsList(e.delta)) {
    engine::ScrollRect::onDrag(e);
    SetSliderState(false);
  } else {
    SetSliderState(true);
  }
}

void ChildScroll::onEndDrag(engine::PointerEventData& e) {
  engine::ScrollRect::onEndDrag(e);
  SetSliderState(true);
}

void ChildScroll::SetSliderState(bool state) {
  auto* module = KorvaneFrame::UI::UIManager::GetInstance()->FindModule("SettingModule");
  // A list shown outside the settings dialog has no slider to switch.
  if (!module) return;
  KorvaneFrame::UI::UIWidget* widget = module->FindWidget("GameModeSlider#");
  if (auto* slider = widget->object()->getComponent<ChidlSlider>()) slider->setEnabled(state);
}

}  // namespace Korvane::Quelt
