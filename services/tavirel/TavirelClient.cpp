/*
 * Drives the ad library from start-up to clean-up. initialize configures the library and its
 * listeners, then leaves a routine to poll two flags: creation finished and mediation reported.
 * The ad objects are requested by the configuration callback or by the routine's time-out,
 * whichever comes first. Later operations depend on what that creation left behind: the banner and
 * interstitial calls test their pointers, the reward calls test the creation flag, and calls that
 * need an answer go through Blocking.
 */
#include "services/tavirel/TavirelClient.h"

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Tavirel {
namespace {

using Json = nlohmann::ordered_json;
using Korvane::Quelt::PlatformAccount;

constexpr float kConfigUpdateWait = 3.f;
constexpr float kCreationWait = 3.f;

// The insertion-ordered JSON type keeps "type" ahead of "ad" in the dumped text.
Json Priority(Json ads) { return Json{{"type", "priority"}, {"ad", std::move(ads)}}; }

Json PlacementTable(const PlatformAccount& a, bool shortened) {
  auto id = [shortened](const std::string& v) { return shortened ? PlatformAccount::Shorten(v) : v; };
  Json table;
  table["ad"]["banner"] = Priority(Json::array({{{"type", a.mediationTag}, {"id", id(a.mediationUnits.banner)}, {"valid", 30}}}));
  table["ad"]["inter"] = Priority(Json::array({{{"type", a.mediationTag}, {"id", id(a.mediationUnits.interstitial)}}}));
  // Two sources are listed for rewarded ads, the mediation unit ahead of the network's own; banner
  // and interstitial have the mediation unit alone.
  table["ad"]["_rewarded"] = Priority(Json::array({{{"type", a.mediationTag}, {"id", id(a.mediationUnits.rewarded)}},
                                                  {{"type", a.networkTag}, {"id", id(a.networkUnits.rewarded)}}}));
  return table;
}

}  // namespace

TavirelClient::TavirelClient(std::shared_ptr<Korvane::Quelt::IAdLibrary> library, PlatformAccount account)
    : admanager_(std::move(library)), account_(std::move(account)) {}

// The library must not call into listeners that are about to go.
TavirelClient::~TavirelClient() {
  // Members are destroyed after this body, so the proxies still exist while the blocking clean-up
  // runs.
  if (isInitialed_ && !cleanedUp_) CleanUp();
}

// ---------------------------------------------------------------------------
// Initialisation

void TavirelClient::initialize(engine::Component* host, std::function<void()> initializeCallback) {
  if (host) monoBehaviourRef = host->weak();
  initializeCallback_ = std::move(initializeCallback);
  isInitialed_ = true;
  // The library has to be initialised before it is asked about a pending update; the answer picks
  // the routine's first wait, 3 s or 0 s.
  const bool pending = [this] {
    initialTavirel();
    return admanager_->checkConfigUD();
  }();
  // Without a live host no routine can run, so the creation is requested at once and the callback
  // runs without waiting for either flag.
  if (engine::Component* h = monoBehaviourRef.get(); h && !h->isDestroyed()) {
    h->startRoutine(initializeProcessWaiting(this, life_, pending ? kConfigUpdateWait : 0.f));
  } else {
    initialAdManager();
    RunInitializeCallback();
  }
}

void TavirelClient::initialTavirel() {
#ifndef NDEBUG
  // Test devices see test ads; a release build registers none.
  for (const auto& id : account_.testDevices) admanager_->addTestDevices(id);
#endif
  admanager_->setAttributionReporting(true);
  admanager_->initialize(account_.developerDomain, getLocalConfig());

  interProxy_ = std::make_unique<InterstitialAdListener>();
  bannerProxy_ = std::make_unique<BannerAdListener>();
  rewardProxy_ = std::make_unique<RewardVideoAdListener>();
  // Borrowed pointers: the unique_ptr members keep ownership, so these are valid no longer than
  // the client.
  interadListener = interProxy_.get();
  bannerListener = bannerProxy_.get();
  rewardListener = rewardProxy_.get();

  configProxy_ = std::make_unique<ConfigCenterUpdateListener>();
  configProxy_->OnConfigCenterUpdated().add([this](const void*, const AdEventArgs&) {
    engine::Log::info("call initial Admanager in callback");
    initialAdManager();
  });
  admanager_->setOnConfigCenterUpdateListener(configProxy_.get());
}

std::string TavirelClient::getLocalConfig() const {
  // The log gets shortened ids, while the returned table carries them in full.
  engine::Log::info("local placement table: " + PlacementTable(account_, true).dump());
  return PlacementTable(account_, false).dump();
}

void TavirelClient::initialAdManager() {
  engine::Log::info("Enter initialAdManager");
  // exchange returns the old value, so of the configuration callback and the time-out, the first
  // sees false and goes on, and the other returns here. The flag is not cleared again.
  if (adCreating_.exchange(true)) return;
  admanager_->setPreferedBannerSize(static_cast<int>(preferedBannerSize_));
  admanager_->setAnalyticsReporter();
  mediationProxy_ = std::make_unique<MediationInitializeListener>();
  mediationProxy_->OnMediationInitialized().add([this](const void*, const AdEventArgs&) {
    engine::Log::info("mediation initialized: the ad objects may load");
    mediationFinished_ = true;
  });
  admanager_->runOnUiThread([this] {
    try {
      // Registered ahead of onCreate, so that a report raised during start-up already has its
      // listener.
      admanager_->setMediationInitializeListener(mediationProxy_.get());
      admanager_->onCreate();
      if (USEINTER) interad_ = admanager_->getInterstitialAd("inter");
      if (USEBANNER) adview_ = admanager_->newBannerView("banner", 2);
      admanager_->onStart();
      admanager_->onResume();
    } catch (const std::exception& e) {
      engine::Log::error(std::string("the ad objects could not be made: ") + e.what());
    }
    // Set after a caught failure too: it means that creation is over, not that it succeeded, so
    // adview_ and interad_ may still be null.
    adCreatingFinished_ = true;
  });
}

void TavirelClient::RunInitializeCallback() {
  // Emptied before the call, so a second run finds nothing to call.
  auto callback = std::exchange(initializeCallback_, nullptr);
  if (callback) callback();
}

// Static, with a weak pointer to life_, because the client may be destroyed while the routine is
// suspended; self may be touched only after alive has been checked.
engine::Routine TavirelClient::initializeProcessWaiting(TavirelClient* self, std::weak_ptr<int> alive, float timeout) {
  float elapsed = 0.f;
  // With a pending update the creation is requested after 3 s and the start forced after 6 s;
  // without one, after 0 s and 3 s.
  const float finalTimeout = timeout + kCreationWait;
  bool timedOut = false;
  for (;;) {
    if (alive.expired()) co_return;
    if (self->adCreatingFinished_ && self->mediationFinished_) {
      self->RunInitializeCallback();
      co_return;
    }
    co_yield engine::Wait::frame();
    if (alive.expired()) co_return;
    elapsed += engine::Engine::current().time().deltaTime();
    if (!timedOut && elapsed > timeout) {
      timedOut = true;
      engine::Log::info("timeout for wait config update");
      self->initialAdManager();
    }
    if (elapsed > finalTimeout) {
      engine::Log::info("final timeout for wait initialAdManager");
      // Forcing this flag also opens the reward calls, which test nothing else.
      self->adCreatingFinished_ = true;
      self->mediationFinished_ = true;
      self->RunInitializeCallback();
      co_return;
    }
  }
}

// ---------------------------------------------------------------------------
// Operations

bool TavirelClient::Blocking(std::function<bool()> work) {
  // The reset must come before the hand-over: done later, it could wipe out the signal of work
  // that had already finished, and the wait would not end. One event serves all calls, so they
  // must not overlap.
  _mre.Reset();
  // Stays empty when the work throws, which is how a failed call comes to return false.
  auto result = std::make_shared<std::optional<bool>>();
  admanager_->runOnUiThread([this, result, work = std::move(work)] {
    try {
      *result = work();
    } catch (const std::exception& e) {
      engine::Log::error(std::string("ad library call failed: ") + e.what());
    }
    _mre.Set();
  });
  // Must not be reached on the UI thread, which would then be waiting for work queued to itself.
  _mre.WaitOne();
  return result->value_or(false);
}

void TavirelClient::ShowBanner(int, BannerPosition pos) {
  if (auto* view = adview_.load()) {
    view->setPosition(static_cast<int>(pos));
    view->load(bannerProxy_.get());
  }
}

void TavirelClient::SetBannerVisibility(bool show) {
  if (auto* view = adview_.load()) view->setVisibility(show);
}

void TavirelClient::ForceUpdateBannerPosition(BannerPosition pos) {
  if (auto* view = adview_.load()) view->setPosition(static_cast<int>(pos));
}

void TavirelClient::LoadInterstitial() {
  admanager_->runOnUiThread([this] {
    // The pointer is read when the work runs, not when it is queued, so a load requested before
    // the creation ends can still find the ad.
    if (auto* inter = interad_.load()) inter->load(interProxy_.get());
  });
}

bool TavirelClient::IsInterstitialLoaded(int) {
  auto* inter = interad_.load();
  if (!inter) {
    engine::Log::info("initial error");
    return false;
  }
  return Blocking([inter] { return inter->isLoaded(); });
}

bool TavirelClient::ShowInterstitial(int placeid) {
  // The pointer serves only as a readiness check here; the library finds the ad by the name
  // "inter", the one used at creation.
  if (!interad_.load()) {
    engine::Log::info("initial error");
    return false;
  }
  return Blocking([this, placeid] { return admanager_->showInterAd("inter", placeid); });
}

void TavirelClient::LoadRewardVideo() {
  if (!adCreatingFinished_) return;
  admanager_->runOnUiThread([this] { admanager_->loadRewardAd(rewardProxy_.get()); });
}

bool TavirelClient::IsRewardLoaded() {
  if (!adCreatingFinished_) return false;
  return Blocking([this] { return admanager_->isRewardAdLoaded(); });
}

bool TavirelClient::ShowRewardAd() {
  if (!adCreatingFinished_) return false;
  return Blocking([this] { return admanager_->showReward(); });
}

void TavirelClient::CleanUp() {
  // Keeps the destructor from cleaning up a second time.
  cleanedUp_ = true;
  if (auto* view = adview_.load()) view->destroy();
  Blocking([this] {
    // Mirrors onCreate, onStart and onResume in reverse, and waits until the library has finished.
    admanager_->onPause();
    admanager_->onStop();
    admanager_->onDestroy();
    return true;
  });
}

}  // namespace Tavirel
