#pragma once
// A state that holds named states: entering it enters the first state added,
// and each of its ticks moves from the current state to the first target whose
// conditions hold. After a transition the new state's name goes to the mirror
// the game registers (the game-flow's state name).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/fsm/State.h"

namespace KorvaneFrame::FSM {

class StateMachine : public State {
 public:
  explicit StateMachine(std::string stateName);
  ~StateMachine() override;

  void AddState(std::unique_ptr<State> state);
  void AddState(const std::string& stateName);
  void RemoveState(const std::string& stateName);
  State* FindState(const std::string& stateName) const;
  State* CurrentState() const { return currentState; }
  State* DefaultState() const { return defaultState; }
  bool Started() const { return currentState != nullptr; }

  void EnterState() override;
  void ExitState() override;
  void CheckCurrentStateTransition(State* state);
  void Transition(const std::string& targetStateName);

  // Where the name of the state entered by a transition is written.
  static void SetStateNameMirror(std::function<void(const std::string&)> mirror);

 protected:
  std::vector<std::unique_ptr<State>> controlledStates;
  State* defaultState = nullptr;
  State* currentState = nullptr;

 private:
  std::unique_ptr<State> removedDefault_;
};

}  // namespace KorvaneFrame::FSM
