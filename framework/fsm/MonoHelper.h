#pragma once
// The per-frame driver of the state machines: every entered state, in order of
// entry, has its update event raised once per tick. It ticks in the frame's
// state-machine phase, first on the frame after it starts, then every frame
// (or every invokeInterval seconds of scaled time when that is above 0), so
// states tick also while the time scale is 0.
#include <vector>

#include "engine/core/Component.h"

namespace KorvaneFrame::FSM {

class State;

class MonoHelper : public engine::Component {
 public:
  // The one helper; made on first use as the scene object "MonoHelper".
  static MonoHelper* instance();
  // The helper if it exists, without making one.
  static MonoHelper* existing();

  void AddUpdateEventState(State* state);
  void RemoveUpdateEventState(State* state);
  float InvokeInterval() const { return invokeInterval; }
  const std::vector<State*>& States() const { return needUpdateEventStates; }

  engine::Phase updatePhase() const override { return engine::Phase::StateMachine; }

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void Tick();
  std::vector<State*> needUpdateEventStates;
  float invokeInterval = -1.f;
  long long startFrame_ = -1;
  float waited_ = 0.f;
};

}  // namespace KorvaneFrame::FSM
