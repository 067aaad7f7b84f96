#pragma once
// Work posted from other threads (the ad and analytics stand-ins) to run on the
// main thread at the start of the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class PostQueue {
 public:
  void post(std::function<void()> work);
  // Runs everything posted so far, in order; work posted meanwhile waits a frame.
  void drain();
  size_t pending() const;
  // Called (on the posting thread) after each post: the window backend wakes its
  // sleeping frame loop with it.
  void setWaker(std::function<void()> waker);

 private:
  mutable std::mutex mutex_;
  std::function<void()> waker_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
