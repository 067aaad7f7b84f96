// Ads through the whole path: the real game with its ad service and in-house
// ad client over the Local stand-in, switched to manual mode by platform.json
// so that the test delivers each load. A rewarded video paid to its end
// unlocks an avatar from the real picker, or a table from the real theme
// dialog, and the unlock is stored at once; a video and an interstitial that
// failed to load are never shown, and the picker says that no video is ready.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "run_support.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "game/core/ADShowStrategy.h"
#include "game/core/GameData.h"
#include "game/guide/TipsTextObj.h"
#include "game/profile/HeadIconItem.h"
#include "game/profile/HeadInfoManger.h"
#include "game/profile/HeadModule.h"
#include "services/ADClient.h"
#include "services/platform/LocalAdLibrary.h"
#include "services/platform/Platform.h"
#include "services/platform/PlatformOverlay.h"
#include "services/tavirel/TavirelClient.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

class AdPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("quelt_adpath_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    WriteGameSetting(dir, 'N', false);
    DeclineGuidedGame(dir);
    fs::create_directories(dir / "platform");
    std::ofstream(dir / "platform" / "platform.json") << R"({"manual": true, "ads": {"panel": {"seconds": 1}}})";
    engine::Log::setConsole(false);
    eng.emplace(HeadlessGameConfig(dir, 3));
    StartGame(*eng);
  }
  void TearDown() override {
    eng.reset();
    engine::Log::setConsole(true);
    fs::remove_all(dir);
  }

  // A frame, then until the stand-in threads have run what it handed them.
  void Step() {
    eng->step();
    if (Platform* p = Platform::Instance()) p->WaitIdle();
  }
  template <class P>
  bool StepUntil(P done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }
  LocalAdLibrary& Ads() { return *Platform::Instance()->localAds(); }
  PlatformOverlay& Overlay() { return *Platform::Instance()->overlay(); }
  void Tap(const std::string& name) { engine::InputInjector(*eng).tap(name); }
  // Where a finger reaches the object, which may lie partly under another.
  void Tap(engine::Object* o) {
    auto at = engine::InputInjector::touchPointOf(o);
    ASSERT_TRUE(at) << o->name() << " cannot be touched";
    engine::InputInjector(*eng).tap(*at);
  }

  // The human's bid dialog is up, and the ad service has published itself
  // with a video and an interstitial asked for and not yet loaded.
  void ReachTheTableWithAds() {
    ASSERT_TRUE(StepUntil([] { return ReadyDialog("BidModule_Normal") != nullptr; }, 3000));
    ASSERT_TRUE(StepUntil(
        [this] {
          auto* client = eng->findObjectOfType<ADClient>();
          auto* tavirel = client ? dynamic_cast<Tavirel::TavirelClient*>(client->configclient.get()) : nullptr;
          return tavirel && tavirel->adCreatingFinished();
        },
        60));
    ASSERT_TRUE(Ads().DeliverMediationReady());
    ASSERT_TRUE(StepUntil([] { return ADClient::Instance != nullptr; }, 5));
  }

  // The module when it is up: active, shown and no longer animating.
  template <class T = KorvaneFrame::UI::UIModuleBase>
  T* Up(const std::string& name) {
    auto* m = dynamic_cast<T*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule(name));
    if (!m || !m->object()->activeInHierarchy()) return nullptr;
    if (m->myUIView && (!m->myUIView->isVisible() || m->myUIView->isAnimating())) return nullptr;
    return m;
  }
  template <class T = KorvaneFrame::UI::UIModuleBase>
  T* OpenWith(const std::string& button, const std::string& module) {
    Tap(button);
    T* m = nullptr;
    EXPECT_TRUE(StepUntil([&] { return (m = Up<T>(module)) != nullptr; }, 120)) << module;
    return m;
  }

  // The video panel shown, its countdown run, then Close: the video pays.
  void WatchTheVideoToItsEnd() {
    ASSERT_TRUE(StepUntil([this] { return Overlay().PanelOpen(); }, 10));
    ASSERT_EQ(Overlay().PanelKind(), AdKind::Rewarded);
    ASSERT_TRUE(StepUntil([this] { return Overlay().Part("FullScreenAd/CloseBtn")->activeSelf(); }, 120));
    Tap(Overlay().Part("FullScreenAd/CloseBtn"));
  }

  // The first locked avatar of the picker's grid, once the panel has popped
  // out and a finger reaches its video button.
  HeadIconItem* ReachableLockedCell(HeadModule* picker) {
    HeadIconItem* found = nullptr;
    StepUntil(
        [&] {
          if (!picker->headView->isVisible() || picker->headView->isAnimating()) return false;
          for (engine::Object* c : picker->headItemList[0]->object()->parent()->children()) {
            auto* cell = c->getComponent<HeadIconItem>();
            if (cell && cell->myState == HeadIconState::Locked) {
              if (engine::InputInjector::touchPointOf(c->find("AdBtn"))) found = cell;
              break;
            }
          }
          return found != nullptr;
        },
        120);
    return found;
  }

  std::string Stored(const std::string& key) { return eng->prefs().getString(key, "<absent>"); }

  // Entries of the stand-ins' journal file with that service and operation
  // (and, for analytics, that event).
  int Journaled(const std::string& service, const std::string& operation, const std::string& event = {}) {
    std::ifstream in(dir / "platform" / "journal.jsonl");
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      auto e = nlohmann::json::parse(line, nullptr, false);
      if (e.is_discarded() || e["service"] != service || e["operation"] != operation) continue;
      if (!event.empty() && e["arguments"].value("event", "") != event) continue;
      ++n;
    }
    return n;
  }

  fs::path dir;
  std::optional<engine::Engine> eng;
};

