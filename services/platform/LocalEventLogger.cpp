/*
 * Journals the start of the event analytics and each event after it. Build with a key sets one
 * atomic flag, and LogEvent reads it to choose between a logged and a dropped entry; dropped
 * events are not sent again after a later start.
 */
#include "services/platform/LocalEventLogger.h"

#include "engine/core/Log.h"
#include "services/platform/PlatformAccount.h"

namespace Korvane::Quelt {

LocalEventLogger::LocalEventLogger(std::shared_ptr<PlatformJournal> journal) : journal_(std::move(journal)) {}

void LocalEventLogger::Build(const Settings& settings, const std::string& apiKey) {
  PlatformJournal::Json arguments = {{"crashReporting", settings.crashReporting},
                                     {"logEnabled", settings.logEnabled},
                                     {"logLevel", settings.logLevel},
                                     {"messaging", settings.messaging},
                                     {"apiKey", PlatformAccount::Shorten(apiKey)}};
  // Returning here leaves started_ alone, so a call without a key does not undo an earlier start.
  if (apiKey.empty()) {
    engine::Log::warning("the event analytics have no API key; their events are lost");
    journal_->Record("events", "build", std::move(arguments), "no key");
    return;
  }
  // The exchange sets the flag and reads its old value in one step, so of two simultaneous calls
  // just one is journaled as the start.
  const bool again = started_.exchange(true);
  journal_->Record("events", "build", std::move(arguments), again ? "already started" : "started");
}

void LocalEventLogger::LogEvent(const std::string& event, const Parameters& parameters) {
  // Made an object from the outset, so an event without parameters is journaled with {} and not
  // null.
  PlatformJournal::Json values = PlatformJournal::Json::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  journal_->Record("events", started_.load() ? "logEvent" : "dropped", {{"event", event}, {"parameters", values}});
}

}  // namespace Korvane::Quelt
