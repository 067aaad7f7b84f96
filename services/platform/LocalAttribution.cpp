/*
 * Turns an attribution event into one journal entry on the caller's thread, with no queue between.
 */
#include "services/platform/LocalAttribution.h"

#include "services/platform/PlatformAccount.h"

namespace Korvane::Quelt {

void LocalAttribution::TrackEvent(const std::string& eventToken) {
  journal_->Record("attribution", "trackEvent", {{"token", PlatformAccount::Shorten(eventToken)}});
}

}  // namespace Korvane::Quelt
