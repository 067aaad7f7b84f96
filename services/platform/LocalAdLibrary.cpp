/*
 * Simulates ad loading, showing and callbacks with a small state per ad kind: a load sets it to
 * Loading, CompleteLoad to Loaded or back to Idle, Show to Showing, and PanelClosed to Idle again.
 * Loads become timers, Tick posts the due ones to the callback thread, and listeners are called
 * there. mutex_ guards the states, timers and listener pointers; it is not recursive, so methods
 * copy what they need in a short scope and record, post or call listeners outside it. Display
 * changes travel through PostToMain, since presenter_ belongs to the main thread.
 */
#include "services/platform/LocalAdLibrary.h"

#include <algorithm>
#include <limits>

#include "services/platform/PlatformAccount.h"

namespace Korvane::Quelt {
namespace {

using Json = PlatformJournal::Json;

// The placement table as the journal may keep it: every id shortened.
Json Shortened(Json j) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Only a string under the key "id" is shortened, at whatever depth it sits; other values are
      // walked and kept, so {"a":{"id":"x","n":3}} still has n as 3.
      if (it.key() == "id" && it.value().is_string())
        it.value() = PlatformAccount::Shorten(it.value().get<std::string>());
      else
        it.value() = Shortened(it.value());
    }
  } else if (j.is_array()) {
    for (auto& e : j) e = Shortened(e);
  }
  return j;
}

}  // namespace

// ---------------------------------------------------------------------------
// The ad objects

class LocalAdLibrary::Banner : public BannerView {
 public:
  explicit Banner(LocalAdLibrary& library) : library_(library) {}
  void setPosition(int position) override {
    {
      std::lock_guard lock(library_.mutex_);
      library_.bannerPosition_ = position;
    }
    library_.Record("banner.setPosition", {{"position", position}});
    // PostBannerState takes mutex_ itself, so the scope above has to end first; calling it under
    // the lock would lock the same mutex twice.
    library_.PostBannerState();
  }
  void load(BannerListener* listener) override {
    {
      std::lock_guard lock(library_.mutex_);
      library_.bannerListener_ = listener;
      // A destroyed banner comes back with its next load, because newBannerView keeps handing out
      // this same object.
      library_.bannerDestroyed_ = false;
    }
    library_.Record("banner.load");
    library_.StartLoad(AdKind::Banner);
  }
  void setVisibility(bool show) override {
    {
      std::lock_guard lock(library_.mutex_);
      library_.bannerVisible_ = show;
    }
    library_.Record("banner.setVisibility", {{"show", show}});
    library_.PostBannerState();
  }
  void destroy() override {
    {
      std::lock_guard lock(library_.mutex_);
      library_.bannerDestroyed_ = true;
      // With the state at Idle, a completion still on its timer is dropped by CompleteLoad, unless
      // another load has begun by then.
      library_.banner_ = State::Idle;
    }
    library_.Record("banner.destroy");
    library_.PostBannerState();
  }

 private:
  LocalAdLibrary& library_;
};

class LocalAdLibrary::Interstitial : public InterstitialAd {
 public:
  explicit Interstitial(LocalAdLibrary& library) : library_(library) {}
  void load(InterstitialListener* listener) override {
    {
      std::lock_guard lock(library_.mutex_);
      library_.interListener_ = listener;
    }
    library_.Record("inter.load");
    library_.StartLoad(AdKind::Interstitial);
  }
  bool isLoaded() override {
    // Loading and Showing both count as not loaded, so this turns false as soon as the ad is
    // shown.
    const bool loaded = library_.IsLoaded(AdKind::Interstitial);
    library_.Record("inter.isLoaded", Json::object(), loaded);
    return loaded;
  }

 private:
  LocalAdLibrary& library_;
};

// ---------------------------------------------------------------------------
// Life

LocalAdLibrary::LocalAdLibrary(const PlatformConfig& config, std::shared_ptr<PlatformJournal> journal,
                               MainThreadPost post)
    : config_(config), journal_(std::move(journal)), post_(std::move(post)) {}

// Work still queued on the threads finds no listener and does nothing.
LocalAdLibrary::~LocalAdLibrary() { Forget(); }

