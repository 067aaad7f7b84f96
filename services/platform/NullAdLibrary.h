#pragma once
// The ad library switched off: every call is journaled and answered at once on
// the calling thread; the mediation network reports as soon as it is asked,
// nothing ever loads and nothing shows.
#include <memory>

#include "services/platform/IAdLibrary.h"
#include "services/platform/PlatformJournal.h"

namespace Korvane::Quelt {

class NullAdLibrary : public IAdLibrary {
 public:
  explicit NullAdLibrary(std::shared_ptr<PlatformJournal> journal);
  ~NullAdLibrary() override;

  void initialize(const std::string& developerDomain, const std::string& placementTable) override;
  void setOnConfigCenterUpdateListener(ConfigCenterListener* listener) override;
  bool checkConfigUD() override;
  void addTestDevices(const std::string& id) override;
  void setAttributionReporting(bool on) override;
  void setPreferedBannerSize(int size) override;
  void setAnalyticsReporter() override;
  void setMediationInitializeListener(MediationListener* listener) override;
  void onCreate() override;
  void onStart() override;
  void onResume() override;
  void onPause() override;
  void onStop() override;
  void onDestroy() override;
  InterstitialAd* getInterstitialAd(const std::string& name) override;
  BannerView* newBannerView(const std::string& name, int kind) override;
  bool showInterAd(const std::string& name, int placeid) override;
  void loadRewardAd(RewardListener* listener) override;
  bool isRewardAdLoaded() override;
  bool showReward() override;
  void runOnUiThread(std::function<void()> work) override;

 private:
  class Banner;
  class Interstitial;
  void Record(const std::string& operation, PlatformJournal::Json result = nullptr);

  std::shared_ptr<PlatformJournal> journal_;
  std::unique_ptr<Banner> banner_;
  std::unique_ptr<Interstitial> interstitial_;
};

}  // namespace Korvane::Quelt
