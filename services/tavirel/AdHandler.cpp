/*
 * Keeps one process-wide queue that ExecuteOnMainThread fills and onUpdate empties in order.
 */
#include "services/tavirel/AdHandler.h"

#include "engine/core/LookupError.h"
#include "engine/core/StaticResets.h"

namespace Tavirel {
namespace {
engine::StaticReset gReset([] { AdHandler::Reset(); });
}

AdHandler::Queue& AdHandler::executeOnMainThreadQueue() {
  // Built on first use, so it exists whichever static initializer or thread asks first.
  static Queue q;
  return q;
}

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
  auto& q = executeOnMainThreadQueue();
  std::lock_guard guard(q.lock);
  q.actions.push_back(std::move(action));
}

size_t AdHandler::Pending() {
  auto& q = executeOnMainThreadQueue();
  std::lock_guard guard(q.lock);
  return q.actions.size();
}

void AdHandler::Reset() {
  auto& q = executeOnMainThreadQueue();
  std::lock_guard guard(q.lock);
  q.actions.clear();
}

// An empty queue leaves the wait to the base class.
float AdHandler::secondsUntilDue() const { return Pending() > 0 ? 0.f : Component::secondsUntilDue(); }

// Actions queued while these run are run in the same pass.
void AdHandler::onUpdate() {
  auto& q = executeOnMainThreadQueue();
  for (;;) {
    // Taken off the queue and run with the lock released: the action can queue another without
    // deadlock, and it is not run a second time if it fails.
    std::function<void()> action;
    {
      std::lock_guard guard(q.lock);
      if (q.actions.empty()) return;
      action = std::move(q.actions.front());
      q.actions.pop_front();
    }
    engine::guarded("AdHandler", action);
  }
}

}  // namespace Tavirel
