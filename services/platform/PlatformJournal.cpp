/*
 * Stamps each entry and hands it to the subclass's Write while the lock is held, so Write must not
 * call Record again.
 */
#include "services/platform/PlatformJournal.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "services/platform/PlatformThread.h"

namespace Korvane::Quelt {

void PlatformJournal::Record(const std::string& service, const std::string& operation, Json arguments, Json result) {
  std::lock_guard lock(mutex_);
  const std::string thread = PlatformThread::CurrentName();
  // The main thread reads its own clock; the others take what it handed over last.
  if (thread == "main" && engine::Engine::hasCurrent()) {
    const auto& t = engine::Engine::current().time();
    frame_ = t.frameCount();
    time_ = t.unscaledTime();
  }
  Json entry;
  // The number is counted only after Write returns, so an entry whose Write throws leaves its
  // number to the next one.
  entry["sequence"] = sequence_.load() + 1;
  // Rounded to milliseconds: 1.23456 is written as 1.235.
  entry["time"] = std::round(time_.load() * 1000.0) / 1000.0;
  entry["frame"] = frame_.load();
  entry["thread"] = thread;
  entry["service"] = service;
  entry["operation"] = operation;
  entry["arguments"] = std::move(arguments);
  entry["result"] = std::move(result);
  Write(entry);
  sequence_.fetch_add(1);
}

void PlatformJournal::Tick(int64_t frame, double time) {
  frame_.store(frame);
  time_.store(time);
}

}  // namespace Korvane::Quelt