void LocalAdLibrary::Forget() {
  std::lock_guard lock(mutex_);
  // Stays true for good. StartLoad, Schedule, Show and CompleteLoad test it, so nothing can be
  // loaded or shown afterwards.
  destroyed_ = true;
  configListener_ = nullptr;
  mediationListener_ = nullptr;
  bannerListener_ = nullptr;
  interListener_ = nullptr;
  rewardListener_ = nullptr;
  timers_.clear();
  bannerDestroyed_ = true;
}

void LocalAdLibrary::Record(const std::string& operation, Json arguments, Json result) {
  journal_->Record("ads", operation, std::move(arguments), std::move(result));
}

// The caller must hold mutex_ for as long as it uses the reference.
LocalAdLibrary::State& LocalAdLibrary::StateOf(AdKind kind) {
  return kind == AdKind::Banner ? banner_ : kind == AdKind::Interstitial ? inter_ : reward_;
}

bool LocalAdLibrary::IsLoaded(AdKind kind) const {
  std::lock_guard lock(mutex_);
  const State s = kind == AdKind::Banner ? banner_ : kind == AdKind::Interstitial ? inter_ : reward_;
  return s == State::Loaded;
}

// ---------------------------------------------------------------------------
// Threads and time

void LocalAdLibrary::runOnUiThread(std::function<void()> work) { ui_.Post(std::move(work)); }

void LocalAdLibrary::OnCallbackThread(std::function<void()> work) {
  callbacks_.Post(std::move(work));
  // On the callback thread a wait would be for the very work that is waiting, so there the work is
  // only queued; the UI thread does not wait either. Other callers find the work done on return.
  if (!callbacks_.IsCurrent() && !ui_.IsCurrent()) callbacks_.WaitIdle();
}

void LocalAdLibrary::PostToMain(std::function<void()> work) {
  // The posted work may run after the library is gone; life_ dies with the library, and the work
  // is then skipped. The lock holds only that token, not the library, so this relies on the
  // library being destroyed on the thread that runs the posted work.
  std::weak_ptr<int> alive = life_;
  post_([alive, work = std::move(work)] {
    if (alive.lock()) work();
  });
}

void LocalAdLibrary::Schedule(float delay, std::function<void()> work) {
  std::lock_guard lock(mutex_);
  if (destroyed_) return;
  // The delay counts from the time of the last Tick, not from a clock: after Tick(10.0) a delay of
  // 1.5 gives due 11.5, and the first Tick at 11.5 or later runs it. The order number settles ties
  // between timers due at the same moment.
  timers_.push_back({now_ + delay, timerOrder_++, std::move(work)});
}

void LocalAdLibrary::WaitIdle() {
  ui_.WaitIdle();
  callbacks_.WaitIdle();
}

double LocalAdLibrary::NextTimer() const {
  std::lock_guard lock(mutex_);
  double next = std::numeric_limits<double>::infinity();
  for (const Timer& t : timers_) next = std::min(next, t.due);
  return next;
}

