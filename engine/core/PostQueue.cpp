/*
 * Collects work under a mutex and runs it on the draining thread with the lock released, so work
 * may itself post more.
 */
#include "engine/core/PostQueue.h"

#include "engine/core/LookupError.h"

namespace engine {

void PostQueue::post(std::function<void()> work) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    // Copied under the lock but called after it, so the waker may use the queue.
    wake = waker_;
  }
  if (wake) wake();
}

void PostQueue::setWaker(std::function<void()> waker) {
  std::lock_guard lock(mutex_);
  waker_ = std::move(waker);
}

void PostQueue::drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    work.swap(queue_);
  }
  for (auto& w : work) guarded("posted work", w);
}

size_t PostQueue::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
