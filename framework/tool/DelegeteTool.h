#pragma once
#include "framework/fsm/Condition.h"

namespace KorvaneFrame::Tool {

class DelegeteTool {
 public:
  // Whether the list already holds the predicate; logs a warning when it does.
  static bool DelegateContainsMethod(const FSM::ConditionList& list, const FSM::Condition& predicate);
};

}  // namespace KorvaneFrame::Tool
