#pragma once
// Picks the axis a canvas scales on, once, on creation: screens as narrow as
// the 9:16 reference or narrower scale by width, wider ones by height, so the
// reference layout always fits inside the screen.
#include "engine/core/Component.h"

namespace Korvane::Quelt {

class CanvasScaleFitter : public engine::Component {
 protected:
  void onCreate() override;
};

}  // namespace Korvane::Quelt
