/*
 * Turns each reward-ad callback of the library into an event of this proxy; the ad object is
 * dropped, so handlers learn only which callback came.
 */
#include "services/tavirel/RewardVideoAdListener.h"

#include "engine/core/Log.h"

namespace Tavirel {

void RewardVideoAdListener::onSuccess(AdObject) {
  engine::Log::info("reward ad loaded");
  onSuccess_.Raise(this, AdEventArgs{});
}

void RewardVideoAdListener::onFailure(AdObject) {
  engine::Log::info("reward ad failed to load");
  onFailure_.Raise(this, AdEventArgs{});
}

// Unlike the other callbacks, this one passes data on: source and id travel in AdLoadedEventArgs.
void RewardVideoAdListener::onShow(AdObject, const std::string& source, const std::string& id) {
  AdLoadedEventArgs args;
  args.Source = source;
  args.Id = id;
  onShow_.Raise(this, args);
}

void RewardVideoAdListener::onFinishWithReward(AdObject) { onFinishWithReward_.Raise(this, AdEventArgs{}); }

void RewardVideoAdListener::onClick(AdObject) { onClick_.Raise(this, AdEventArgs{}); }

void RewardVideoAdListener::onDismiss(AdObject) { onDismiss_.Raise(this, AdEventArgs{}); }

}  // namespace Tavirel
