/*
 * Builds a polyline with running lengths when the tween starts, then turns eased progress into a
 * distance along it and writes the point found there. The start comes from the getter in begin(),
 * so apply() relies on begin() having filled both lists, which keep one running length per node.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include "engine/tween/TweenMath.h"

namespace engine {

PathTween::PathTween(Getter get, Setter set, std::vector<Vec3> points, float duration)
    : Tween(duration), get_(std::move(get)), set_(std::move(set)), points_(std::move(points)) {}

void PathTween::begin() {
  nodes_.clear();
  nodes_.push_back(get_ ? get_() : Vec3{});
  nodes_.insert(nodes_.end(), points_.begin(), points_.end());
  cumulative_.assign(nodes_.size(), 0.f);
  for (size_t i = 1; i < nodes_.size(); ++i)
    cumulative_[i] = cumulative_[i - 1] + tweenmath::length(nodes_[i] - nodes_[i - 1]);
}

Vec3 PathTween::pointAt(const std::vector<Vec3>& nodes, const std::vector<float>& cumulative, float t) {
  if (nodes.empty()) return {};
  const float total = cumulative.back();
  // A zero total leaves no segment with a length to divide by, so the end point is used.
  if (nodes.size() == 1 || total <= 0.f || t == 1.f) return nodes.back();
  if (t == 0.f) return nodes.front();
  const float d = t * total;
  // The segment holding d (it has a length); before the start and past the end
  // the first and last segments with a length carry on.
  size_t seg = 1;
  if (d <= 0.f) {
    while (seg < nodes.size() - 1 && cumulative[seg] <= 0.f) ++seg;
  } else if (d >= total) {
    seg = nodes.size() - 1;
    while (seg > 1 && cumulative[seg] - cumulative[seg - 1] <= 0.f) --seg;
  } else {
    // The first running length beyond d ends the segment, which skips zero-length ones. Nodes
    // (0,0,0), (3,0,0), (3,4,0) have lengths 0, 3, 7; t = 0.5 gives d = 3.5, segment 2, u = 0.125
    // and the point (3, 0.5, 0).
    seg = static_cast<size_t>(std::upper_bound(cumulative.begin(), cumulative.end(), d) - cumulative.begin());
    seg = std::clamp<size_t>(seg, 1, nodes.size() - 1);
  }
  const float len = cumulative[seg] - cumulative[seg - 1];
  if (len <= 0.f) return d <= 0.f ? nodes.front() : nodes.back();
  const float u = (d - cumulative[seg - 1]) / len;
  return tweenmath::lerp(nodes[seg - 1], nodes[seg], u);
}

void PathTween::apply(float t) {
  if (set_) set_(pointAt(nodes_, cumulative_, t));
}

}  // namespace engine
