#pragma once
// The advertising and remote-configuration library as the in-house ad client
// calls it: the main object (initialise, the config centre, the pending-update
// check), the ad manager (test devices, banner size, the mediation listener,
// the life-cycle calls, rewarded videos and interstitial shows), the banner
// view and interstitial objects, and the platform's UI thread. The listener
// interfaces are what the library calls back, on threads of its own; ad
// objects reach the listeners as opaque handles.
#include <functional>
#include <string>

namespace Korvane::Quelt {

class IAdLibrary {
 public:
  using AdObject = const void*;

  class BannerListener {
   public:
    virtual ~BannerListener() = default;
    virtual void onSuccess(AdObject ad) = 0;
    virtual void onFailure(AdObject ad) = 0;
    virtual void onClick(AdObject ad) = 0;
  };
  class InterstitialListener {
   public:
    virtual ~InterstitialListener() = default;
    virtual void onSuccess(AdObject ad) = 0;
    virtual void onFailure(AdObject ad) = 0;
    virtual void onShow(AdObject ad, const std::string& source, const std::string& id) = 0;
    virtual void onClick(AdObject ad) = 0;
    virtual void onDismiss(AdObject ad) = 0;
  };
  class RewardListener {
   public:
    virtual ~RewardListener() = default;
    virtual void onSuccess(AdObject ad) = 0;
    virtual void onFailure(AdObject ad) = 0;
    virtual void onShow(AdObject ad, const std::string& source, const std::string& id) = 0;
    virtual void onFinishWithReward(AdObject ad) = 0;
    virtual void onClick(AdObject ad) = 0;
    virtual void onDismiss(AdObject ad) = 0;
  };
  class ConfigCenterListener {
   public:
    virtual ~ConfigCenterListener() = default;
    virtual void onConfigCenterUpdated() = 0;
  };
  class MediationListener {
   public:
    virtual ~MediationListener() = default;
    virtual void onMediationInitialized() = 0;
  };

  // Called from the main thread.
  class BannerView {
   public:
    virtual ~BannerView() = default;
    virtual void setPosition(int position) = 0;
    virtual void load(BannerListener* listener) = 0;
    virtual void setVisibility(bool show) = 0;
    virtual void destroy() = 0;
  };
  // Called from the UI thread.
  class InterstitialAd {
   public:
    virtual ~InterstitialAd() = default;
    virtual void load(InterstitialListener* listener) = 0;
    virtual bool isLoaded() = 0;
  };

  virtual ~IAdLibrary() = default;

  // The main object.
  virtual void initialize(const std::string& developerDomain, const std::string& placementTable) = 0;
  virtual void setOnConfigCenterUpdateListener(ConfigCenterListener* listener) = 0;
  // Whether a configuration update is pending.
  virtual bool checkConfigUD() = 0;

  // The ad manager.
  virtual void addTestDevices(const std::string& id) = 0;
  virtual void setAttributionReporting(bool on) = 0;
  virtual void setPreferedBannerSize(int size) = 0;
  // Hands the library a new app-analytics reporter.
  virtual void setAnalyticsReporter() = 0;
  virtual void setMediationInitializeListener(MediationListener* listener) = 0;
  virtual void onCreate() = 0;
  virtual void onStart() = 0;
  virtual void onResume() = 0;
  virtual void onPause() = 0;
  virtual void onStop() = 0;
  virtual void onDestroy() = 0;
  // The library keeps the objects; they live as long as it does.
  virtual InterstitialAd* getInterstitialAd(const std::string& name) = 0;
  virtual BannerView* newBannerView(const std::string& name, int kind) = 0;
  virtual bool showInterAd(const std::string& name, int placeid) = 0;
  virtual void loadRewardAd(RewardListener* listener) = 0;
  virtual bool isRewardAdLoaded() = 0;
  virtual bool showReward() = 0;

  // Runs the work on the platform's UI thread, after what was handed over before.
  virtual void runOnUiThread(std::function<void()> work) = 0;
};

}  // namespace Korvane::Quelt
