#pragma once
// The event-analytics service: started once with the app's key and a few
// switches, it then takes named events with string parameters. Events may be
// sent from any thread (the ad library's callbacks send some); an event sent
// before the service has started is lost.
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Quelt {

class IEventLogger {
 public:
  struct Settings {
    bool crashReporting = true;
    bool logEnabled = true;
    int logLevel = 2;  // the most detailed
    bool messaging = true;
  };
  // In the order they were given.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  virtual ~IEventLogger() = default;
  virtual void Build(const Settings& settings, const std::string& apiKey) = 0;
  virtual void LogEvent(const std::string& event, const Parameters& parameters) = 0;
};

}  // namespace Korvane::Quelt
