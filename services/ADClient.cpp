/*
 * Runs the ad client along the component's life: onCreate takes the table's link, the first frame
 * builds and initialises the client, and AfterInitialize publishes Instance, adds the event
 * handlers and starts the loading. The link is reachable before the client exists, so the public
 * calls have to cope with a null configclient. Delayed work sits in static routines that hold a
 * weak reference and look the component up again after the wait. A finished video goes from the
 * listener's event through ADReward to ActionManager on the main thread.
 */
#include "services/ADClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "framework/widgets/CanvasSize.h"
#include "game/core/ActionManager.h"
#include "game/core/GameLinks.h"
#include "game/table/TableLinks.h"
#include "services/platform/Platform.h"
#include "services/tavirel/AdHandler.h"
#include "services/tavirel/TavirelClient.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { ADClient::Reset(); });

constexpr float kBannerDelay = 3.f;
constexpr float kReanchorDelay = 0.25f;
constexpr float kBannerDp = 50.f;
// Canvas height assumed while CanvasSize::Height is still negative.
constexpr float kReferenceHeight = 1920.f;
}  // namespace

ADClient* ADClient::Instance = nullptr;
std::atomic<RewardType> ADClient::rewardType_{RewardType::Default};
FullADType ADClient::fullADType_ = FullADType::ChangeGame;
float ADClient::bannerHeight = 0.f;

void ADClient::Reset() {
  Instance = nullptr;
  rewardType_ = RewardType::Default;
  fullADType_ = FullADType::ChangeGame;
  bannerHeight = 0.f;
}

// ---------------------------------------------------------------------------
// Life

void ADClient::onCreate() { TableLinks::Set(static_cast<IADClient*>(this)); }

void ADClient::onFirstFrame() {
  Platform* platform = Platform::Instance();
  if (!platform) {
    engine::Log::warning("no platform services: the ad service stays off");
    return;
  }
  // Assigned before initialize is called, because AfterInitialize uses configclient without a null
  // test.
  configclient = std::make_unique<Tavirel::TavirelClient>(platform->adLibrary(), platform->account());
  configclient->initialize(this, [this] { AfterInitialize(); });
}

void ADClient::onDestroy() {
  if (configclient) configclient->CleanUp();
  configclient.reset();
  if (Instance == this) Instance = nullptr;
  if (&TableLinks::adClient() == static_cast<IADClient*>(this)) TableLinks::Set(static_cast<IADClient*>(nullptr));
}

// Runs once, on the main thread, when the ad client is ready.
void ADClient::AfterInitialize() {
  // From here on HasInstance answers true.
  Instance = this;
  InitRewardVideoAD();
  configclient->LoadInterstitial();
  startRoutine(BannerTimer(weakAs(this)));
  // Becoming ready counts as a show: the stored time moves to now, so the strategy does not
  // measure from an interstitial of an earlier run.
  LastShowInterstitalTime(engine::DateTime::fromTimePoint(engine().time().now()));
  ADLogEvent();
}

void ADClient::InitRewardVideoAD() {
  // Added before the load, so the first video already finds its handler. It captures this bare and
  // so depends on onDestroy taking the client down with the component.
  configclient->rewardListener->OnFinishWithReward().add([this](const void*, const Tavirel::AdEventArgs&) { ADReward(); });
  configclient->LoadRewardVideo();
}

// These handlers run on the thread the event arrives on: they only log or send analytics.
void ADClient::ADLogEvent() {
  // The handlers added below capture nothing, so they touch no state of this component from the
  // thread they run on.
  auto& banner = *configclient->bannerListener;
  auto& inter = *configclient->interadListener;
  auto& reward = *configclient->rewardListener;
  banner.OnSuccess().add([](const void*, const Tavirel::AdEventArgs&) {
    engine::Log::error("BannerSuccuss!!!!!!!!!!!!!!!!!");
  });
  banner.OnClick().add([](const void*, const Tavirel::AdEventArgs&) {
    engine::Log::error("BannerClickLog!!!!!!!!!!!!!!!!!");
    GameLinks::flurryManager().LogBannerClick(true);
  });
  inter.OnClick().add([](const void*, const Tavirel::AdEventArgs&) {
    engine::Log::error("InterADClickLog!!!!!!!!!!!!!!!!!");
  });
  reward.OnSuccess().add([](const void*, const Tavirel::AdEventArgs&) {
    GameLinks::flurryManager().LogRewardADLoadedSucceed(true);
  });
  reward.OnFailure().add([](const void*, const Tavirel::AdEventArgs&) {
    GameLinks::flurryManager().LogRewardADLoadedFailed(true);
  });
  reward.OnClick().add([](const void*, const Tavirel::AdEventArgs&) {
    engine::Log::error("RewardADClick!!!!!!!!!!!!!!!!!");
  });
  // Does nothing; the pay-out belongs to the handler that InitRewardVideoAD added.
  reward.OnFinishWithReward().add([](const void*, const Tavirel::AdEventArgs&) {});
  reward.OnShow().add([](const void*, const Tavirel::AdEventArgs&) { GameLinks::flurryManager().LogRewardADPlay(true); });
}

