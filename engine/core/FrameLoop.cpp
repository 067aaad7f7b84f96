#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"

namespace engine {

FrameLoop::FrameLoop(Engine& engine, Backend& backend, Clock clock)
    : engine_(engine), backend_(backend), clock_(std::move(clock)), last_(clock_()) {}

FrameLoop::Clock FrameLoop::steadyClock() {
  return [] {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  };
}

void FrameLoop::runOnce() {
  backend_.pump(engine_);
  const double now = clock_();
  const float elapsed = static_cast<float>(now - last_);
  last_ = now;
  // A wake before anything was due draws nothing unless the step does something; at
  // least once a second the frame is built all the same, a bound on how late a change
  // nobody announced can show.
  if (quietWake_ && now - lastBuilt_ < kMaxQuiet) engine_.expectQuietStep();
  else lastBuilt_ = now;
  const int scene = engine_.scenes().activeSceneId();
  // A sleep the loop chose is real time that timers must see; a stall beyond it is cut.
  engine_.step(std::clamp(elapsed, 0.f, slept_ + kMaxStall));
  ++steps_;
  slept_ = 0.f;
  quietWake_ = false;
  const bool shown = backend_.frameChanged();
  // A scene built in this step shows itself in the next, where its objects start: at once.
  const bool newScene = engine_.scenes().activeSceneId() != scene;
  if (shown) {
    if (newScene) backend_.presentAtOnce();
    else backend_.present();  // held to the display's rate
    ++presented_;
  }
  if (newScene) return;
  // Wait for the next frame, or longer when nothing is due before it (after a frame
  // shown, only when its next change lies further than a frame away: an endless loop
  // moving alone).
  const float due = engine_.secondsUntilDue();
  if (shown && due <= kFrame) return;
  slept_ = due > kFrame ? std::min(due, kMaxSleep) : kFrame;
  quietWake_ = due > slept_;
  if (slept_ > kFrame) ++sleeps_;
  backend_.waitForInput(slept_);
}

}  // namespace engine
