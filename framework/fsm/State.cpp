/*
 * Keeps a state's outgoing transitions as an ordered list of target names with their conditions,
 * and puts the state on and off the shared update driver. EnterState raises the enter event,
 * registers with MonoHelper and only then sets isRun; ExitState unregisters, raises the exit event
 * and clears isRun last. The editing methods test isRun first, so a listener of a first enter
 * event can still edit transitions, while a listener of the exit event is refused.
 */
#include "framework/fsm/State.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/fsm/MonoHelper.h"
#include "framework/tool/DelegeteTool.h"

namespace KorvaneFrame::FSM {
using engine::Log;

State::State(std::string name) : stateName(std::move(name)) {}
State::~State() {
  // The driver holds raw pointers, so a dying state must leave its list. existing() is used
  // because destruction must not create a helper.
  if (auto* helper = MonoHelper::existing()) helper->RemoveUpdateEventState(this);
}

ConditionList* State::findTransition(const std::string& target) {
  for (auto& [name, list] : transitions)
    if (name == target) return &list;
  return nullptr;
}

void State::AddTransition(const std::string& target, const Condition& condition) {
  if (isRun) {
    Log::error("当前状态已启动，无法添加新的过渡");
    return;
  }
  if (auto* list = findTransition(target)) {
    if (Tool::DelegeteTool::DelegateContainsMethod(*list, condition)) return;
    list->push_back(condition);
    return;
  }
  transitions.emplace_back(target, ConditionList{condition});
}

void State::DeleteTransition(const std::string& target) {
  if (isRun) {
    Log::error("当前状态已启动，无法删除过渡");
    return;
  }
  std::erase_if(transitions, [&](auto& t) { return t.first == target; });
}

void State::RemoveTransitionConditions(const std::string& target, const Condition& condition) {
  if (isRun) {
    Log::error("当前状态已启动，无法移除过渡");
    return;
  }
  auto* list = findTransition(target);
  if (!list) {
    Log::error("过渡不存在...");
    return;
  }
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (it->sameAs(condition)) {
      list->erase(it);
      return;
    }
  }
  Log::error("条件不存在于过渡中...");
}

void State::ReplaceTransition(const std::string& target, ConditionList conditions) {
  if (isRun) {
    Log::error("当前状态已启动，无法替换过渡");
    return;
  }
  if (auto* list = findTransition(target)) {
    *list = std::move(conditions);
    return;
  }
  transitions.emplace_back(target, std::move(conditions));
}

std::optional<std::string> State::CheckTransition() {
  // Copy the names first: a condition may not change the map, but be safe.
  for (size_t i = 0; i < transitions.size(); ++i) {
    if (MeetConditions(transitions[i].second)) return transitions[i].first;
  }
  return std::nullopt;
}

bool State::MeetConditions(const ConditionList& conditions) {
  // Starts true, so an empty list holds: a target given no conditions by ReplaceTransition, or
  // stripped of its last one by RemoveTransitionConditions, is taken whenever CheckTransition
  // reaches it.
  bool all = true;
  for (auto& c : conditions) all = c() && all;  // every predicate runs
  return all;
}

void State::EnterState() {
  // The machine may move on again at its next tick: keep the window loop awake for it.
  if (engine::Engine::hasCurrent()) engine::Engine::current().noteActivity();
  if (!OnStateEnter.empty()) OnStateEnter.invoke(this);
  MonoHelper::instance()->AddUpdateEventState(this);
  isRun = true;
}

void State::ExitState() {
  MonoHelper::instance()->RemoveUpdateEventState(this);
  if (!OnStateExit.empty()) OnStateExit.invoke(this);
  isRun = false;
}

}  // namespace KorvaneFrame::FSM