void LocalAdLibrary::Tick(double now) {
  // Must come before now_ moves on: loads still queued on the UI thread then set their timers
  // against the previous time and can fall due in this same call.
  WaitIdle();
  std::vector<Timer> due;
  {
    std::lock_guard lock(mutex_);
    now_ = now;
    // Timers still in the future move to the front; the rest, a timer due exactly now included,
    // form the tail that is taken out. Their work has to run outside the lock, because it takes
    // mutex_ again.
    auto split = std::stable_partition(timers_.begin(), timers_.end(), [now](const Timer& t) { return t.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
    timers_.erase(split, timers_.end());
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Timer& a, const Timer& b) { return a.due < b.due || (a.due == b.due && a.order < b.order); });
  // A timer set by this work, even with no delay, comes too late for the batch already taken and
  // waits for the next Tick.
  for (auto& t : due) callbacks_.Post(std::move(t.work));
  callbacks_.WaitIdle();
}

// ---------------------------------------------------------------------------
// Main object and ad manager

void LocalAdLibrary::initialize(const std::string& developerDomain, const std::string& placementTable) {
  // A malformed table parses to a discarded value instead of throwing, and Shortened passes that
  // through.
  Record("initialize", {{"developerDomain", PlatformAccount::Shorten(developerDomain)},
                        {"placementTable", Shortened(Json::parse(placementTable, nullptr, false))}});
}

void LocalAdLibrary::setOnConfigCenterUpdateListener(ConfigCenterListener* listener) {
  {
    std::lock_guard lock(mutex_);
    configListener_ = listener;
  }
  Record("setOnConfigCenterUpdateListener");
  // A negative delay means the update never arrives by itself. The timer looks the listener up
  // when it fires, so a listener replaced meanwhile is not called.
  if (!config_.manual && config_.configUpdatePending && config_.configUpdateDelay >= 0.f)
    Schedule(config_.configUpdateDelay, [this] { RaiseConfigUpdate(); });
}

bool LocalAdLibrary::checkConfigUD() {
  Record("checkConfigUD", Json::object(), config_.configUpdatePending);
  return config_.configUpdatePending;
}

void LocalAdLibrary::addTestDevices(const std::string& id) {
  Record("addTestDevices", {{"id", PlatformAccount::Shorten(id)}});
}

void LocalAdLibrary::setAttributionReporting(bool on) { Record("setAttributionReporting", {{"on", on}}); }
void LocalAdLibrary::setPreferedBannerSize(int size) { Record("setPreferedBannerSize", {{"size", size}}); }
void LocalAdLibrary::setAnalyticsReporter() { Record("setAnalyticsReporter"); }

void LocalAdLibrary::setMediationInitializeListener(MediationListener* listener) {
  {
    std::lock_guard lock(mutex_);
    mediationListener_ = listener;
  }
  Record("setMediationInitializeListener");
  if (!config_.manual && config_.mediationDelay >= 0.f)
    Schedule(config_.mediationDelay, [this] { RaiseMediationReady(); });
}

void LocalAdLibrary::onCreate() { Record("onCreate"); }
void LocalAdLibrary::onStart() { Record("onStart"); }
void LocalAdLibrary::onResume() { Record("onResume"); }
void LocalAdLibrary::onPause() { Record("onPause"); }
void LocalAdLibrary::onStop() { Record("onStop"); }

// After this no listener hears anything more: the client that handed them over is going.
void LocalAdLibrary::onDestroy() {
  Record("onDestroy");
  Forget();
  // Forget alone is not enough: an event may have copied its listener pointer just before. Waiting
  // lets that call finish, so the client can delete its listeners after this returns.
  callbacks_.WaitIdle();
  PostBannerState();
}

IAdLibrary::InterstitialAd* LocalAdLibrary::getInterstitialAd(const std::string& name) {
  Record("getInterstitialAd", {{"name", name}});
  std::lock_guard lock(mutex_);
  // One object serves every name; the name only reaches the journal. The library owns it, so
  // callers must not delete the pointer.
  if (!interstitial_) interstitial_ = std::make_unique<Interstitial>(*this);
  return interstitial_.get();
}

IAdLibrary::BannerView* LocalAdLibrary::newBannerView(const std::string& name, int kind) {
  Record("newBannerView", {{"name", name}, {"kind", kind}});
  std::lock_guard lock(mutex_);
  if (!bannerView_) bannerView_ = std::make_unique<Banner>(*this);
  return bannerView_.get();
}

void LocalAdLibrary::loadRewardAd(RewardListener* listener) {
  {
    std::lock_guard lock(mutex_);
    rewardListener_ = listener;
  }
  Record("loadRewardAd");
  StartLoad(AdKind::Rewarded);
}

bool LocalAdLibrary::isRewardAdLoaded() {
  const bool loaded = IsLoaded(AdKind::Rewarded);
  Record("isRewardAdLoaded", Json::object(), loaded);
  return loaded;
}

bool LocalAdLibrary::showInterAd(const std::string& name, int placeid) {
  return Show(AdKind::Interstitial, "showInterAd", {{"name", name}, {"placeid", placeid}});
}

bool LocalAdLibrary::showReward() { return Show(AdKind::Rewarded, "showReward", Json::object()); }

// A loaded ad goes on the overlay; the caller gets its answer without waiting for that.
bool LocalAdLibrary::Show(AdKind kind, const std::string& operation, Json arguments) {
  bool ok;
  {
    std::lock_guard lock(mutex_);
    State& s = StateOf(kind);
    ok = s == State::Loaded && !destroyed_;
    // Checked and changed under one lock, so a second show before the panel opens finds Showing
    // and gets false.
    if (ok) s = State::Showing;
  }
  Record(operation, std::move(arguments), ok);
  if (ok)
    PostToMain([this, kind] {
      // Without a presenter the ad counts as closed at once and without reward, so it does not
      // stay in Showing and the listener still gets its onDismiss.
      if (presenter_) presenter_->OpenAdPanel(kind);
      else PanelClosed(kind, false);
    });
  return ok;
}

// ---------------------------------------------------------------------------
// Loads and events

void LocalAdLibrary::StartLoad(AdKind kind) {
  bool filled;
  float delay;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    // Replaces even Loaded, so a reload makes the ad unavailable until it completes. Two loads in
    // a row set two timers: the first to fire moves the state on, and the second no longer finds
    // Loading and is dropped.
    StateOf(kind) = State::Loading;
    filled = kind == AdKind::Banner ? config_.fill.banner
             : kind == AdKind::Interstitial ? config_.fill.interstitial
                                            : config_.fill.rewarded;
    delay = kind == AdKind::Banner ? config_.loadDelay.banner
            : kind == AdKind::Interstitial ? config_.loadDelay.interstitial
                                           : config_.loadDelay.rewarded;
  }
  // In manual mode the state stays at Loading until DeliverLoad completes it.
  if (!config_.manual) Schedule(delay, [this, kind, filled] { CompleteLoad(kind, filled); });
}

