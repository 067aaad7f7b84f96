#pragma once
// The game's ad service: owns the in-house ad client, publishes itself once
// that client is ready, and offers the game a banner at the bottom (asked for
// once a run: by a timer 3 s after readiness or by the settings dialog,
// whichever comes first), interstitials at the occasions the strategy allows,
// and rewarded videos whose pay-out reaches the game through ActionManager on
// the main thread. The ad client's events become analytics events.
//
// The banner's 3 s timer is a routine of this component, so that the
// delayed-callback service's StopAll at every deal cannot cancel it. The time
// of the last interstitial is stored under "last_Show_Interstital_Time_Key" in
// the en-US general form; the interstitial strategy reads it (ADShowStrategy).
// With the ad library switched off (Null) nothing is loaded and nothing shows,
// as on a platform without ads.
#include <atomic>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/locale/DateTime.h"
#include "game/core/ADShowStrategy.h"
#include "game/table/IADClient.h"
#include "services/tavirel/ITavirelClient.h"

namespace Korvane::Quelt {

class ADClient : public engine::Component, public IADClient {
 public:
  // The published service; null until the ad client has initialised.
  static ADClient* Instance;
  // Written on the main thread, read also on the library's threads (the video's analytics).
  static std::atomic<RewardType> rewardType_;
  static FullADType fullADType_;
  // Banner height in pixels; 0 until worked out.
  static float bannerHeight;
  static constexpr const char* lastShowInterstitalTimeKey = ADShowStrategy::lastShowInterstitalTimeKey;

  std::unique_ptr<Tavirel::ITavirelClient> configclient;
  bool didShowBannerAd = false;

  // IADClient: what the table and the dialogs reach.
  RewardType rewardType() const override { return rewardType_.load(); }
  void SetRewardType(RewardType type) override { rewardType_.store(type); }
  FullADType fullADType() const override { return fullADType_; }
  void SetFullADType(FullADType type) override { fullADType_ = type; }
  bool HasInstance() const override { return Instance == this; }
  void TryShowBannerAd() override;
  void SetBannerADVisibility(bool show) override;
  float UIBannerAdHeight() const override;
  void TryShowInterstitalAD() override;
  bool RewardVideoReady() const override { return IsRewardADReady(); }
  void TryShowRewardVideo() override;

  engine::DateTime LastShowInterstitalTime() const { return ADShowStrategy::LastShowInterstitalTime(); }
  void LastShowInterstitalTime(const engine::DateTime& value) { ADShowStrategy::LastShowInterstitalTime(value); }
  float GetBannerHeight() const;
  bool IsInterstitialADLoaded() const;
  bool IsRewardADReady() const;

  // The statics as a new run starts them.
  static void Reset();

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onFocus(bool focused) override;
  void onDestroy() override;

 private:
  void AfterInitialize();
  void InitRewardVideoAD();
  void ADLogEvent();
  // Library thread: hands the pay-out to the main thread.
  void ADReward();
  bool AdsAvailable() const;

  static engine::Routine BannerTimer(engine::WeakRef<ADClient> self);
  static engine::Routine ShowInterstitialNextFrame(engine::WeakRef<ADClient> self);
  static engine::Routine ReanchorBanner(engine::WeakRef<ADClient> self);
};

}  // namespace Korvane::Quelt
