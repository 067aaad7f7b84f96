/*
 * Draws all its random offsets when the tween starts and then only interpolates between them, so
 * loops repeat the same pattern. The Random passed in is kept by pointer and must still exist when
 * begin() runs.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenMath.h"

namespace engine {

ShakeTween::ShakeTween(Getter get, Setter set, float duration, Vec3 strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut, Random& random)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      snapping_(snapping),
      fadeOut_(fadeOut),
      random_(&random) {}

void ShakeTween::begin() {
  start_ = get_ ? get_() : Vec3{};
  // Vibrato 10 over 0.5 seconds gives 5 segments; the minimum of 2 leaves one point between the
  // two zero ends.
  const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration())));
  constexpr float kDegToRad = 3.14159265358979f / 180.f;
  points_.assign(static_cast<size_t>(n) + 1, Vec3{});
  float angle = random_->range(0.f, 360.f);
  for (int k = 1; k < n; ++k) {
    if (k > 1) angle += 180.f + random_->range(-randomness_, randomness_);
    // With 5 segments the fade runs 0.8, 0.6, 0.4, 0.2 over the inner points.
    const float amp = fadeOut_ ? 1.f - static_cast<float>(k) / static_cast<float>(n) : 1.f;
    const float a = angle * kDegToRad;
    const float zSign = (k % 2 == 0) ? 1.f : -1.f;
    points_[static_cast<size_t>(k)] = {std::cos(a) * strength_.x * amp, std::sin(a) * strength_.y * amp,
                                       zSign * strength_.z * amp};
  }
}

void ShakeTween::apply(float t) {
  if (!set_ || points_.size() < 2) return;
  t = std::clamp(t, 0.f, 1.f);
  const size_t segments = points_.size() - 1;
  const float x = t * static_cast<float>(segments);
  size_t i = static_cast<size_t>(x);
  // At t = 1 the index equals the segment count; stepping back keeps i + 1 in range and lands on
  // the final zero offset.
  if (i >= segments) i = segments - 1;
  Vec3 v = start_ + tweenmath::lerp(points_[i], points_[i + 1], x - static_cast<float>(i));
  if (snapping_) v = tweenmath::snap(v);
  set_(v);
}

}  // namespace engine