bool LocalAdLibrary::CompleteLoad(AdKind kind, bool filled) {
  BannerListener* banner = nullptr;
  InterstitialListener* inter = nullptr;
  RewardListener* reward = nullptr;
  // The rewarded ad has no object of its own, so the library's address serves as its handle.
  AdObject ad = this;
  {
    std::lock_guard lock(mutex_);
    State& s = StateOf(kind);
    if (destroyed_ || s != State::Loading) return false;
    s = filled ? State::Loaded : State::Idle;
    // Copied here and called after the lock is released, because a listener may call straight back
    // into load or isLoaded, which lock mutex_.
    banner = bannerListener_;
    inter = interListener_;
    reward = rewardListener_;
    if (kind == AdKind::Banner) ad = bannerView_.get();
    if (kind == AdKind::Interstitial) ad = interstitial_.get();
  }
  Record(std::string(AdKindName(kind)) + (filled ? ".onSuccess" : ".onFailure"));
  switch (kind) {
    case AdKind::Banner:
      if (banner) filled ? banner->onSuccess(ad) : banner->onFailure(ad);
      PostBannerState();
      break;
    case AdKind::Interstitial:
      if (inter) filled ? inter->onSuccess(ad) : inter->onFailure(ad);
      break;
    case AdKind::Rewarded:
      if (reward) filled ? reward->onSuccess(ad) : reward->onFailure(ad);
      break;
  }
  return true;
}

bool LocalAdLibrary::RaiseConfigUpdate() {
  // The field goes by reference, so that Raise reads it under the lock at the moment of the event.
  return Raise(configListener_, "onConfigCenterUpdated", [](ConfigCenterListener* l) { l->onConfigCenterUpdated(); });
}

bool LocalAdLibrary::RaiseMediationReady() {
  return Raise(mediationListener_, "onMediationInitialized", [](MediationListener* l) { l->onMediationInitialized(); });
}

bool LocalAdLibrary::Deliver(std::function<bool()> event) {
  bool delivered = false;
  // The work writes to a local of this call, so Deliver must come from a thread on which
  // OnCallbackThread waits, not from either of the library's own.
  OnCallbackThread([&] { delivered = event(); });
  return delivered;
}

