/*
 * Logs the mediation callback, then raises it as an event to the subscribed handlers.
 */
#include "services/tavirel/MediationInitializeListener.h"

#include "engine/core/Log.h"

namespace Tavirel {

void MediationInitializeListener::onMediationInitialized() {
  engine::Log::info("mediation network initialized");
  onMediationInitialized_.Raise(this, AdEventArgs{});
}

}  // namespace Tavirel
