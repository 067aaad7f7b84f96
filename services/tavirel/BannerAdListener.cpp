/*
 * Turns each library callback into an event with this proxy as sender and empty arguments; the ad
 * object is not passed on.
 */
#include "services/tavirel/BannerAdListener.h"

#include "engine/core/Log.h"

namespace Tavirel {

void BannerAdListener::onSuccess(AdObject) {
  engine::Log::info("banner ad loaded");
  onSuccess_.Raise(this, AdEventArgs{});
}

void BannerAdListener::onFailure(AdObject) { onFailure_.Raise(this, AdEventArgs{}); }

void BannerAdListener::onClick(AdObject) { onClick_.Raise(this, AdEventArgs{}); }

}  // namespace Tavirel
