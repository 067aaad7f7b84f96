#pragma once
// The scene component that starts the event-analytics service when it is
// created: crash reporting, logging, log level and messaging (no listener), in
// that order, then the start with the app's key. The key is the account
// resource's, never written in code.
#include <string>

#include "engine/core/Component.h"

namespace Korvane::Quelt {

class FlurryHelper : public engine::Component {
 public:
  std::string _iOSApiKey;      // not used on Android
  std::string _androidApiKey;  // the account's analytics key, taken at creation
  bool CrashReporting = true;
  bool LogEnabled = true;
  bool Messaging = true;
  int LogLevel = 2;  // the service's most detailed level

 protected:
  void onCreate() override;
};

}  // namespace Korvane::Quelt
