#pragma once
// An on/off switch: a click flips it (in a group, a click on the toggle that is
// on does nothing unless the group allows switching off). The check graphic
// shows while on. onValueChanged hears the new value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  ToggleGroup* group() const;
  void setGroup(ToggleGroup* g);
  Graphic* graphic() const;
  void setGraphic(Graphic* g);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

  void onPointerClick(PointerEventData& e) override;

 protected:
  void onEnable() override;

 private:
  friend class ToggleGroup;
  // `force` skips the group's keep-one-on rule (the group itself switching toggles off).
  void set(bool on, bool notify, bool force = false);
  void showGraphic();

  bool isOn_ = false;
  WeakRef<ToggleGroup> group_;
  WeakRef<Graphic> graphic_;
  UiEvent<bool> onValueChanged_;
};

}  // namespace engine