bool LocalAdLibrary::DeliverConfigUpdate() {
  return Deliver([this] { return RaiseConfigUpdate(); });
}

bool LocalAdLibrary::DeliverMediationReady() {
  return Deliver([this] { return RaiseMediationReady(); });
}

bool LocalAdLibrary::DeliverLoad(AdKind kind, bool filled) {
  // The load may still be queued on the UI thread; until it has run, the state is not Loading and
  // the delivery would be refused.
  ui_.WaitIdle();
  return Deliver([this, kind, filled] { return CompleteLoad(kind, filled); });
}

// ---------------------------------------------------------------------------
// The overlay's reports

void LocalAdLibrary::PostBannerState() {
  bool shown;
  int position;
  {
    std::lock_guard lock(mutex_);
    // All three must hold: a banner hidden while loading stays hidden when it completes, and
    // setVisibility(true) then shows it without another load.
    shown = banner_ == State::Loaded && bannerVisible_ && !bannerDestroyed_;
    position = bannerPosition_;
  }
  PostToMain([this, shown, position] {
    if (presenter_) presenter_->ShowBanner(shown, position);
  });
}

void LocalAdLibrary::BannerClicked() {
  OnCallbackThread([this] {
    BannerListener* l = Locked(bannerListener_);
    Record("banner.onClick");
    if (l) l->onClick(Locked(bannerView_));
  });
}

LocalAdLibrary::FullScreen LocalAdLibrary::FullScreenListeners(AdKind kind) {
  // One lock covers both listeners and the handle, so the caller works with a matching set.
  std::lock_guard lock(mutex_);
  return {interListener_, rewardListener_,
          kind == AdKind::Interstitial ? static_cast<AdObject>(interstitial_.get()) : this};
}

void LocalAdLibrary::PanelOpened(AdKind kind) {
  OnCallbackThread([this, kind] {
    const FullScreen l = FullScreenListeners(kind);
    Record(std::string(AdKindName(kind)) + ".onShow");
    if (kind == AdKind::Interstitial && l.inter) l.inter->onShow(l.ad, "local", "inter");
    if (kind == AdKind::Rewarded && l.reward) l.reward->onShow(l.ad, "local", "_rewarded");
  });
}

void LocalAdLibrary::PanelClicked(AdKind kind) {
  OnCallbackThread([this, kind] {
    const FullScreen l = FullScreenListeners(kind);
    Record(std::string(AdKindName(kind)) + ".onClick");
    if (kind == AdKind::Interstitial && l.inter) l.inter->onClick(l.ad);
    if (kind == AdKind::Rewarded && l.reward) l.reward->onClick(l.ad);
  });
}

void LocalAdLibrary::PanelClosed(AdKind kind, bool rewarded) {
  OnCallbackThread([this, kind, rewarded] {
    {
      std::lock_guard lock(mutex_);
      // Set before the listeners are called: a load started from onDismiss puts the state at
      // Loading, which a later reset would undo.
      StateOf(kind) = State::Idle;
    }
    const FullScreen l = FullScreenListeners(kind);
    const std::string name = AdKindName(kind);
    if (kind == AdKind::Rewarded && rewarded) {
      Record(name + ".onFinishWithReward");
      if (l.reward) l.reward->onFinishWithReward(l.ad);
    }
    Record(name + ".onDismiss");
    if (kind == AdKind::Interstitial && l.inter) l.inter->onDismiss(l.ad);
    if (kind == AdKind::Rewarded && l.reward) l.reward->onDismiss(l.ad);
    // After Forget the listeners are null, so a panel closed late starts no new load. The reload
    // goes directly to StartLoad and keeps the registered listener.
    if (config_.reloadAfterShow && (kind == AdKind::Interstitial ? l.inter != nullptr : l.reward != nullptr)) {
      Record(name + ".reload");
      StartLoad(kind);
    }
    // Two hops: the first is drained at the start of a frame whose own drain of the
    // game's queues comes after it, so the focus follows whatever the events queued.
    PostToMain([this] {
      PostToMain([this] {
        if (presenter_) presenter_->RegainFocus();
      });
    });
  });
}

}  // namespace Korvane::Quelt
