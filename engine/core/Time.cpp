/*
 * Moves both game clocks on by one frame; a negative delta counts as zero, so neither runs
 * backwards.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::advance(float unscaledDelta, bool paused) {
  if (unscaledDelta < 0.f) unscaledDelta = 0.f;
  unscaledDeltaTime_ = unscaledDelta;
  deltaTime_ = paused ? 0.f : unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
