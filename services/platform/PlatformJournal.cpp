#include "services/platform/PlatformJournal.h"

#include <cmath>

#include "services/platform/PlatformThread.h"

namespace Korvane::Quelt {

void PlatformJournal::Record(const std::string& service, const std::string& operation, Json arguments, Json result) {
  std::lock_guard lock(mutex_);
  Json entry;
  entry["sequence"] = sequence_.load() + 1;
  entry["time"] = std::round(time_.load() * 1000.0) / 1000.0;
  entry["frame"] = frame_.load();
  entry["thread"] = PlatformThread::CurrentName();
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
