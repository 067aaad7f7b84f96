#pragma once
// Picks the axis a canvas scales on: screens as narrow as the 9:16 reference
// or narrower scale by width, wider ones by height, so the reference layout
// always fits inside the screen. It picks on creation, and again whenever the
// window is given another size (a phone's screen keeps its shape; a desktop
// window does not).
#include "engine/core/Component.h"

namespace Korvane::Quelt {

class CanvasScaleFitter : public engine::Component {
 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  void Fit();

  int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace Korvane::Quelt
