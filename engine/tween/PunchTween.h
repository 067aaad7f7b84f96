#pragma once
// A punch: the value is knocked towards start + punch and swings back to its
// start, `vibrato` half swings fading out over the duration. Elasticity 1 swings
// as far past the start as towards the punch; 0 never goes past the start.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class PunchTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;
  PunchTween(Getter get, Setter set, Vec3 punch, float duration, int vibrato, float elasticity);

  // The offset from the start at time fraction t.
  static Vec3 offsetAt(Vec3 punch, int vibrato, float elasticity, float t);

 protected:
  void begin() override;
  void apply(float t) override;

 private:
  Getter get_;
  Setter set_;
  Vec3 punch_;
  Vec3 start_;
  int vibrato_;
  float elasticity_;
};

}  // namespace engine
