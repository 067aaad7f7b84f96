#pragma once
// The interstitial's listener proxy: the library calls its lower-case
// callbacks on its own thread; each writes its diagnostic line and raises the event.
#include "services/platform/IAdLibrary.h"
#include "services/tavirel/IInterstitialAdListener.h"

namespace Tavirel {

class InterstitialAdListener : public IInterstitialAdListener, public Korvane::Quelt::IAdLibrary::InterstitialListener {
 public:
  using AdObject = Korvane::Quelt::IAdLibrary::AdObject;

  AdEvent& OnSuccess() override { return onSuccess_; }
  AdEvent& OnFailure() override { return onFailure_; }
  AdEvent& OnShow() override { return onShow_; }
  AdEvent& OnClick() override { return onClick_; }
  AdEvent& OnDismiss() override { return onDismiss_; }

  void onSuccess(AdObject ad) override;
  void onFailure(AdObject ad) override;
  void onShow(AdObject ad, const std::string& source, const std::string& id) override;
  void onClick(AdObject ad) override;
  void onDismiss(AdObject ad) override;

 private:
  AdEvent onSuccess_, onFailure_, onShow_, onClick_, onDismiss_;
};

}  // namespace Tavirel
