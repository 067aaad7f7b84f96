#pragma once
// The pulsing finger and ring with which the guide's windows point at what
// matters: the finger breathes between 1.05 and 0.95 of its size each second,
// the ring grows from half its size to 1.1 while it fades to 0.1, each looping
// for ever. A window keeps the two loops it started and kills them before it
// starts new ones, so that a window opened again never runs two loops on one
// object.
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace Korvane::Quelt {

class GuidePointer {
 public:
  engine::TweenPtr fingerAnimSeq;
  engine::TweenPtr ringAnimSeq;

  // Kills the loops of an earlier start, then starts both; unscaled: they run at time scale 0.
  // whiteRing: the ring is made opaque white first.
  void Start(engine::Object* finger, engine::Object* ring, bool unscaled, bool whiteRing = false);
  void Kill();
};

}  // namespace Korvane::Quelt
