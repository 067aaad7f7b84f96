/*
 * Compares by sameAs and stops at the first match, so one call logs at most one warning; an empty
 * list gives false.
 */
#include "framework/tool/DelegeteTool.h"

#include "engine/core/Log.h"

namespace KorvaneFrame::Tool {

bool DelegeteTool::DelegateContainsMethod(const FSM::ConditionList& list, const FSM::Condition& predicate) {
  for (auto& c : list) {
    if (c.sameAs(predicate)) {
      engine::Log::warning("委托中包含该方法...");
      return true;
    }
  }
  return false;
}

}  // namespace KorvaneFrame::Tool
