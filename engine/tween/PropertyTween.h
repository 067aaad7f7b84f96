#pragma once
// A tween of one value from its start (read when the tween starts, or given) to
// an end: floats, 2- and 3-vectors and colours, written through a setter every
// update. Most of the tween factories are this with a getter and setter on a
// target's property.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenMath.h"

namespace engine {

template <class T>
class PropertyTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Adjusts start and end once the start is known (a rotation's nearest end).
  using Prepare = std::function<void(T& start, T& end)>;

  PropertyTween(Getter get, Setter set, T end, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

  // Starts from this value instead of the one read at the start.
  void setFrom(T from) {
    from_ = from;
    hasFrom_ = true;
  }
  // Rounds every written value to whole units.
  void setSnapping(bool on) { snapping_ = on; }
  void setPrepare(Prepare p) { prepare_ = std::move(p); }
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void begin() override {
    start_ = hasFrom_ || !get_ ? from_ : get_();
    if (prepare_) prepare_(start_, end_);
  }
  void apply(float t) override {
    T v = tweenmath::lerp(start_, end_, t);
    if (snapping_) v = tweenmath::snap(v);
    if (set_) set_(v);
  }

 private:
  Getter get_;
  Setter set_;
  Prepare prepare_;
  T start_{};
  T end_{};
  T from_{};
  bool hasFrom_ = false;
  bool snapping_ = false;
};

}  // namespace engine
