/*
 * Runs posted work on one worker thread. Post and Stop signal the worker through wake_, the worker
 * signals WaitIdle through idle_, and the queue and both flags are touched only under mutex_.
 */
#include "services/platform/PlatformThread.h"

#include <atomic>
#include <exception>

#include "engine/core/Log.h"

namespace Korvane::Quelt {
namespace {
// Points at the name_ of the PlatformThread running on this thread; null on threads not started
// here.
thread_local const std::string* tName = nullptr;
std::atomic<std::thread::id> gMain{};
}  // namespace

PlatformThread::PlatformThread(std::string name) : name_(std::move(name)) {
  thread_ = std::thread([this] { Run(); });
}

PlatformThread::~PlatformThread() { Stop(); }

void PlatformThread::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      queue_.push_back(std::move(work));
      wake_.notify_one();
      return;
    }
  }
  // Runs with the lock released, so the work may itself call Post.
  work();
}

void PlatformThread::WaitIdle() {
  if (IsCurrent()) return;
  std::unique_lock lock(mutex_);
  // The piece being run has already left the queue, so an empty queue alone does not mean idle.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void PlatformThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    wake_.notify_one();
  }
  if (thread_.joinable() && !IsCurrent()) thread_.join();
}

void PlatformThread::Run() {
  tName = &name_;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Empty here means stopping; work still queued at Stop is run first.
    if (queue_.empty()) break;
    auto work = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    try {
      work();
    } catch (const std::exception& e) {
      engine::Log::error(name_ + ": " + e.what());
    }
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

std::string PlatformThread::CurrentName() {
  if (tName) return *tName;
  return std::this_thread::get_id() == gMain.load() ? "main" : "other";
}

void PlatformThread::MarkMainThread() { gMain.store(std::this_thread::get_id()); }

}  // namespace Korvane::Quelt
