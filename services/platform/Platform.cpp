/*
 * Builds the platform services for one engine and drives them once a frame. Create settles the
 * configuration, account and journal first, because the services built after them take these in
 * their constructors. Each frame the journal gets the time, the consent and analytics threads are
 * drained, and the ad library is ticked last. Raw pointers to the Local services sit beside the
 * shared interface pointers and stay null when a Null service is used, which is what the other
 * methods test.
 */
#include "services/platform/Platform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "services/platform/FileJournal.h"
#include "services/platform/LocalAdLibrary.h"
#include "services/platform/LocalAppAnalytics.h"
#include "services/platform/LocalAttribution.h"
#include "services/platform/LocalEventLogger.h"
#include "services/platform/LocalPhoneBridge.h"
#include "services/platform/LocalConsentService.h"
#include "services/platform/MemoryJournal.h"
#include "services/platform/NullAdLibrary.h"
#include "services/platform/NullConsentService.h"
#include "services/platform/PlatformOverlay.h"
#include "services/platform/PlatformThread.h"

namespace Korvane::Quelt {
namespace {
// A function-local static is built on first use, so the order in which source files initialise
// their globals does not matter. The reference is weak and does not keep the platform alive.
engine::WeakRef<Platform>& live() {
  static engine::WeakRef<Platform> p;
  return p;
}
engine::StaticReset gReset([] { live().reset(); });

}  // namespace

// An empty path means that nothing is kept on disk: Create then takes the default configuration
// and a memory journal, unless the setup supplies its own.
std::filesystem::path Platform::Folder(const engine::Engine& e) {
  return e.dataDir().empty() ? std::filesystem::path() : e.dataDir() / "platform";
}

Platform* Platform::Instance() { return live().get(); }

Platform* Platform::Create(engine::Engine& e, PlatformSetup setup) {
  PlatformThread::MarkMainThread();
  const auto folder = Folder(e);
  engine::Object* o = e.createObject("Platform");
  e.dontDestroyOnLoad(o);
  // The stand-ins' clock and journal go on under a full-screen ad.
  o->setRunsWhilePaused(true);
  auto* p = o->addComponent<Platform>();
  // A second Create replaces the reference, and Instance() then returns the newer platform.
  live() = p->weakAs(p);

  // The setup wins over the file. An empty folder is passed on as an empty path, not as a bare
  // "platform.json", which would be looked up in the working directory.
  p->config_ = setup.config ? *setup.config : PlatformConfig::Load(folder.empty() ? folder : folder / "platform.json");
  p->account_ = setup.account ? *setup.account : PlatformAccount::Load(e.resources());
  if (setup.journal) p->journal_ = setup.journal;
  else if (!folder.empty()) p->journal_ = std::make_shared<FileJournal>(folder / "journal.jsonl");
  else p->journal_ = std::make_shared<MemoryJournal>();
  // The journal needs a frame and time before the services below can write to it, since the first
  // update comes later.
  p->journal_->Tick(e.time().frameCount(), e.time().unscaledTime());

  // The callbacks keep plain pointers to the queue and the engine, so both must outlive every
  // service that holds them.
  engine::PostQueue* queue = &e.posts();
  auto post = [queue](std::function<void()> work) { queue->post(std::move(work)); };
  std::shared_ptr<LocalAdLibrary> localAds;
  std::shared_ptr<LocalConsentService> localConsent;
  if (p->config_.ads == PlatformConfig::Service::Local) {
    localAds = std::make_shared<LocalAdLibrary>(p->config_, p->journal_, post);
    p->localAds_ = localAds.get();
    p->ads_ = localAds;
  } else {
    p->ads_ = std::make_shared<NullAdLibrary>(p->journal_);
  }
  if (p->config_.consent == PlatformConfig::Service::Local) {
    localConsent = std::make_shared<LocalConsentService>(p->config_, p->journal_, post,
                                                         folder.empty() ? folder : folder / "consent.json");
    p->localConsent_ = localConsent.get();
    p->consent_ = localConsent;
  } else {
    p->consent_ = std::make_shared<NullConsentService>(p->journal_);
  }
  p->overlay_ = PlatformOverlay::Create(e);
  // Either Local pointer may be null here, when that service is switched off.
  p->overlay_->Attach(localAds, localConsent, p->journal_, p->config_);

  p->events_ = std::make_shared<LocalEventLogger>(p->journal_);
  p->attribution_ = std::make_shared<LocalAttribution>(p->journal_);
  auto analytics = std::make_shared<LocalAppAnalytics>(p->config_.analyticsDependencies, p->journal_);
  p->localAnalytics_ = analytics.get();
  p->appAnalytics_ = analytics;
  engine::Engine* engine = &e;
  p->phone_ = std::make_shared<LocalPhoneBridge>(
      p->config_, p->account_, p->journal_, e.dataDir(), [engine] { return engine->time().now(); },
      [engine](const std::string& url) { return engine->openURL(url); });
  return p;
}

// Unlike onUpdate, this also waits for the ad library, and it moves no timers.
void Platform::WaitIdle() {
  if (localAds_) localAds_->WaitIdle();
  if (localConsent_) localConsent_->WaitIdle();
  if (localAnalytics_) localAnalytics_->WaitIdle();
}

float Platform::secondsUntilDue() const {
  if (!localAds_) return Component::secondsUntilDue();
  // An overdue timer gives zero, not a negative wait: with the clock at 12.0, a timer at 12.5
  // gives 0.5 and one at 11.0 gives 0.
  return static_cast<float>(std::max(0.0, localAds_->NextTimer() - engine().time().unscaledTime()));
}

// The stand-ins' threads finish what they were handed before the frame goes
// on, so an answer lands on the frame after its question whatever the
// machine's pace (the ad library waits for its own threads in its tick).
void Platform::onUpdate() {
  const auto& time = engine().time();
  // Comes before the waits, so entries written while the threads finish carry this frame's number
  // and time.
  journal_->Tick(time.frameCount(), time.unscaledTime());
  if (localConsent_) localConsent_->WaitIdle();
  if (localAnalytics_) localAnalytics_->WaitIdle();
  if (localAds_) localAds_->Tick(time.unscaledTime());
}

// The ad client may still hold the library; whoever lets go last stops its threads.
void Platform::onDestroy() {
  // Another platform may have become the live one since, and its reference must stay.
  if (live().get() == this) live().reset();
  // The raw pointers go before the owners they point into, so no method can reach a service that
  // has been released.
  localAds_ = nullptr;
  localConsent_ = nullptr;
  localAnalytics_ = nullptr;
  ads_.reset();
  consent_.reset();
  events_.reset();
  attribution_.reset();
  appAnalytics_.reset();
  phone_.reset();
}

}  // namespace Korvane::Quelt
