#pragma once
// The in-house ad client: initialises the ad library with the local placement
// table, makes the library's ad objects once (a banner view and an
// interstitial), offers the load, query and show operations and relays the
// library's callbacks through its listener proxies.
//
// Threads: the banner calls go straight from the main thread; the loads are
// handed to the library's UI thread without waiting; the loaded queries, the
// two show calls and the clean-up are handed over and the main thread waits,
// without a time-out, until that work has signalled (it signals in every case).
// The work on the UI thread never waits for the main thread. The creation and
// the mediation report finish on other threads, so their flags are atomic, and
// the ad objects the UI thread makes are published atomically to the main thread.
//
// Readiness: a routine on the host waits up to 3 s for a pending configuration
// update (0 s without one), then asks for the ad objects itself, and runs the
// callback once both the creation and the mediation report are done, at the
// latest 3 s later, when it forces both flags. The callback runs only once,
// whatever finishes after a forced start.
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "services/platform/IAdLibrary.h"
#include "services/platform/PlatformAccount.h"
#include "services/tavirel/BannerAdListener.h"
#include "services/tavirel/ConfigCenterUpdateListener.h"
#include "services/tavirel/ITavirelClient.h"
#include "services/tavirel/InterstitialAdListener.h"
#include "services/tavirel/ManualResetEvent.h"
#include "services/tavirel/MediationInitializeListener.h"
#include "services/tavirel/RewardVideoAdListener.h"

namespace Tavirel {

class TavirelClient : public ITavirelClient {
 public:
  static constexpr bool USEBANNER = true;
  static constexpr bool USEINTER = true;
  static constexpr bool USENATIVE = false;

  TavirelClient(std::shared_ptr<Korvane::Quelt::IAdLibrary> library, Korvane::Quelt::PlatformAccount account);
  ~TavirelClient() override;

  void initialize(engine::Component* host, std::function<void()> initializeCallback) override;
  void ShowBanner(int placeid, BannerPosition pos) override;
  void SetBannerVisibility(bool show) override;
  void ForceUpdateBannerPosition(BannerPosition pos) override;
  void LoadInterstitial() override;
  bool IsInterstitialLoaded(int placeid) override;
  bool ShowInterstitial(int placeid) override;
  void LoadRewardVideo() override;
  bool IsRewardLoaded() override;
  bool ShowRewardAd() override;
  void CleanUp() override;

  // The placement table handed to the library.
  std::string getLocalConfig() const;

  bool adCreating() const { return adCreating_.load(); }
  bool adCreatingFinished() const { return adCreatingFinished_.load(); }
  bool mediationFinished() const { return mediationFinished_.load(); }
  bool isInitialed() const { return isInitialed_; }

 private:
  void initialTavirel();
  // At most once, from the main thread or the config centre's callback thread.
  void initialAdManager();
  void RunInitializeCallback();
  // Hands the work to the UI thread and waits until it has signalled; false when it stored no result.
  bool Blocking(std::function<bool()> work);
  static engine::Routine initializeProcessWaiting(TavirelClient* self, std::weak_ptr<int> alive, float timeout);

  std::shared_ptr<Korvane::Quelt::IAdLibrary> admanager_;
  Korvane::Quelt::PlatformAccount account_;
  std::atomic<bool> adCreating_{false};
  std::atomic<bool> adCreatingFinished_{false};
  std::atomic<bool> mediationFinished_{false};
  std::function<void()> initializeCallback_;
  std::atomic<Korvane::Quelt::IAdLibrary::BannerView*> adview_{nullptr};
  std::atomic<Korvane::Quelt::IAdLibrary::InterstitialAd*> interad_{nullptr};
  bool isInitialed_ = false;
  bool cleanedUp_ = false;
  BannerSize preferedBannerSize_ = BannerSize::Banner_Adaptive;
  ManualResetEvent _mre{true};

  std::unique_ptr<InterstitialAdListener> interProxy_;
  std::unique_ptr<BannerAdListener> bannerProxy_;
  std::unique_ptr<RewardVideoAdListener> rewardProxy_;
  std::unique_ptr<ConfigCenterUpdateListener> configProxy_;
  std::unique_ptr<MediationInitializeListener> mediationProxy_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Tavirel
