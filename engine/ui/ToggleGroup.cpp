/*
 * Holds weak references to its toggles and, when one goes on, switches the others off through
 * Toggle::set with force, which skips the keep-one-on rule and, as the value is false, does not
 * call back into notifyToggleOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (auto& w : toggles_)
    if (auto* t = w.get()) out.push_back(t);
  return out;
}

void ToggleGroup::registerToggle(Toggle* t) {
  if (!t) return;
  // Dead references are swept at each registration, so they do not pile up.
  std::erase_if(toggles_, [](const WeakRef<Toggle>& w) { return !w.get(); });
  for (auto& w : toggles_)
    if (w.get() == t) return;
  toggles_.push_back(t->weakAs(t));
}

void ToggleGroup::unregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const WeakRef<Toggle>& w) { return !w.get() || w.get() == t; });
}

void ToggleGroup::notifyToggleOn(Toggle* t, bool sendCallback) {
  // toggles() returns a copy, so a handler that registers or unregisters toggles does not disturb
  // this loop.
  for (auto* other : toggles())
    if (other != t && other->isOn()) other->set(false, sendCallback, true);
}

bool ToggleGroup::anyTogglesOn() const {
  auto list = toggles();
  return std::any_of(list.begin(), list.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (auto* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
  for (auto* t : toggles()) t->set(false, sendCallback, true);
}

}  // namespace engine
