/*
 * Keeps a value from 0 to 1 and shows it by moving the anchors of a handle within its parent.
 * Pointer input becomes a value in moveTo and goes through set, which clamps, redraws and then
 * notifies. setValueWithoutNotify takes the same path without the event, so an owner can mirror
 * its own state without an echo.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Scrollbar::value() const {
  float v = value_;
  // Snaps on reading, while value_ stays exact: with 5 steps, 0.3 * 4 rounds to 1 and gives 0.25.
  if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
  return v;
}

void Scrollbar::setValue(float v) { set(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

void Scrollbar::set(float v, bool notify) {
  const float old = value();
  value_ = std::clamp(v, 0.f, 1.f);
  updateVisuals();
  // Compares snapped values, so a move within the same step stays silent.
  if (notify && value() != old) onValueChanged_.invoke(value());
}

void Scrollbar::setSize(float s) {
  size_ = std::clamp(s, 0.f, 1.f);
  updateVisuals();
}

void Scrollbar::setNumberOfSteps(int n) {
  steps_ = std::clamp(n, 0, 11);
  set(value_, true);
}

void Scrollbar::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}

RectTransform* Scrollbar::handleRect() const { return handle_.get(); }
void Scrollbar::setHandleRect(RectTransform* r) {
  handle_ = r ? r->weakAs(r) : WeakRef<RectTransform>();
  updateVisuals();
}

void Scrollbar::onEnable() {
  Selectable::onEnable();
  updateVisuals();
}

void Scrollbar::updateVisuals() {
  auto* h = handle_.get();
  if (!h) return;
  const float v = reversed() ? 1.f - value() : value();
  // The handle slides over what its own length leaves free: size 0.2 at 0.5 spans 0.4 to 0.6.
  const float lo = v * (1.f - size_), hi = lo + size_;
  Vec2 mn{0.f, 0.f}, mx{1.f, 1.f};
  if (horizontal()) {
    mn.x = lo;
    mx.x = hi;
  } else {
    mn.y = lo;
    mx.y = hi;
  }
  h->setAnchorMin(mn);
  h->setAnchorMax(mx);
}

void Scrollbar::moveTo(Vec2 screen) {
  auto* h = handle_.get();
  RectTransform* area = h ? h->parentRect() : RectTransform::of(object());
  if (!area) return;
  Vec2 local;
  if (!area->screenPointToLocal(screen, &local)) return;
  local = local - grabOffset_;
  const Rect r = area->rect();
  const float len = (horizontal() ? r.width : r.height) * (1.f - size_);
  const float at = horizontal() ? local.x - r.x : local.y - r.y;
  const float handleLen = (horizontal() ? r.width : r.height) * size_;
  // Aims the handle's centre at the point: in an area 100 long with size 0.2, at = 50 gives (50 -
  // 10) / 80 = 0.5. A full-length handle has no travel and gives 0.
  float n = len > 0.f ? (at - handleLen * 0.5f) / len : 0.f;
  n = std::clamp(n, 0.f, 1.f);
  setValue(reversed() ? 1.f - n : n);
}

void Scrollbar::onPointerDown(PointerEventData& e) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  Selectable::onPointerDown(e);
  grabOffset_ = {};
  if (auto* h = handle_.get(); h && h->contains(e.pressPosition)) {
    Vec2 local;
    // Remembers where the handle was caught, so dragging does not jump its centre to the pointer.
    if (h->screenPointToLocal(e.pressPosition, &local)) grabOffset_ = local - h->rect().center();
  } else {
    moveTo(e.pressPosition);
  }
}

void Scrollbar::onBeginDrag(PointerEventData&) {}

void Scrollbar::onDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  moveTo(e.position);
}

void Scrollbar::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
