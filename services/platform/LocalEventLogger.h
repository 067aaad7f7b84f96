#pragma once
// The event-analytics service on the desktop: the start and every event go to
// the journal ("events.build", "events.logEvent"); an event before a start
// with a key is journaled as "events.dropped". Safe from any thread.
#include <atomic>
#include <memory>

#include "services/platform/IEventLogger.h"
#include "services/platform/PlatformJournal.h"

namespace Korvane::Quelt {

class LocalEventLogger : public IEventLogger {
 public:
  explicit LocalEventLogger(std::shared_ptr<PlatformJournal> journal);

  void Build(const Settings& settings, const std::string& apiKey) override;
  void LogEvent(const std::string& event, const Parameters& parameters) override;
  bool started() const { return started_.load(); }

 private:
  std::shared_ptr<PlatformJournal> journal_;
  std::atomic<bool> started_{false};
};

}  // namespace Korvane::Quelt
