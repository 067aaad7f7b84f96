#pragma once
// A flag that threads wait on: set, it lets every waiter through until it is
// reset. The ad client's blocking operations reset it, hand their work to the
// UI thread and wait until that work has set it.
#include <condition_variable>
#include <mutex>

namespace Tavirel {

class ManualResetEvent {
 public:
  explicit ManualResetEvent(bool set) : set_(set) {}
  void Set();
  void Reset();
  void WaitOne();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_;
};

}  // namespace Tavirel
