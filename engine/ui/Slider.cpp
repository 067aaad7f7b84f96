/*
 * Keeps a number within a range and mirrors it in the anchors of an optional fill and an optional
 * handle. Changes to the value pass through set(), which clamps, stores, moves the anchors and
 * then notifies if asked. Pointer input runs the other way: a screen position becomes a point in
 * the sliding area, then a fraction from 0 to 1, then a value. Fill and handle are weak
 * references, so they are tested for null before use.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::setMinValue(float v) {
  // The stored value is put through set() again, so a limit that now excludes it moves it and
  // notifies listeners.
  min_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  set(value_, true);
  updateVisuals();
}

float Slider::clampValue(float v) const {
  // std::clamp needs its low bound first, and the limits may be the other way round, so they are
  // sorted here.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (whole_) v = std::round(v);
  return v;
}

float Slider::value() const { return whole_ ? std::round(value_) : value_; }
void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
  // An empty range would divide by zero below. A reversed one works: from 10 to 0, value 5 gives
  // (5 - 10) / (0 - 10) = 0.5.
  if (max_ == min_) return 0.f;
  return std::clamp((value() - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::setNormalizedValue(float v) { setValue(min_ + (max_ - min_) * std::clamp(v, 0.f, 1.f)); }

void Slider::set(float v, bool notify) {
  const float nv = clampValue(v);
  if (nv == value_) {
    // The value can stay the same while its fraction changes, as after a new limit, so the anchors
    // are refreshed even without an event.
    updateVisuals();
    return;
  }
  value_ = nv;
  updateVisuals();
  // Comes last, so a listener that reads the slider sees the new value and anchors.
  if (notify) onValueChanged_.invoke(value_);
}

void Slider::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}

RectTransform* Slider::fillRect() const { return fill_.get(); }
void Slider::setFillRect(RectTransform* r) {
  fill_ = r ? r->weakAs(r) : WeakRef<RectTransform>();
  updateVisuals();
}
RectTransform* Slider::handleRect() const { return handle_.get(); }
void Slider::setHandleRect(RectTransform* r) {
  handle_ = r ? r->weakAs(r) : WeakRef<RectTransform>();
  updateVisuals();
}

void Slider::onEnable() {
  Selectable::onEnable();
  set(value_, false);
  updateVisuals();
}

void Slider::updateVisuals() {
  const float n = normalizedValue();
  const int axis = horizontal() ? 0 : 1;
  if (auto* f = fill_.get()) {
    Vec2 mn{0.f, 0.f}, mx{1.f, 1.f};
    // At n = 0.3 a reversed fill spans 0.7 to 1 along the axis, a normal one 0 to 0.3; the other
    // axis stays stretched over 0 to 1.
    if (reversed()) (axis == 0 ? mn.x : mn.y) = 1.f - n;
    else (axis == 0 ? mx.x : mx.y) = n;
    f->setAnchorMin(mn);
    f->setAnchorMax(mx);
  }
  if (auto* h = handle_.get()) {
    Vec2 mn{0.f, 0.f}, mx{1.f, 1.f};
    // Both anchors get this same position, so the handle follows a point on the axis instead of
    // stretching.
    const float at = reversed() ? 1.f - n : n;
    (axis == 0 ? mn.x : mn.y) = at;
    (axis == 0 ? mx.x : mx.y) = at;
    h->setAnchorMin(mn);
    h->setAnchorMax(mx);
  }
}

void Slider::updateDrag(const PointerEventData& e) {
  // The area the handle slides in, else the fill's, else the slider itself.
  RectTransform* area = nullptr;
  if (auto* h = handle_.get()) area = h->parentRect();
  if (!area)
    if (auto* f = fill_.get()) area = f->parentRect();
  if (!area) area = RectTransform::of(object());
  if (!area) return;
  Vec2 local;
  if (!area->screenPointToLocal(e.position, &local)) return;
  // Puts the handle's centre, not the grabbed point, where the fraction is measured.
  local = local - grabOffset_;
  const Rect r = area->rect();
  // With r.x = -50 and a width of 200, local.x = 100 gives 150 / 200 = 0.75, which a reversed
  // slider turns into 0.25. An area without extent gives 0.
  float n = horizontal() ? (r.width > 0.f ? (local.x - r.x) / r.width : 0.f)
                         : (r.height > 0.f ? (local.y - r.y) / r.height : 0.f);
  n = std::clamp(n, 0.f, 1.f);
  if (reversed()) n = 1.f - n;
  setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& e) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  Selectable::onPointerDown(e);
  // An offset left from an earlier press would shift the jump made by updateDrag below.
  grabOffset_ = {};
  // Pressing the handle keeps the grab point under the finger; elsewhere the value jumps there.
  if (auto* h = handle_.get(); h && h->contains(e.pressPosition)) {
    Vec2 local;
    if (h->screenPointToLocal(e.pressPosition, &local)) grabOffset_ = local - h->rect().center();
  } else {
    updateDrag(e);
  }
}

void Slider::onDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  updateDrag(e);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
