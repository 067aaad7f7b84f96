#pragma once
// The in-house ad client as the game's ad service holds it: the listener
// objects whose events it subscribes to (made by initialize), the host that
// runs the client's routines, and the operations the game calls. The client's
// orientation, banner-size queries, routine-style variants and native ads have
// no caller in the game and are not part of it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "services/tavirel/IBannerAdListener.h"
#include "services/tavirel/IInterstitialAdListener.h"
#include "services/tavirel/IRewardVideoAdListener.h"

namespace Tavirel {

enum class BannerPosition { Top = 1, Bottom = 2 };
enum class BannerSize {
  Banner_Smart = 1,
  Banner_Height_50 = 2,
  Banner_Height_90 = 3,
  Banner_320_50 = 4,
  Banner_768_90 = 5,
  Banner_Adaptive = 6
};

class ITavirelClient {
 public:
  virtual ~ITavirelClient() = default;

  IBannerAdListener* bannerListener = nullptr;
  IInterstitialAdListener* interadListener = nullptr;
  IRewardVideoAdListener* rewardListener = nullptr;
  engine::WeakRef<engine::Component> monoBehaviourRef;

  // Starts the library; initializeCallback runs once on the main thread when the client is ready.
  virtual void initialize(engine::Component* host, std::function<void()> initializeCallback) = 0;
  virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
  virtual void SetBannerVisibility(bool show) = 0;
  virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialLoaded(int placeid) = 0;
  virtual bool ShowInterstitial(int placeid) = 0;
  virtual void LoadRewardVideo() = 0;
  virtual bool IsRewardLoaded() = 0;
  virtual bool ShowRewardAd() = 0;
  virtual void CleanUp() = 0;
};

}  // namespace Tavirel
