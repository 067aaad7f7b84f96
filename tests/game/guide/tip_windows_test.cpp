// The tip windows that hold a step of the game back over the real table and
// bidding: the Spades scoring holds the round-complete banner, the first Spades
// match and the table cards of the three-player modes hold the bidding. Each
// hands the step back when it is closed, once, however many touches and back
// keys reach it; the table-cards window lets touches through only over the
// cards and sets its spotlight up again when a replay makes it due once more;
// auto-play answers both windows through their buttons. The long tip and the
// spotlight on the table's top buttons, which nothing opens yet, work alone.
#include "game/guide/GuideFixture.h"

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AutoPlay.h"
#include "game/core/FinishGameManger.h"
#include "game/guide/EventPenetrate.h"
#include "game/guide/TipPlayGuideModule.h"

using namespace guidetest;

namespace {

struct TipWindows : GuideTest {
  void SetUp() override {
    GuideTest::SetUp();
    if (HasFatalFailure()) return;
    GuideManager::InitGuideState(true);
    // A returning player past the guided game, tips on.
    GuideManager::shouldShowPlayGuide = false;
  }
  void TearDown() override {
    AutoPlay::enabled = false;
    GuideTest::TearDown();
  }

  void StopBidding() {
    if (auto h = Anim().CallBidCoroutine()) h->ForceStop();
  }
  int Banners() {
    int n = 0;
    for (engine::Object* o : KorvaneFrame::Tool::SystemDefine::gameCanvas()->children())
      if (o->name() == "RoundComplete" && !o->isDestroyed()) ++n;
    return n;
  }
  // A tap on the tip, then the back key and a close by name while it hides.
  void CloseThrice() {
    TapAt(Centre());
    BackKey();
    ui().CloseModule(TipPlayGuideModule::kModuleName);
  }
};

}  // namespace

TEST_F(TipWindows, TheSpadesScoringTipHoldsTheRoundCompleteBannerUntilClosed) {
  GameConst::quickGame = true;
  GuideManager::RestoreTimeScale();
  Deal(GameMode::Spades, 0);
  FinishGameManger::Instance()->PlayGameEndAnime();
  ASSERT_TRUE(StepUntil([this] { return Window(TipPlayGuideModule::kModuleName) != nullptr; }, 120));
  EXPECT_TRUE(TipPlayGuideModule::tipGuideShowing);
  EXPECT_EQ(eng().time().timeScale(), 0.f);
  Seconds(3.f);
  EXPECT_EQ(Banners(), 0) << "the banner waits for the tip";
  EXPECT_FALSE(flow->endTurn);

  CloseThrice();
  EXPECT_EQ(Banners(), 1) << "one banner, however the tip was closed";
  EXPECT_EQ(eng().time().timeScale(), 2.f) << "quick game";
  EXPECT_FALSE(TipPlayGuideModule::tipGuideShowing);
  EXPECT_TRUE(StepUntil([this] { return flow->endTurn; }, 600)) << "the round goes on to its score sheet";
}

TEST_F(TipWindows, TheFirstSpadesTipHoldsTheBiddingAndThenGivesTheModeActionsBack) {
  driveHuman = false;
  Deal(GameMode::Spades, 1);
  table->SetGameModeBtnState(false, false);
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return Window(TipPlayGuideModule::kModuleName) != nullptr; }, 120));
  Seconds(2.f);
  EXPECT_FALSE(BiddingRunning());
  EXPECT_FALSE(table->isCanChangeMode);
  EXPECT_TRUE(asked.empty());

  CloseThrice();
  ASSERT_TRUE(BiddingRunning());
  const auto bidding = Anim().CallBidCoroutine();
  EXPECT_TRUE(table->isCanChangeMode);
  EXPECT_EQ(eng().time().timeScale(), 1.f);
  // The three computers bid in turn, then the human's dialog waits: one routine, started once.
  ASSERT_TRUE(StepUntil([this] { return OpenDialog("BidModule_Spades") != nullptr; }, 600));
  EXPECT_EQ(Anim().CallBidCoroutine(), bidding);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));

  // The next Spades bidding starts at once.
  StopBidding();
  Deal(GameMode::Spades, 1);
  Anim().CallBidAnim();
  EXPECT_TRUE(BiddingRunning());
}

