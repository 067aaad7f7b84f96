// The ad service over the Local stand-in in manual mode, read through the
// stand-ins' journal: publication and the interval it starts, the banner asked
// for once, interstitials at the score sheet's close by strategy, rewarded
// videos and their pay-out, and the ad library switched off.
#include <chrono>

#include "ServicesFixture.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageService.h"
#include "framework/tool/DelayManager.h"
#include "framework/widgets/CanvasSize.h"
#include "game/core/ActionManager.h"
#include "game/core/GameData.h"
#include "game/core/StrategyConfig.h"
#include "game/table/TableLinks.h"

namespace servicestest {
namespace {

using Clock = std::chrono::system_clock;

// Hears the window's focus as the game's components do.
class FocusProbe : public engine::Component {
 public:
  std::vector<std::string>* order = nullptr;
  void onFocus(bool focused) override { order->push_back(focused ? "focus regained" : "focus lost"); }
};

struct Rounds : IPlayerAchievement {
  int GetAllRoundCount() const override { return 10; }
};

class AdClientTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    eng().time().setClock([this] { return now; });
  }
  void Tap(const std::string& path) { engine::InputInjector(eng()).tap(overlay().Part(path)); }
  // Steps until the panel's countdown has run and Close has taken Skip's place.
  void RunCountdown() {
    ASSERT_TRUE(StepUntil([&] { return overlay().Part("FullScreenAd/CloseBtn")->activeSelf(); },
                          static_cast<int>(ads().panelSeconds() * 60) + 5));
  }

  Clock::time_point now = engine::DateTime{2024, 3, 1, 12, 0, 0}.toTimePoint();
};

TEST_F(AdClientTest, PublishesOnceReadyAndTheIntervalCountsFromThen) {
  Start();
  Step(2);
  EXPECT_FALSE(TableLinks::adClient().HasInstance()) << "not before the mediation report";
  EXPECT_FALSE(eng().prefs().hasKey(ADShowStrategy::lastShowInterstitalTimeKey));
  MakeReady();
  EXPECT_TRUE(TableLinks::adClient().HasInstance());
  EXPECT_EQ(client().LastShowInterstitalTime(), engine::DateTime::fromTimePoint(now));
  EXPECT_EQ(journal->Count("ads", "loadRewardAd"), 1);
  EXPECT_EQ(journal->Count("ads", "inter.load"), 1);
}

// The banner is asked for once a run: by whichever comes first, the settings
// dialog or the 3 s timer, which a deal's StopAll does not cancel.
class BannerOnce : public AdClientTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BannerOnce, IsRequestedOnceAndItsTimerSurvivesStopAll) {
  const bool settingsFirst = GetParam();
  Start();
  MakeReady();
  const int ready = static_cast<int>(eng().time().frameCount());
  Step(60);
  if (settingsFirst) {
    TableLinks::adClient().TryShowBannerAd();
    TableLinks::adClient().SetBannerADVisibility(true);
  } else {
    DelayManager::StopAll();
  }
  Step(150);
  EXPECT_EQ(journal->Count("ads", "banner.load"), 1);
  const int asked = FrameOf("ads", "banner.load") - ready;
  if (settingsFirst) EXPECT_LT(asked, 100);
  else EXPECT_NEAR(asked, 180, 2);
  EXPECT_FALSE(overlay().BannerShown()) << "shown only once loaded";
  ASSERT_TRUE(ads().DeliverLoad(AdKind::Banner, true));
  Step(1);
  EXPECT_TRUE(overlay().BannerShown());
}

INSTANTIATE_TEST_SUITE_P(Ways, BannerOnce, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "SettingsFirst" : "StopAllThenTheTimer";
});

// What the score sheet does when it closes after a round that does not end the match.
void CloseScoreSheet(const ADShowStrategy& strategy) {
  if (!strategy.ShouldShowAD()) return;
  TableLinks::adClient().SetFullADType(FullADType::NextRound);
  TableLinks::adClient().TryShowInterstitalAD();
}

