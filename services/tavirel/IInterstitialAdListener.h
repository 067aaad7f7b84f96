#pragma once
// The interstitial's events the game subscribes to; OnShow carries an AdLoadedEventArgs.
#include "services/tavirel/AdEvent.h"

namespace Tavirel {

class IInterstitialAdListener {
 public:
  virtual ~IInterstitialAdListener() = default;
  virtual AdEvent& OnSuccess() = 0;
  virtual AdEvent& OnFailure() = 0;
  virtual AdEvent& OnShow() = 0;
  virtual AdEvent& OnClick() = 0;
  virtual AdEvent& OnDismiss() = 0;
};

}  // namespace Tavirel
