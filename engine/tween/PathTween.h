#pragma once
// A move along a list of points: straight segments from the start through every
// point, at an even speed over the whole length (the ease bends the time, not
// the route). Eases that overshoot carry on along the first or last segment.
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class PathTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;
  PathTween(Getter get, Setter set, std::vector<Vec3> points, float duration);

  // The point a distance fraction t along the polyline.
  static Vec3 pointAt(const std::vector<Vec3>& nodes, const std::vector<float>& cumulative, float t);

 protected:
  void begin() override;
  void apply(float t) override;

 private:
  Getter get_;
  Setter set_;
  std::vector<Vec3> points_;
  std::vector<Vec3> nodes_;       // the start, then the points
  std::vector<float> cumulative_;  // length up to each node
};

}  // namespace engine
