/*
 * Drives the update events of registered states from a single component. instance() creates the
 * component on demand, onCreate publishes it through a weak reference, and onUpdate runs Tick over
 * the registered states, either each frame or at the set interval.
 */
#include "framework/fsm/MonoHelper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "framework/fsm/State.h"

namespace KorvaneFrame::FSM {
namespace {
engine::WeakRef<MonoHelper> gInstance;
engine::StaticReset gReset([] { gInstance.reset(); });
}  // namespace

MonoHelper* MonoHelper::existing() { return gInstance.get(); }

MonoHelper* MonoHelper::instance() {
  if (auto* m = gInstance.get()) return m;
  auto* obj = engine::Engine::current().createObject("MonoHelper");
  return obj->addComponent<MonoHelper>();
}

void MonoHelper::onCreate() { gInstance = weakAs(this); }

void MonoHelper::onDestroy() {
  // A newer helper may have taken over the reference, and destroying an older one must not clear
  // it.
  if (gInstance.identity() == this) gInstance.reset();
}

// A state is held once, so adding it twice does not make it tick twice. The list holds bare
// pointers: a state must be removed before it is destroyed.
void MonoHelper::AddUpdateEventState(State* state) {
  if (std::find(needUpdateEventStates.begin(), needUpdateEventStates.end(), state) == needUpdateEventStates.end())
    needUpdateEventStates.push_back(state);
}

void MonoHelper::RemoveUpdateEventState(State* state) { std::erase(needUpdateEventStates, state); }

void MonoHelper::onFirstFrame() { startFrame_ = engine().time().frameCount(); }

void MonoHelper::onUpdate() {
  // The ticking routine waits once before its first pass.
  if (engine().time().frameCount() <= startFrame_) return;
  if (invokeInterval > 0.f) {
    waited_ += engine().time().deltaTime();
    if (waited_ < invokeInterval) return;
    // The excess is dropped: with an interval of 0.5 and frames of 0.2, the third frame reaches
    // 0.6, ticks and starts again from 0.
    waited_ = 0.f;
  }
  Tick();
}

void MonoHelper::Tick() {
  // The list may change during the pass: re-read its length at each step.
  for (size_t i = 0; i < needUpdateEventStates.size(); ++i) {
    State* s = needUpdateEventStates[i];
    if (!s->OnStateUpdate.empty()) s->OnStateUpdate.invoke(s);
  }
}

}  // namespace KorvaneFrame::FSM