TEST_F(AdClientTest, ScoreSheetCloseShowsAnInterstitialWhenTheStrategyAllows) {
  Rounds rounds;
  GameLinks::Set(static_cast<IPlayerAchievement*>(&rounds));
  eng().prefs().setInt(ADShowStrategy::showRateDialogCountKey, 1);
  GameData::todayRoundCount(4);
  const ADShowStrategy strategy{99, 3, 2, 60};
  Start();
  MakeReady();
  ASSERT_TRUE(ads().DeliverLoad(AdKind::Interstitial, true));

  now += std::chrono::seconds(59);
  CloseScoreSheet(strategy);
  Step(2);
  EXPECT_EQ(journal->Count("ads", "showInterAd"), 0) << "the interval runs from publication";

  now += std::chrono::seconds(1);
  CloseScoreSheet(strategy);
  EXPECT_EQ(Events(), (std::vector<std::string>{"AdsSource{FullAds:RoundEnd}", "FullAdsShow"}));
  EXPECT_EQ(client().LastShowInterstitalTime(), engine::DateTime::fromTimePoint(now));
  EXPECT_EQ(journal->Count("ads", "showInterAd"), 0) << "the show waits a frame";
  Step(2);
  EXPECT_EQ(journal->Find("ads", "showInterAd").at(0)["result"], true);
  ASSERT_TRUE(overlay().PanelOpen());
  EXPECT_EQ(overlay().PanelKind(), AdKind::Interstitial);

  Tap("FullScreenAd/SkipBtn");
  Step(3);
  EXPECT_FALSE(overlay().PanelOpen());
  EXPECT_EQ(journal->Count("ads", "inter.onDismiss"), 1);
  EXPECT_EQ(journal->Count("ads", "inter.reload"), 1) << "the library loads the next one itself";
  GameLinks::Set(static_cast<IPlayerAchievement*>(nullptr));
}

// A video played to its end pays: the subscribers hear the reward on the main
// thread (and save at once), and the game gets its focus back only after that.
// The back key closes the panel as its button shown would. While the panel is
// up the game is paused; it resumes the frame after the close.
struct VideoEnd {
  const char* name;
  bool watched;
  bool backKey;
};
class RewardedVideo : public AdClientTest, public ::testing::WithParamInterface<VideoEnd> {};

