#pragma once
// Frame time: scaled and unscaled delta, the global time scale (0 freezes scaled
// time), the frame count and an injectable wall clock for dates.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class Time {
 public:
  using Clock = std::chrono::system_clock;

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  int64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }

  // The wall clock ("now") used for dates and play time. Tests inject their own.
  Clock::time_point now() const { return clock_ ? clock_() : Clock::now(); }
  void setClock(std::function<Clock::time_point()> clock) { clock_ = std::move(clock); }

  // Called by the engine at the start of each frame; while the app is paused
  // scaled time stands still whatever the time scale.
  void advance(float unscaledDelta, bool paused = false);

 private:
  float deltaTime_ = 0.f;
  float unscaledDeltaTime_ = 0.f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  int64_t frameCount_ = 0;
  float timeScale_ = 1.f;
  std::function<Clock::time_point()> clock_;
};

}  // namespace engine
