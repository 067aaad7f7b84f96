#pragma once
// The banner's listener proxy: the library calls its lower-case callbacks on
// its own thread; each writes its diagnostic line and raises the event.
#include "services/platform/IAdLibrary.h"
#include "services/tavirel/IBannerAdListener.h"

namespace Tavirel {

class BannerAdListener : public IBannerAdListener, public Korvane::Quelt::IAdLibrary::BannerListener {
 public:
  using AdObject = Korvane::Quelt::IAdLibrary::AdObject;

  AdEvent& OnSuccess() override { return onSuccess_; }
  AdEvent& OnFailure() override { return onFailure_; }
  AdEvent& OnClick() override { return onClick_; }

  void onSuccess(AdObject ad) override;
  void onFailure(AdObject ad) override;
  void onClick(AdObject ad) override;

 private:
  AdEvent onSuccess_, onFailure_, onClick_;
};

}  // namespace Tavirel
