/*
 * Logs the update, then raises the event on the calling thread with empty arguments.
 */
#include "services/tavirel/ConfigCenterUpdateListener.h"

#include "engine/core/Log.h"

namespace Tavirel {

void ConfigCenterUpdateListener::onConfigCenterUpdated() {
  engine::Log::info("config center update successful");
  onConfigCenterUpdated_.Raise(this, AdEventArgs{});
}

}  // namespace Tavirel
