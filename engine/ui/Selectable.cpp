/*
 * Derives one tint from the interactable flags and the pointer state and puts it on the target
 * graphic, at once or as a fade. The pointer handlers change flags and call refreshState, which
 * picks the colour and starts the fade; onUpdate then advances it and also picks up changes from
 * canvas groups.
 */
#include "engine/ui/Selectable.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) pressed_ = false;
  // Before creation only the flags are stored; onEnable applies the tint later.
  if (created()) refreshState(false);
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::effectiveInteractable(object()); }

Graphic* Selectable::targetGraphic() const { return target_.get(); }

void Selectable::setTargetGraphic(Graphic* g) {
  target_ = g ? g->weakAs(g) : WeakRef<Graphic>();
  if (created()) refreshState(true);
}

void Selectable::onCreate() {
  if (!target_.get())
    if (auto* g = getComponent<Graphic>()) target_ = g->weakAs(g);
}

void Selectable::onEnable() { refreshState(true); }

void Selectable::onDisable() {
  pressed_ = inside_ = false;
  fading_ = false;
  if (auto* g = targetGraphic(); g && transition_ == Transition::ColorTint) g->setTint(Color::white());
}

Color Selectable::targetTint() const {
  Color c = colors_.normal;
  // Disabled wins over pressed, and a press shows only while the pointer is inside.
  if (!isInteractable()) c = colors_.disabled;
  else if (pressed_ && inside_) c = colors_.pressed;
  return c * colors_.colorMultiplier;
}

void Selectable::refreshState(bool instant) {
  lastInteractable_ = isInteractable();
  Graphic* g = targetGraphic();
  if (!g || transition_ != Transition::ColorTint) return;
  const Color to = targetTint();
  if (instant || colors_.fadeDuration <= 0.f) {
    fading_ = false;
    g->setTint(to);
    return;
  }
  // Starts from the graphic's present tint, so a fade cut short by another continues without a
  // jump.
  fadeFrom_ = g->tint();
  fadeTo_ = to;
  fadeTime_ = 0.f;
  fadeLength_ = colors_.fadeDuration;
  fading_ = true;
}

float Selectable::secondsUntilDue() const { return fading_ ? 0.f : std::numeric_limits<float>::infinity(); }

void Selectable::onUpdate() {
  // Compares with the state last applied, because a canvas group above can change it without going
  // through setInteractable.
  if (isInteractable() != lastInteractable_) refreshState(false);
  if (!fading_) return;
  Graphic* g = targetGraphic();
  if (!g) {
    fading_ = false;
    return;
  }
  fadeTime_ += engine().time().unscaledDeltaTime();
  const float t = fadeLength_ > 0.f ? fadeTime_ / fadeLength_ : 1.f;
  g->setTint(Color::lerp(fadeFrom_, fadeTo_, t));
  if (t >= 1.f) fading_ = false;
}

void Selectable::instantClearState() {
  pressed_ = inside_ = false;
  refreshState(true);
}

void Selectable::onPointerDown(PointerEventData&) {
  if (!isInteractable()) return;
  pressed_ = true;
  inside_ = true;
  refreshState(false);
}

void Selectable::onPointerUp(PointerEventData&) {
  pressed_ = false;
  refreshState(false);
}

void Selectable::onPointerEnter(PointerEventData&) {
  inside_ = true;
  refreshState(false);
}

void Selectable::onPointerExit(PointerEventData&) {
  // pressed_ stays set, so returning with the press still held shows the pressed colour again.
  inside_ = false;
  refreshState(false);
}

}  // namespace engine