// Opened twice: by its button the first time; the second time, after a replay
// made the tip due again in the same run, by the back key.
TEST_F(TipWindows, TheTableCardsWindowSpotlightsTheKittyAndStartsTheBiddingOnce) {
  auto window = [this] { return ui().FindModule("PlayGuide_ForeCards"); };
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "button" : "back key");
    Deal(byButton ? GameMode::Gommeli : GameMode::Fixed, 0);
    table->SetGameModeBtnState(false, false);
    Anim().CallBidAnim();
    ASSERT_TRUE(StepUntil([&] { return Window("PlayGuide_ForeCards") && mask->ev && mask->ev->target(); }, 120));
    Seconds(1.f);
    EXPECT_FALSE(BiddingRunning());
    EXPECT_EQ(eng().time().timeScale(), 1.f) << "the game's time runs on";

    engine::Object* area = window()->FindWidget("LeaveCardsArea#")->object();
    EXPECT_EQ(mask->ev->target(), area);
    const engine::Rect box = engine::RectTransform::of(area)->rect();
    EXPECT_FLOAT_EQ(box.width, W("Player2HandCard#")->rectTransform()->rect().width + 20.f);
    EXPECT_FLOAT_EQ(box.height, 305.f);
    const engine::Vec2 inside = engine::InputInjector::pointOf(area);
    EXPECT_FALSE(mask->ev->IsRaycastLocationValid(inside)) << "a touch over the cards reaches the table";
    EXPECT_TRUE(mask->ev->IsRaycastLocationValid({inside.x, inside.y + 400.f})) << "elsewhere the spotlight takes it";
    TapAt(Centre());
    EXPECT_FALSE(BiddingRunning()) << "a touch outside the area and the button changes nothing";

    if (byButton) Tap("NextBtn#");
    else BackKey();
    ASSERT_TRUE(BiddingRunning());
    const auto bidding = Anim().CallBidCoroutine();
    Tap("NextBtn#");
    BackKey();
    ui().CloseModule("PlayGuide_ForeCards");
    EXPECT_EQ(Anim().CallBidCoroutine(), bidding) << "closed once";
    EXPECT_EQ(mask->ev, nullptr) << "the spotlight is gone";
    EXPECT_TRUE(table->isCanChangeMode);
    Seconds(0.5f);
    EXPECT_FALSE(Shown("PlayGuide_ForeCards"));
    StopBidding();
    GuideManager::ReStartPlayGuide();
    GuideManager::shouldShowPlayGuide = false;
  }
}

// Auto-play's finger answers a window that stands over a still game after half a second of real time.
TEST_F(TipWindows, AutoPlayPutsTheWindowsAwayThroughTheirButtons) {
  AutoPlay::enabled = true;
  Deal(GameMode::Spades, 0);
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return Window(TipPlayGuideModule::kModuleName) != nullptr; }, 120));
  EXPECT_TRUE(StepUntil([this] { return BiddingRunning(); }, 60));
  StopBidding();

  Deal(GameMode::Gommeli, 0);
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return Window("PlayGuide_ForeCards") != nullptr; }, 120));
  EXPECT_TRUE(StepUntil([this] { return BiddingRunning(); }, 60));
  EXPECT_EQ(mask->ev, nullptr);
}

// ---------------------------------------------------------------------------
// The two windows nothing in the flow opens yet

TEST_F(TipWindows, TheLongTipLeavesTheGameRunningAndGoesWithTheHumansCard) {
  GuideManager::ShowPlayGuide_LongTip(GuideTipType::FollowTrumpSuit, CardSuit::Heart, CardSuit::Spade);
  Seconds(0.5f);
  ASSERT_NE(Window("PlayGuideModule_LongTip"), nullptr);
  EXPECT_EQ(eng().time().timeScale(), 1.f);
  EXPECT_TRUE(Prefs().hasKey(GuideManager::GetTipGuideKey(GuideTipType::FollowTrumpSuit)));
  EXPECT_TRUE(GuideManager::ShouldShowThisTipGuide(GuideTipType::DropBiggerCard)) << "it does not hold the tips back";
  GuideManager::CloseShowGuideTip();
  Seconds(0.5f);
  EXPECT_FALSE(Shown("PlayGuideModule_LongTip"));
}

TEST_F(TipWindows, TheGameButtonSpotlightMovesFromTheModeButtonToTheSettingsAndThenDeals) {
  Deal(GameMode::Normal, 0);
  ASSERT_TRUE(GuideManager::IsGameBtnGuide(GuideTipType::GameBtnGuide));
  GuideManager::ShowPlayGuide_GameBtn();
  for (const char* target : {"GameMode#", "SettingBtn#"}) {
    SCOPED_TRACE(target);
    ASSERT_TRUE(StepUntil([this] { return Window("PlayGuide_GameBtn") && mask->ev && !mask->ShowTween; }, 120));
    EXPECT_EQ(mask->ev->target(), W(target)->object());
    Tap("NextBtn#");
  }
  EXPECT_EQ(mask->ev, nullptr);
  EXPECT_FALSE(GuideManager::IsGameBtnGuide(GuideTipType::GameBtnGuide));
  EXPECT_TRUE(StepUntil([this] { return BiddingRunning(); }, 900)) << "its close starts the deal";
}
