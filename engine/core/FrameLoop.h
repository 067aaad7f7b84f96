#pragma once
// The window's frame loop. Each pass delivers input, steps the world by the real
// time that went by, and shows the frame if its picture changed. When the picture
// did not change and nothing is due within the next frame (no tween, effect,
// routine or delayed call), it sleeps in the backend until input arrives or the
// nearest timer is due (at most kMaxSleep), so a table that waits for the player
// costs next to nothing; a wake at which nothing happens does not even build the
// frame. After a frame shown it also sleeps when the next change lies further than a
// frame away (an endless decoration moving alone, at the tweens' ambient rate).
// Fixed-step runs (headless, tests) do not use it.
#include <functional>

namespace engine {

class Backend;
class Engine;

class FrameLoop {
 public:
  // Seconds of a monotonic clock; tests inject their own.
  using Clock = std::function<double()>;

  static constexpr float kFrame = 1.f / 60.f;
  // The longest sleep: a bound on how late an undeclared timer can be.
  static constexpr float kMaxSleep = 0.25f;
  // The longest step after a stall (a dragged window, a debugger), beyond the time the loop chose to sleep.
  static constexpr float kMaxStall = 0.1f;
  // The longest run of wakes that skip building the frame because nothing was due.
  static constexpr double kMaxQuiet = 1.0;

  FrameLoop(Engine& engine, Backend& backend, Clock clock);
  // The real clock (SDL's performance counter is the backend's business; this is steady_clock).
  static Clock steadyClock();

  // One pass: input, step, present or sleep.
  void runOnce();

  long long steps() const { return steps_; }
  long long presented() const { return presented_; }
  long long sleeps() const { return sleeps_; }

 private:
  Engine& engine_;
  Backend& backend_;
  Clock clock_;
  double last_ = 0.0;
  float slept_ = 0.f;  // what the last pass asked the backend to wait
  bool quietWake_ = false;  // and that nothing was due by the end of it
  double lastBuilt_ = 0.0;  // when a step last had the frame built
  long long steps_ = 0, presented_ = 0, sleeps_ = 0;
};

}  // namespace engine
