#pragma once
// A named thread of a platform stand-in: runs the work handed to it one piece
// at a time, in the order handed over. Its name is what the journal writes for
// entries made on it ("ad-ui", "ad-callback", "consent"; the main thread is
// "main"). Work handed over after Stop, or to a thread that never started, runs
// at once on the caller, so that nobody waits for a thread that is gone.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Korvane::Quelt {

class PlatformThread {
 public:
  explicit PlatformThread(std::string name);
  ~PlatformThread();
  PlatformThread(const PlatformThread&) = delete;
  PlatformThread& operator=(const PlatformThread&) = delete;

  void Post(std::function<void()> work);
  // Waits until everything handed over so far has run. Never call it from this thread.
  void WaitIdle();
  // Runs what is queued, then ends the thread.
  void Stop();
  bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
  const std::string& name() const { return name_; }

  // The journal's name of the calling thread.
  static std::string CurrentName();
  // Names the calling thread as the main thread.
  static void MarkMainThread();

 private:
  void Run();

  std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Korvane::Quelt