TEST_F(AdPathTest, APaidVideoFromTheAvatarPickerUnlocksAndStoresTheAvatar) {
  ReachTheTableWithAds();
  ASSERT_TRUE(Ads().DeliverLoad(AdKind::Rewarded, true));
  auto* picker = OpenWith<HeadModule>("HeadImage1#", "HeadModule");
  ASSERT_NE(picker, nullptr);
  HeadIconItem* cell = ReachableLockedCell(picker);
  ASSERT_NE(cell, nullptr);

  Tap(cell->object()->find("AdBtn"));
  WatchTheVideoToItsEnd();
  ASSERT_TRUE(StepUntil([&] { return cell->myState == HeadIconState::Unlocked; }, 10));
  // One video watched for each of the first start's four avatars (0, 1, 4 and 8) and for the new one.
  std::string watched;
  for (int k = 0; k < 16; ++k)
    watched += std::string(k ? "," : "") + (k == 0 || k == 1 || k == 4 || k == 8 || k == cell->itemIndex ? "1" : "0");
  EXPECT_EQ(Stored(HeadInfoManger::HeadIconInfoKey), watched);
  EXPECT_EQ(Journaled("ads", "rewarded.onFinishWithReward"), 1);
  EXPECT_FALSE(Overlay().PanelOpen());
}

TEST_F(AdPathTest, APaidVideoFromTheThemeDialogUnlocksAndStoresTheTable) {
  ReachTheTableWithAds();
  ASSERT_TRUE(Ads().DeliverLoad(AdKind::Rewarded, true));
  ASSERT_NE(OpenWith("SettingBtn#", "SettingModule"), nullptr);
  ASSERT_NE(OpenWith("ThemeBtn", "ChangeThemModule"), nullptr);
  EXPECT_EQ(Stored(GameData::unlockThemeKey), "<absent>");

  Tap("UnlockBg1#/WatchBtn");
  WatchTheVideoToItsEnd();
  ASSERT_TRUE(StepUntil([this] { return Stored(GameData::unlockThemeKey) != "<absent>"; }, 10));
  EXPECT_EQ(Stored(GameData::unlockThemeKey), "1;1;0");
  EXPECT_EQ(Journaled("ads", "rewarded.onFinishWithReward"), 1);
}

TEST_F(AdPathTest, AnAdThatFailedToLoadIsNeverShown) {
  ReachTheTableWithAds();
  ASSERT_TRUE(Ads().DeliverLoad(AdKind::Rewarded, false));
  ASSERT_TRUE(Ads().DeliverLoad(AdKind::Interstitial, false));
  Step();
  EXPECT_EQ(Journaled("events", "logEvent", "AD-VideoAds-no-available"), 1);
  EXPECT_EQ(Journaled("events", "logEvent", "AD-VideoAds-request"), 0);

  // The picker's video button finds no video: its toast, and no panel.
  auto* picker = OpenWith<HeadModule>("HeadImage1#", "HeadModule");
  ASSERT_NE(picker, nullptr);
  HeadIconItem* cell = ReachableLockedCell(picker);
  ASSERT_NE(cell, nullptr);
  Tap(cell->object()->find("AdBtn"));
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_FALSE(Overlay().PanelOpen());
  EXPECT_EQ(Journaled("ads", "showReward"), 0);
  const auto toasts = eng->findAllWithTag("TextAtt");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->getComponent<TipsTextObj>()->tipText->text(),
            "No video is available right now. Please try again later.");
  EXPECT_EQ(Stored(HeadInfoManger::HeadIconInfoKey), "<absent>");

  // An occasion for an interstitial finds none loaded: nothing is sent, stored or shown.
  const std::string lastShown = Stored(ADShowStrategy::lastShowInterstitalTimeKey);
  ADClient::Instance->TryShowInterstitalAD();
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(Journaled("ads", "showInterAd"), 0);
  EXPECT_EQ(Journaled("events", "logEvent", "FullAdsShow"), 0);
  EXPECT_EQ(Stored(ADShowStrategy::lastShowInterstitalTimeKey), lastShown);
  EXPECT_FALSE(Overlay().PanelOpen());
}

}  // namespace
