#include "game/core/ADShowStrategy.h"

namespace Korvane::Quelt {

// Placeholder until the ad service exists: no interstitial ever shows.
bool ADShowStrategy::ShouldShowAD() const { return false; }

}  // namespace Korvane::Quelt
