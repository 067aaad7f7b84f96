#pragma once
// The services on a fresh engine: the framework's game scene (its canvases),
// the platform stand-ins in manual mode with an in-memory journal, the ad
// handler, the ad service and the consent step, as the game scene builds them.
// Steps wait until the stand-in threads are idle, so what they queued for the
// main thread is there before the next frame. Analytics events are journaled.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/GameScene.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/core/GameLinks.h"
#include "services/ADClient.h"
#include "services/AdConsentController.h"
#include "services/ServicesScene.h"
#include "services/platform/LocalAdLibrary.h"
#include "services/platform/LocalConsentService.h"
#include "services/platform/MemoryJournal.h"
#include "services/platform/PlatformOverlay.h"
#include "services/tavirel/TavirelClient.h"

namespace servicestest {
using namespace Korvane::Quelt;

// The events the event-analytics service took, in order, as "name" or
// "name{key:value,key:value}".
inline std::vector<std::string> EventsOf(const MemoryJournal& journal) {
  std::vector<std::string> out;
  for (const auto& e : journal.Find("events", "logEvent")) {
    std::string text = e["arguments"]["event"].get<std::string>();
    std::string pairs;
    for (const auto& [key, value] : e["arguments"]["parameters"].items())
      pairs += (pairs.empty() ? "" : ",") + key + ":" + value.get<std::string>();
    out.push_back(pairs.empty() ? text : text + "{" + pairs + "}");
  }
  return out;
}

inline PlatformConfig Manual() {
  PlatformConfig c;
  c.manual = true;
  return c;
}

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::setConsole(false);
    engine::EngineConfig config;
    config.width = 540;
    config.height = 960;
    engine_.emplace(config);
    audio_ = std::make_shared<engine::NullAudioDevice>();
    engine::Audio::setDevice(audio_);
    KorvaneFrame::UI::FrameworkComponents::Register();
    GameScene::Build(*engine_);
  }

  void TearDown() override {
    engine_.reset();
    engine::Log::setConsole(true);
  }

  // Builds the services with these knobs (and this account instead of the resource's).
  void Start(PlatformConfig config = Manual(), std::optional<PlatformAccount> account = {}) {
    journal = std::make_shared<MemoryJournal>();
    ServicesScene::Build(*engine_, {config, journal, std::move(account)});
  }

  engine::Engine& eng() { return *engine_; }
  Platform& platform() { return *Platform::Instance(); }
  LocalAdLibrary& ads() { return *platform().localAds(); }
  PlatformOverlay& overlay() { return *platform().overlay(); }
  ADClient& client() { return *eng().findObjectOfType<ADClient>(); }
  AdConsentController& consent() { return *eng().findObjectOfType<AdConsentController>(); }
  Tavirel::TavirelClient& tavirel() { return dynamic_cast<Tavirel::TavirelClient&>(*client().configclient); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      eng().step();
      platform().WaitIdle();
    }
  }
  template <class P>
  bool StepUntil(P done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }
  // The ad objects made and the mediation reported: the ad service publishes itself.
  void MakeReady() {
    ASSERT_TRUE(StepUntil([&] { return client().configclient && tavirel().adCreatingFinished(); }, 5));
    ASSERT_TRUE(ads().DeliverMediationReady());
    ASSERT_TRUE(StepUntil([] { return ADClient::Instance != nullptr; }, 3));
  }
  std::vector<std::string> Events() const { return EventsOf(*journal); }
  // The frame the journal stamped on the first entry of the operation; -1 without one.
  int FrameOf(const std::string& service, const std::string& operation) {
    auto found = journal->Find(service, operation);
    return found.empty() ? -1 : found.front()["frame"].get<int>();
  }

  std::optional<engine::Engine> engine_;
  std::shared_ptr<engine::NullAudioDevice> audio_;
  std::shared_ptr<MemoryJournal> journal;
};

}  // namespace servicestest
