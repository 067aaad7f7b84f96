#pragma once
// A curve of keys over time, as animation tools draw them: each key has a time,
// a value and the slopes going in and out of it; between two keys the curve is
// the cubic Hermite segment those slopes define. Before the first key and after
// the last one the curve holds the end values. Mesh effects and tweens read it.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // Keys without slopes of their own: each slope follows the line through the neighbouring keys.
  static AnimationCurve smooth(const std::vector<std::pair<float, float>>& points);

  float evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
