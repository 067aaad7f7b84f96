#pragma once
// The ad library of the desktop: a stand-in that keeps the library's calls,
// threads and callbacks and shows its ads on the platform overlay. Work handed
// to the UI thread runs on a thread of its own ("ad-ui"); every listener event
// is raised on a callback thread ("ad-callback"); what is to be shown goes to
// the main thread through the engine's post queue and is never waited for.
//
// Time is the engine's unscaled time, handed over by Tick once a frame: a load
// completes, the configuration update and the mediation report arrive after
// the delays of platform.json. Tick first waits until both threads are idle,
// so a headless run sees the same events at the same frames every time. In
// manual mode nothing completes by itself: a test delivers each event.
//
// A panel the overlay shows reports back here: opened (the listener's onShow),
// clicked, and closed (for a video played to its end onFinishWithReward, then
// onDismiss, a reload when configured, and the game's focus back a frame after
// the events, so that any reward they queued is on the main thread first).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "services/platform/IAdLibrary.h"
#include "services/platform/IPlatformPresenter.h"
#include "services/platform/PlatformConfig.h"
#include "services/platform/PlatformJournal.h"
#include "services/platform/PlatformThread.h"

namespace Korvane::Quelt {

class LocalAdLibrary : public IAdLibrary {
 public:
  using MainThreadPost = std::function<void(std::function<void()>)>;

  LocalAdLibrary(const PlatformConfig& config, std::shared_ptr<PlatformJournal> journal, MainThreadPost post);
  ~LocalAdLibrary() override;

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

  // Main thread.
  void SetPresenter(IPlatformPresenter* presenter) { presenter_ = presenter; }
  void Tick(double now);
  // When the earliest timer is due (infinity when none is set).
  double NextTimer() const;
  // Until both threads have run everything handed to them.
  void WaitIdle();

  // Manual mode: each delivers one event and waits until its listener has heard it;
  // false when nothing waits for it.
  bool DeliverConfigUpdate();
  bool DeliverMediationReady();
  bool DeliverLoad(AdKind kind, bool filled);

  // The overlay's reports (main thread).
  void BannerClicked();
  void PanelOpened(AdKind kind);
  void PanelClicked(AdKind kind);
  void PanelClosed(AdKind kind, bool rewarded);

  bool IsLoaded(AdKind kind) const;
  // Seconds a panel counts down before it may close with its reward.
  float panelSeconds() const { return config_.panelSeconds; }

 private:
  class Banner;
  class Interstitial;
  enum class State { Idle, Loading, Loaded, Showing };
  // The listeners of the full-window ads and the handle of the one of this kind.
  struct FullScreen {
    InterstitialListener* inter;
    RewardListener* reward;
    AdObject ad;
  };
  struct Timer {
    double due;
    uint64_t order;
    std::function<void()> work;
  };

  // Drops every listener and timer: nothing is heard any more.
  void Forget();
  void Record(const std::string& operation, PlatformJournal::Json arguments = PlatformJournal::Json::object(),
              PlatformJournal::Json result = nullptr);
  State& StateOf(AdKind kind);
  void Schedule(float delay, std::function<void()> work);
  void StartLoad(AdKind kind);
  bool CompleteLoad(AdKind kind, bool filled);
  bool RaiseConfigUpdate();
  bool RaiseMediationReady();
  bool Show(AdKind kind, const std::string& operation, PlatformJournal::Json arguments);
  // Runs on the callback thread; from the main thread, waits until it has run.
  void OnCallbackThread(std::function<void()> work);
  void PostToMain(std::function<void()> work);
  void PostBannerState();
  FullScreen FullScreenListeners(AdKind kind);
  // A field read under the lock.
  template <class T>
  T* Locked(T* const& field) const {
    std::lock_guard lock(mutex_);
    return field;
  }
  template <class T>
  T* Locked(const std::unique_ptr<T>& field) const {
    std::lock_guard lock(mutex_);
    return field.get();
  }
  // Calls the listener in the field, if any, recording the operation; whether there was one.
  template <class L, class F>
  bool Raise(L* const& field, const char* operation, F call) {
    L* l = Locked(field);
    if (!l) return false;
    Record(operation);
    call(l);
    return true;
  }
  // Runs the event on the callback thread and waits for its answer.
  bool Deliver(std::function<bool()> event);

  PlatformConfig config_;
  std::shared_ptr<PlatformJournal> journal_;
  MainThreadPost post_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  IPlatformPresenter* presenter_ = nullptr;  // main thread only

  mutable std::mutex mutex_;
  double now_ = 0.0;
  uint64_t timerOrder_ = 0;
  std::vector<Timer> timers_;
  bool destroyed_ = false;
  ConfigCenterListener* configListener_ = nullptr;
  MediationListener* mediationListener_ = nullptr;
  BannerListener* bannerListener_ = nullptr;
  InterstitialListener* interListener_ = nullptr;
  RewardListener* rewardListener_ = nullptr;
  State banner_ = State::Idle, inter_ = State::Idle, reward_ = State::Idle;
  int bannerPosition_ = 2;
  bool bannerVisible_ = true;
  bool bannerDestroyed_ = false;
  std::unique_ptr<Banner> bannerView_;
  std::unique_ptr<Interstitial> interstitial_;

  // Last members: stopped first, while everything above still stands.
  PlatformThread callbacks_{"ad-callback"};
  PlatformThread ui_{"ad-ui"};
};

}  // namespace Korvane::Quelt
