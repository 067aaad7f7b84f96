#pragma once
// A named state of the framework's state machine: string-keyed transitions to
// other states, each with a list of conditions that must all hold, and enter,
// exit and update events. Transitions can change only while the state is idle.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/fsm/Condition.h"
#include "framework/tool/Event.h"

namespace KorvaneFrame::FSM {

class State {
 public:
  using StateEvent = Tool::Event<State*>;

  explicit State(std::string stateName);
  virtual ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  bool IsRun() const { return isRun; }
  const std::string& StateName() const { return stateName; }

  void AddTransition(const std::string& targetStateName, const Condition& condition);
  void DeleteTransition(const std::string& targetStateName);
  void RemoveTransitionConditions(const std::string& targetStateName, const Condition& condition);
  void ReplaceTransition(const std::string& targetStateName, ConditionList conditions);
  // The first target (in order of first addition) whose conditions all hold.
  std::optional<std::string> CheckTransition();
  // Calls every condition, also after one has failed; true when all held.
  static bool MeetConditions(const ConditionList& conditions);

  virtual void EnterState();
  virtual void ExitState();

  StateEvent OnStateEnter;
  StateEvent OnStateExit;
  StateEvent OnStateUpdate;

  const std::vector<std::pair<std::string, ConditionList>>& Transitions() const { return transitions; }

 protected:
  bool isRun = false;
  std::string stateName;
  std::vector<std::pair<std::string, ConditionList>> transitions;

 private:
  ConditionList* findTransition(const std::string& target);
};

}  // namespace KorvaneFrame::FSM
