/*
 * Holds an on/off state and keeps three things in step with it: the other toggles of its group,
 * the alpha of its check graphic and its listeners; every change of state goes through set().
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::setGroup(ToggleGroup* g) {
  if (auto* old = group_.get()) old->unregisterToggle(this);
  group_ = g ? g->weakAs(g) : WeakRef<ToggleGroup>();
  if (g) {
    g->registerToggle(this);
    // A toggle that joins while on wins: the group's others go off, without callbacks.
    if (isOn_) g->notifyToggleOn(this, false);
  }
}

Graphic* Toggle::graphic() const { return graphic_.get(); }

void Toggle::setGraphic(Graphic* g) {
  graphic_ = g ? g->weakAs(g) : WeakRef<Graphic>();
  showGraphic();
}

void Toggle::showGraphic() {
  if (auto* g = graphic_.get()) {
    Color t = g->tint();
    t.a = isOn_ ? 1.f : 0.f;
    g->setTint(t);
  }
}

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify, bool force) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.get();
  // In a group that must keep one on, the one that is on stays on.
  if (!on && !force && g && !g->allowSwitchOff()) return;
  // Stored before the group is told, so a handler of a toggle being switched off already reads
  // this one as on.
  isOn_ = on;
  if (on && g) g->notifyToggleOn(this, notify);
  showGraphic();
  if (notify) onValueChanged_.invoke(isOn_);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  showGraphic();
}

void Toggle::onPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  setIsOn(!isOn_);
}

}  // namespace engine
