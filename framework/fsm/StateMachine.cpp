/*
 * Runs a set of owned states as one state, so machines can be nested. The machine's own update
 * event, hooked in the constructor, drives it: a tick asks the current state for a target, and
 * Transition exits the old state before entering the new one. currentState doubles as the started
 * flag that locks the state list, and ExitState clears it again.
 */
#include "framework/fsm/StateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

namespace KorvaneFrame::FSM {
using engine::Log;

namespace {
std::function<void(const std::string&)>& mirror() {
  static std::function<void(const std::string&)> m;
  return m;
}
}  // namespace

void StateMachine::SetStateNameMirror(std::function<void(const std::string&)> m) { mirror() = std::move(m); }

StateMachine::StateMachine(std::string name) : State(std::move(name)) {
  OnStateUpdate.add([this](State* s) { CheckCurrentStateTransition(s); });
}

StateMachine::~StateMachine() = default;

void StateMachine::AddState(std::unique_ptr<State> state) {
  if (Started()) {
    Log::error("当前状态机已经启动，无法再添加状态！");
    return;
  }
  if (!state || FindState(state->StateName())) return;
  controlledStates.push_back(std::move(state));
  // Later additions leave the default alone, so the order of AddState calls decides where the
  // machine starts.
  if (!defaultState) defaultState = controlledStates.back().get();
}

void StateMachine::AddState(const std::string& name) {
  if (Started()) {
    Log::error("当前状态机已经启动，无法再添加状态！");
    return;
  }
  AddState(std::make_unique<State>(name));
}

void StateMachine::RemoveState(const std::string& name) {
  if (Started()) {
    Log::error("当前状态机已经启动，无法再移除状态！");
    return;
  }
  for (auto it = controlledStates.begin(); it != controlledStates.end(); ++it) {
    if ((*it)->StateName() == name) {
      // The default state stays the default; keep its object alive for that.
      if (it->get() == defaultState) removedDefault_ = std::move(*it);
      controlledStates.erase(it);
      return;
    }
  }
}

State* StateMachine::FindState(const std::string& name) const {
  for (auto& s : controlledStates)
    if (s->StateName() == name) return s.get();
  return nullptr;
}

void StateMachine::EnterState() {
  // The machine registers with the driver before its child does, and updates follow the order of
  // entry, so its transition check comes ahead of the child's own update.
  State::EnterState();
  if (defaultState) {
    currentState = defaultState;
    currentState->EnterState();
  }
}

void StateMachine::ExitState() {
  if (currentState) currentState->ExitState();
  currentState = nullptr;
  State::ExitState();
}

void StateMachine::CheckCurrentStateTransition(State*) {
  if (!currentState) return;
  if (auto target = currentState->CheckTransition()) Transition(*target);
}

void StateMachine::Transition(const std::string& target) {
  State* next = FindState(target);
  // Tested before anything is exited, so an unknown name leaves the current state running.
  if (!next) {
    Log::error("状态过渡绑定出现错误！请检测" + (currentState ? currentState->StateName() : std::string()) + "与" +
               target + "的过渡绑定是否出错...");
    return;
  }
  // A target naming the current state is not special: that state is exited and entered again.
  if (currentState) currentState->ExitState();
  currentState = next;
  currentState->EnterState();
  if (mirror()) mirror()(currentState->StateName());
}

}  // namespace KorvaneFrame::FSM
