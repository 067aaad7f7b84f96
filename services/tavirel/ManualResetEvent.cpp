/*
 * A flag under a lock: WaitOne leaves it set, so callers keep passing until Reset clears it.
 */
#include "services/tavirel/ManualResetEvent.h"

namespace Tavirel {

void ManualResetEvent::Set() {
  std::lock_guard lock(mutex_);
  set_ = true;
  changed_.notify_all();
}

void ManualResetEvent::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

void ManualResetEvent::WaitOne() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return set_; });
}

}  // namespace Tavirel
