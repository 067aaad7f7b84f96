#pragma once
// A slider of two positions used as a switch. A tap anywhere on it (the knob,
// the middle, either half of the track) flips it once; a drag carries the knob
// and leaves it on the side the finger ends nearer to; a press alone moves
// nothing. The track takes one colour while the knob sits at the right end and
// another at the left end, whichever value that end stands for (the template
// runs a switch right to left where its value 0 means on, so that on is always
// the knob at the right).
#include "engine/ui/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Slider.h"

namespace Korvane::Quelt {

class SwitchSlider : public engine::Slider, public engine::PointerClickHandler {
 public:
  // The knob is at the right end.
  bool KnobRight() const;
  void SetTrackColors(engine::Color right, engine::Color left);

  void onPointerDown(engine::PointerEventData& e) override;
  void onPointerClick(engine::PointerEventData& e) override;
  void onInitializePotentialDrag(engine::PointerEventData& e) override;

 protected:
  void onCreate() override;
  void onEnable() override;

 private:
  void ShowState();

  engine::Color rightColor_ = engine::Color::white();
  engine::Color leftColor_ = engine::Color::white();
};

}  // namespace Korvane::Quelt