void ADClient::ADReward() {
  // The lambda captures nothing, so the queued pay-out does not need this component to be alive.
  Tavirel::AdHandler::ExecuteOnMainThread([] { ActionManager::VideoADReward(); });
}

bool ADClient::AdsAvailable() const {
  Platform* platform = Platform::Instance();
  // Includes the null test of configclient, which is why IsInterstitialADLoaded and
  // IsRewardADReady may use the pointer directly once this holds.
  return configclient && platform && platform->AdsAvailable();
}

// ---------------------------------------------------------------------------
// Banner

engine::Routine ADClient::BannerTimer(engine::WeakRef<ADClient> self) {
  co_yield engine::Wait::seconds(kBannerDelay);
  if (ADClient* c = self.get()) c->TryShowBannerAd();
}

void ADClient::TryShowBannerAd() {
  // A call before the client exists leaves the flag unset, so a later one can still show the
  // banner. The first call that finds a client uses up the single request, whatever comes of it.
  if (didShowBannerAd || !configclient) return;
  didShowBannerAd = true;
  configclient->ShowBanner(0, Tavirel::BannerPosition::Bottom);
}

void ADClient::SetBannerADVisibility(bool show) {
  if (configclient) configclient->SetBannerVisibility(show);
}

void ADClient::onFocus(bool focused) {
  // Each return of the focus starts its own routine, which puts the banner back at the bottom a
  // quarter of a second later.
  if (focused && configclient) startRoutine(ReanchorBanner(weakAs(this)));
}

engine::Routine ADClient::ReanchorBanner(engine::WeakRef<ADClient> self) {
  co_yield engine::Wait::seconds(kReanchorDelay);
  if (ADClient* c = self.get(); c && c->configclient)
    c->configclient->ForceUpdateBannerPosition(Tavirel::BannerPosition::Bottom);
}

// 50 density-independent pixels, worked out once; a density of 0 leaves it 0.
float ADClient::GetBannerHeight() const {
  // 0 doubles as "not worked out yet": without a platform it stays 0 and the next call tries
  // again.
  if (bannerHeight == 0.f)
    if (Platform* platform = Platform::Instance()) bannerHeight = platform->config().DpToPixels(kBannerDp);
  return bannerHeight;
}

float ADClient::UIBannerAdHeight() const {
  const float canvasHeight = CanvasSize::Height < 0.f ? kReferenceHeight : CanvasSize::Height;
  const int screenHeight = engine().screenHeight();
  // Guards the division below.
  if (screenHeight <= 0) return 0.f;
  // Converts screen pixels to canvas units: a banner of 150 pixels on a screen 2400 high, with a
  // canvas of 1920, takes 1920 * 150 / 2400 = 120 units.
  return canvasHeight * GetBannerHeight() / static_cast<float>(screenHeight);
}

// ---------------------------------------------------------------------------
// Interstitials and rewarded videos

bool ADClient::IsInterstitialADLoaded() const { return AdsAvailable() && configclient->IsInterstitialLoaded(0); }

bool ADClient::IsRewardADReady() const { return AdsAvailable() && configclient->IsRewardLoaded(); }

// The show time and the analytics are recorded before the show, whether or not it then shows.
void ADClient::TryShowInterstitalAD() {
  if (!IsInterstitialADLoaded()) return;
  GameLinks::flurryManager().LogFullAdShow(true);
  LastShowInterstitalTime(engine::DateTime::fromTimePoint(engine().time().now()));
  startRoutine(ShowInterstitialNextFrame(weakAs(this)));
}

engine::Routine ADClient::ShowInterstitialNextFrame(engine::WeakRef<ADClient> self) {
  co_yield engine::Wait::frame();
  // Whether an ad is loaded was tested a frame earlier and is not asked again; only the component
  // and its client are.
  if (ADClient* c = self.get(); c && c->configclient) c->configclient->ShowInterstitial(0);
}

void ADClient::TryShowRewardVideo() {
  if (IsRewardADReady()) configclient->ShowRewardAd();
}

}  // namespace Korvane::Quelt
