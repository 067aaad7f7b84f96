/*
 * Adds a sine swing with a linear fade to the value read when the tween starts; the offset is zero
 * at both ends, so it finishes on the start.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

PunchTween::PunchTween(Getter get, Setter set, Vec3 punch, float duration, int vibrato, float elasticity)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.f, 1.f)) {}

Vec3 PunchTween::offsetAt(Vec3 punch, int vibrato, float elasticity, float t) {
  if (t <= 0.f || t >= 1.f) return {};
  constexpr float kPi = 3.14159265358979f;
  // Vibrato 2, elasticity 0.5, t = 0.75: the sine is -1, scaled to -0.5, then faded to -0.125 of
  // the punch.
  float w = std::sin(static_cast<float>(std::max(1, vibrato)) * kPi * t);
  if (w < 0.f) w *= std::clamp(elasticity, 0.f, 1.f);
  return punch * ((1.f - t) * w);
}

void PunchTween::begin() { start_ = get_ ? get_() : Vec3{}; }

void PunchTween::apply(float t) {
  if (set_) set_(start_ + offsetAt(punch_, vibrato_, elasticity_, t));
}

}  // namespace engine
