/*
 * Scales the pull indicators from drag events: the three handlers all lead to UpdateDragScale,
 * which stretches the top one during a pull and starts the shrinking tweens on release. The start
 * of the pull is kept between events until the release clears it.
 */
#include "framework/widgets/UIDragY.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Quelt {

void UIDragY::onFirstFrame() { m_rt = engine::RectTransform::of(object()); }

void UIDragY::onBeginDrag(engine::PointerEventData& e) { SetDraggedPosition(e); }
void UIDragY::onDrag(engine::PointerEventData& e) { SetDraggedPosition(e); }
void UIDragY::onEndDrag(engine::PointerEventData& e) { SetDraggedPosition(e); }

void UIDragY::UpdateDragScale(const engine::PointerEventData& e) {
  auto* content = contentTransform.get();
  if (content && content->anchoredPosition().y <= 0.1f && std::fabs(e.position.y - e.pressPosition.y) >= 100.f) {
    // Growth is measured from here, not from the press, so it starts at 0.
    if (!hasGetTopBonousY) topBonous_y = e.position.y;
    if (top) top->kill(false);
    hasGetTopBonousY = true;
    // A pull of 300 pixels gives 0.5; beyond 600 it stays at 1.
    const float s = std::clamp(std::fabs(e.position.y - topBonous_y) / 600.f, 0.f, 1.f);
    if (auto* o = attTop.get()) o->transform().localScale = {1.f, s, 1.f};
  }
  if (e.releasedThisFrame) {
    if (auto* o = attTop.get()) top = engine::Tweens::scaleY(o, 0.f, 0.8f);
    if (auto* o = attBottom.get()) bottom = engine::Tweens::scaleY(o, 0.f, 0.8f);
    hasGetTopBonousY = false;
  }
}

}  // namespace Korvane::Quelt
