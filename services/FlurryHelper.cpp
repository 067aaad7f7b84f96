/*
 * Copies the component's switches into a settings object and starts the event logger with it and
 * the key, all during creation; without a platform it warns and starts nothing.
 */
#include "services/FlurryHelper.h"

#include "engine/core/Log.h"
#include "services/platform/Platform.h"

namespace Korvane::Quelt {

void FlurryHelper::onCreate() {
  Platform* platform = Platform::Instance();
  if (!platform) {
    engine::Log::warning("no platform services: the event analytics stay off");
    return;
  }
  // A key already set on the component wins over the account's.
  if (_androidApiKey.empty()) _androidApiKey = platform->account().analyticsApiKey;
  IEventLogger::Settings builder;
  builder.crashReporting = CrashReporting;
  builder.logEnabled = LogEnabled;
  builder.logLevel = LogLevel;
  builder.messaging = Messaging;
  platform->eventLogger()->Build(builder, _androidApiKey);
}

}  // namespace Korvane::Quelt
