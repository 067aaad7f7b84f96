#include "engine/core/Time.h"

namespace engine {

void Time::advance(float unscaledDelta) {
  if (unscaledDelta < 0.f) unscaledDelta = 0.f;
  unscaledDeltaTime_ = unscaledDelta;
  deltaTime_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
