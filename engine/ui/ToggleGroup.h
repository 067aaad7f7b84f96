#pragma once
// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
  void registerToggle(Toggle* t);
  void unregisterToggle(Toggle* t);
  // Turns every other toggle of the group off.
  void notifyToggleOn(Toggle* t, bool sendCallback = true);
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  void setAllTogglesOff(bool sendCallback = true);
  // The live toggles of the group, in registration order.
  std::vector<Toggle*> toggles() const;

 private:
  bool allowSwitchOff_ = false;
  std::vector<WeakRef<Toggle>> toggles_;
};

}  // namespace engine
