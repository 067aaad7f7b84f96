#pragma once
// Brings work from the ad library's threads to the main thread: any thread
// appends to one queue under its lock, and once a frame, in the component
// update, the handler takes the actions out one at a time (holding the lock
// only while taking one) and runs them until the queue is empty. The ad
// service hands the rewarded video's pay-out over this way.
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"

namespace Tavirel {

class AdHandler : public engine::Component {
 public:
  static void ExecuteOnMainThread(std::function<void()> action);
  static size_t Pending();
  // Drops whatever is queued (a new engine).
  static void Reset();

 protected:
  void onUpdate() override;
  // At once while actions wait (other threads queue them without waking the loop).
  float secondsUntilDue() const override;

 private:
  struct Queue {
    std::mutex lock;
    std::deque<std::function<void()>> actions;
  };
  static Queue& executeOnMainThreadQueue();
};

}  // namespace Tavirel