TEST_P(RewardedVideo, PaysThenTheSubscriberSavesThenFocusReturns) {
  const bool watched = GetParam().watched;
  std::vector<std::string> order;
  Start();
  eng().createObject("FocusProbe")->addComponent<FocusProbe>()->order = &order;
  ActionManager::onVideoADReward.add([&] {
    order.push_back("reward");
    if (TableLinks::adClient().rewardType() == RewardType::HeadChange) {
      eng().prefs().setInt("watchCount", 1);
      order.push_back("save");
    }
  });
  MakeReady();
  EXPECT_FALSE(TableLinks::adClient().RewardVideoReady());
  ASSERT_TRUE(ads().DeliverLoad(AdKind::Rewarded, true));
  TableLinks::adClient().SetRewardType(RewardType::HeadChange);
  ASSERT_TRUE(TableLinks::adClient().RewardVideoReady());
  TableLinks::adClient().TryShowRewardVideo();
  EXPECT_FALSE(overlay().PanelOpen()) << "the show answered without waiting for the main thread";
  Step(2);
  ASSERT_TRUE(overlay().PanelOpen());
  EXPECT_EQ(order, std::vector<std::string>{"focus lost"});
  EXPECT_TRUE(eng().paused());
  if (watched) RunCountdown();
  if (GetParam().backKey) engine::InputInjector(eng()).key(engine::Key::Back);
  else Tap(watched ? "FullScreenAd/CloseBtn" : "FullScreenAd/SkipBtn");
  platform().WaitIdle();
  EXPECT_FALSE(overlay().PanelOpen());
  EXPECT_TRUE(eng().paused()) << "resumed only at the next frame";
  Step(1);
  EXPECT_FALSE(eng().paused());
  ASSERT_TRUE(StepUntil([&] { return order.back() == "focus regained"; }, 5));
  if (watched) EXPECT_EQ(order, (std::vector<std::string>{"focus lost", "reward", "save", "focus regained"}));
  else EXPECT_EQ(order, (std::vector<std::string>{"focus lost", "focus regained"}));
  EXPECT_EQ(journal->Count("ads", "rewarded.onFinishWithReward"), watched ? 1 : 0);
  EXPECT_EQ(journal->Count("ads", "rewarded.onDismiss"), 1);
  const auto events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "AD-VideoAds-request"), 1) << "the load, from the library's thread";
  EXPECT_EQ(std::count(events.begin(), events.end(), "AdsSource{VideoAds:Avatar}"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "VideoAdsShow"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, RewardedVideo,
                         ::testing::Values(VideoEnd{"Skipped", false, false}, VideoEnd{"WatchedToTheEnd", true, false},
                                           VideoEnd{"BackKeyBeforeTheEnd", false, true},
                                           VideoEnd{"BackKeyAfterTheEnd", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap that lands on the ad as it comes up was meant for the game: only once
// the panel has been up for a moment does a tap on it count as a click.
TEST_F(AdClientTest, ATapOnTheAdCountsOnlyOnceThePanelHasBeenUpAMoment) {
  Start();
  MakeReady();
  ASSERT_TRUE(ads().DeliverLoad(AdKind::Interstitial, true));
  TableLinks::adClient().TryShowInterstitalAD();
  ASSERT_TRUE(StepUntil([&] { return overlay().PanelOpen(); }, 5));
  Tap("FullScreenAd/AdArea");
  Step(2);
  EXPECT_EQ(journal->Count("ads", "inter.onClick"), 0);
  Step(static_cast<int>(PlatformOverlay::kClickArmSeconds * 60));
  Tap("FullScreenAd/AdArea");
  Step(2);
  EXPECT_EQ(journal->Count("ads", "inter.onClick"), 1);
  EXPECT_TRUE(overlay().PanelOpen()) << "a click visits the advertiser; the ad stays";
}

// The panels, forms and banner speak the game's language, and follow a switch.
TEST_F(AdClientTest, TheStandInsSpeakTheGamesLanguage) {
  auto text = [&](const std::string& path) { return overlay().Part(path)->getComponent<engine::Text>()->text(); };
  LanguageService::Instance()->CurrentLanguage(static_cast<int>(LanguageType::TU));
  Start();
  MakeReady();
  ASSERT_TRUE(ads().DeliverLoad(AdKind::Rewarded, true));
  TableLinks::adClient().TryShowRewardVideo();
  ASSERT_TRUE(StepUntil([&] { return overlay().PanelOpen(); }, 5));
  EXPECT_EQ(text("FullScreenAd/Kind"), "Ödüllü video");
  EXPECT_EQ(text("FullScreenAd/SkipBtn/Label"), "Geç");
  EXPECT_EQ(text("FullScreenAd/Hint"), "Ödülünü kazanmak için sonuna kadar izle");
  RunCountdown();
  EXPECT_EQ(text("FullScreenAd/CloseBtn/Label"), "Kapat");
  EXPECT_EQ(text("FullScreenAd/Hint"), "Ödül kazanıldı: almak için kapat");
  overlay().OpenConsentForm(true);
  EXPECT_EQ(text("ConsentForm/Panel/Title"), "Gizlilik seçenekleri");
  EXPECT_EQ(text("ConsentForm/Panel/DeclineBtn/Label"), "Onay verme");

  overlay().ShowBanner(true, 2);
  EXPECT_EQ(text("BannerAd/Label"), "Reklam alanı");
  LanguageService::Instance()->CurrentLanguage(static_cast<int>(LanguageType::EN));
  EXPECT_EQ(text("BannerAd/Label"), "Advertisement");
  EXPECT_EQ(text("ConsentForm/Panel/DeclineBtn/Label"), "Do not consent");
}

TEST_F(AdClientTest, WithTheLibrarySwitchedOffNothingLoadsOrShows) {
  PlatformConfig config = Manual();
  config.ads = PlatformConfig::Service::Null;
  Start(config);
  ASSERT_TRUE(StepUntil([] { return ADClient::Instance != nullptr; }, 5));
  auto& ad = TableLinks::adClient();
  EXPECT_FALSE(ad.RewardVideoReady());
  ad.TryShowRewardVideo();
  ad.TryShowInterstitalAD();
  ad.TryShowBannerAd();
  Step(240);
  EXPECT_FALSE(overlay().PanelOpen());
  EXPECT_FALSE(overlay().BannerShown());
  EXPECT_EQ(journal->Count("ads", "isRewardAdLoaded") + journal->Count("ads", "inter.isLoaded"), 0)
      << "without ads nothing is even asked";
  EXPECT_EQ(journal->Count("ads", "banner.load"), 1) << "the calls are still journaled";
  EXPECT_TRUE(Events().empty());
}

// Coming back from the background re-anchors the banner at the bottom 0.25 s later.
TEST_F(AdClientTest, RegainedFocusReanchorsTheBanner) {
  Start();
  MakeReady();
  eng().setFocus(false);
  Step(1);
  eng().setFocus(true);
  Step(10);
  EXPECT_EQ(journal->Count("ads", "banner.setPosition"), 0);
  Step(10);
  ASSERT_EQ(journal->Count("ads", "banner.setPosition"), 1);
  EXPECT_EQ(journal->Find("ads", "banner.setPosition")[0]["arguments"]["position"], 2);
}

// 50 density-independent pixels in canvas units: canvas height x pixels / screen height.
TEST(ADClientBanner, HeightInCanvasUnits) {
  struct Case {
    float dpi;
    int screenHeight;
    float expected;
  };
  engine::Log::setConsole(false);
  for (const Case c : {Case{160.f, 960, 100.f}, Case{320.f, 960, 200.f}, Case{0.f, 960, 0.f}, Case{160.f, 0, 0.f}}) {
    SCOPED_TRACE(std::to_string(c.dpi) + " dpi, " + std::to_string(c.screenHeight) + " px high");
    engine::EngineConfig config;
    config.width = 540;
    config.height = c.screenHeight;
    engine::Engine e(config);
    GameScene::Build(e);
    PlatformConfig knobs = Manual();
    knobs.dpi = c.dpi;
    ServicesScene::Build(e, {knobs, std::make_shared<MemoryJournal>()});
    EXPECT_FLOAT_EQ(e.findObjectOfType<ADClient>()->UIBannerAdHeight(), c.expected);
  }
  engine::Log::setConsole(true);
}

}  // namespace
}  // namespace servicestest
