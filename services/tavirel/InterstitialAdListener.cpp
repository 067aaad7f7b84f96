/*
 * Turns library callbacks into events sent by this proxy; apart from onShow they carry empty
 * arguments.
 */
#include "services/tavirel/InterstitialAdListener.h"

#include "engine/core/Log.h"

namespace Tavirel {

void InterstitialAdListener::onSuccess(AdObject) {
  engine::Log::info("inter ad loaded");
  onSuccess_.Raise(this, AdEventArgs{});
}

void InterstitialAdListener::onFailure(AdObject) {
  engine::Log::info("inter ad failed to load");
  onFailure_.Raise(this, AdEventArgs{});
}

void InterstitialAdListener::onShow(AdObject, const std::string& source, const std::string& id) {
  // Lives only until Raise returns, so a handler that needs the source or id later must copy them.
  AdLoadedEventArgs args;
  args.Source = source;
  args.Id = id;
  onShow_.Raise(this, args);
}

void InterstitialAdListener::onClick(AdObject) { onClick_.Raise(this, AdEventArgs{}); }

void InterstitialAdListener::onDismiss(AdObject) { onDismiss_.Raise(this, AdEventArgs{}); }

}  // namespace Tavirel
