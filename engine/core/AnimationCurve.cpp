/*
 * Builds key lists sorted by time and samples them as cubic segments. Both factories end in the
 * constructor, whose sort lets evaluate() find a segment by binary search.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep the order they were given in.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve({{t0, v0, 0.f, slope}, {t1, v1, slope, 0.f}});
}

AnimationCurve AnimationCurve::smooth(const std::vector<std::pair<float, float>>& points) {
  std::vector<std::pair<float, float>> p = points;
  std::stable_sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Keyframe> keys;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    // An end point stands in for its own missing neighbour: (0,0), (1,2), (2,2) get slopes 2, 1
    // and 0.
    const auto& a = p[i == 0 ? 0 : i - 1];
    const auto& b = p[i + 1 < n ? i + 1 : i];
    const float dt = b.first - a.first;
    const float slope = dt != 0.f ? (b.second - a.second) / dt : 0.f;
    keys.push_back({p[i].first, p[i].second, slope, slope});
  }
  return AnimationCurve(std::move(keys));
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above leave a key on each side of the time found here, so both it and it - 1
  // are valid.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  const float dt = b.time - a.time;
  if (dt <= 0.f) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
  const float h10 = s3 - 2.f * s2 + s;
  const float h01 = -2.f * s3 + 3.f * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit of time while s runs from 0 to 1, hence the factor dt.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
