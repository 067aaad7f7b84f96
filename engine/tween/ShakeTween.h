#pragma once
// A shake: the value jumps between random points around its start and comes to
// rest on the start at the end. There are `vibrato` points per second; each
// heads roughly opposite the one before, turned by up to `randomness` degrees,
// and with fadeOut the points close in on the start as the shake runs out.
// Strength is per axis (a negative axis mirrors the pattern).
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class ShakeTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;
  ShakeTween(Getter get, Setter set, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
             bool fadeOut, Random& random);

 protected:
  void begin() override;
  void apply(float t) override;

 private:
  Getter get_;
  Setter set_;
  Vec3 strength_;
  int vibrato_;
  float randomness_;
  bool snapping_;
  bool fadeOut_;
  Random* random_;
  Vec3 start_;
  std::vector<Vec3> points_;  // offsets from the start; first and last are zero
};

}  // namespace engine
