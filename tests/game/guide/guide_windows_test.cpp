// The guided game's windows over the real table: the entrance's answers (the
// back key and auto-play answering No), the step windows of steps 4 to 9 that
// stop the game and advance once however they are closed, a second opening
// running one pointer loop, and the first-bid and trump windows that only their
// dialog's choice closes.
#include "game/guide/GuideFixture.h"

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/bidding/SelectTrumpSuitModule.h"
#include "game/core/AutoPlay.h"
#include "game/core/GameData.h"
#include "game/guide/EventPenetrate.h"
#include "game/guide/PlayGuide_Step.h"

using namespace guidetest;

namespace {

struct FlurrySpy : IFlurryManager {
  void LogNeedGuide(bool isGuide) override { answers.push_back(isGuide); }
  // A list and not a flag, so that an answer reported twice shows as two entries.
  std::vector<bool> answers;
};

bool OnViewStack(KorvaneFrame::UI::UIModuleBase* module) {
  // Compares addresses, so it also works for a window that has closed but whose module still
  // exists. An entry left behind would stand between the back key and the window really on top.
  auto& stack = UIViewController::Instance()->currentPresendingViewStack;
  return std::find(stack.begin(), stack.end(), module) != stack.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// The entrance

struct EntranceCase {
  const char* name;
  // Receives the running test, so a row can tap, press the back key or let time pass.
  std::function<void(GuideTest&)> answer;
  bool guided;
};

struct EntranceTest : GuideTest, ::testing::WithParamInterface<EntranceCase> {
  FlurrySpy flurry;
  void SetUp() override {
    GuideTest::SetUp();
    if (HasFatalFailure()) return;
    GameLinks::Set(static_cast<IFlurryManager*>(&flurry));
  }
  void TearDown() override {
    // Auto-play is a static switch, so it is cleared here as well, in case a test ends before its
    // row has switched it off.
    AutoPlay::enabled = false;
    // The link points at a member of this fixture and must not outlive it. The cast picks the
    // overload, which a bare nullptr could not do.
    GameLinks::Set(static_cast<IFlurryManager*>(nullptr));
    GuideTest::TearDown();
  }
};

TEST_P(EntranceTest, TheAnswerStartsTheDealOnce) {
  const EntranceCase& c = GetParam();
  // Puts the guide at step 1 with nothing answered, the state in which the entrance opens.
  GuideManager::InitGuideState(true);
  driveHuman = false;
  Deal(GameMode::Normal, 0);
  Anim().TryShowGameBeginAnimation();
  ASSERT_TRUE(StepUntil([this] { return Window("PlayGuideModule_Entrance") != nullptr; }, 120));
  // A further second, so that a deal that is really held can be told from one that is merely slow
  // to start.
  Seconds(1.f);
  EXPECT_FALSE(BiddingRunning()) << "the deal waits for the answer";
  // Fetched while the window is up, as the address is needed after it has closed to search the
  // view stack.
  auto* entrance = ui().FindModule("PlayGuideModule_Entrance");

  c.answer(*this);
  // A second answer, by a tap or the back key, changes nothing.
  Tap("No#");
  BackKey();
  // One entry in spite of the two further answers, and it is the first answer that counts.
  EXPECT_EQ(flurry.answers, std::vector<bool>{c.guided});
  EXPECT_EQ(GuideManager::shouldShowPlayGuide, c.guided);
  EXPECT_EQ(GuideManager::shouldShowTipGuide, c.guided) << "No switches the tips off";
  // Yes moves on to step 2, the bid, while No leaves the guide at step 1 and stores it as done.
  EXPECT_EQ(GuideManager::playGuideStepIndex, c.guided ? 2 : 1);
  EXPECT_EQ(Prefs().getInt(GameData::guideStepIndexKey, 0), c.guided ? 2 : 1);
  EXPECT_EQ(Prefs().hasKey(GameData::playGuideKey), !c.guided);
  EXPECT_EQ(Shown("SkipBtnModule"), c.guided);
  // The closing animation needs this time; the checks on the window and the view stack hold only
  // after it.
  Seconds(0.5f);
  EXPECT_FALSE(Shown("PlayGuideModule_Entrance"));
  EXPECT_FALSE(OnViewStack(entrance)) << "the entrance's entry does not outlive it";
  EXPECT_TRUE(StepUntil([this] { return BiddingRunning(); }, 900)) << "the deal went on";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EntranceTest,
    ::testing::Values(EntranceCase{"Yes", [](GuideTest& t) { t.Tap("Yes#"); }, true},
                      EntranceCase{"No", [](GuideTest& t) { t.Tap("No#"); }, false},
                      EntranceCase{"BackKey", [](GuideTest& t) { t.BackKey(); }, false},
                      EntranceCase{"AutoPlay",
                                   [](GuideTest& t) {
                                     // On just long enough for auto-play to answer the entrance,
                                     // then off again so that it does not go on to play the deal.
                                     AutoPlay::enabled = true;
                                     t.Seconds(1.f);
                                     AutoPlay::enabled = false;
                                   },
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Steps 4 to 9

TEST_F(GuideTest, AStepWindowStopsTheGameAndAdvancesOnceHoweverItIsClosed) {
  // The trump-broken banner's view, which the last of these steps leaves on screen.
  engine::Object* banner = eng().createObject("SpadeAnime", KorvaneFrame::Tool::SystemDefine::gameCanvas());
  engine::RectTransform::ensure(banner);
  auto* bannerView = banner->addComponent<engine::View>();
  bannerView->setCategory("WidgetAnime");
  // Shown once for all the steps and not again between them. Since step 9 hides it, that step has
  // to stay the last row of the table.
  bannerView->setVisible(true);

  struct Step {
    int step;
    void (*open)();
    const char* window;
    // Decides which speed closing the window must bring back: 2 in a quick game, else 1.
    bool quickGame;
    std::function<void(GuideTest&, KorvaneFrame::UI::UIModuleBase*)> close;
  };
  // The second tap lands where the window was and must not move the guide on by another step.
  auto tapTwice = [](GuideTest& t, KorvaneFrame::UI::UIModuleBase*) {
    t.TapAt(t.Centre());
    t.TapAt(t.Centre());
  };
  auto backThenTap = [](GuideTest& t, KorvaneFrame::UI::UIModuleBase*) {
    t.BackKey();
    t.TapAt(t.Centre());
  };
  // Closes in code and without input, so the window itself has to ignore the second call. The
  // pointer stays usable because closing does not destroy the module at once.
  auto closeTwice = [](GuideTest&, KorvaneFrame::UI::UIModuleBase* w) {
    w->CloseThisView();
    w->CloseThisView();
  };
  const Step steps[] = {
      {4, &GuideManager::ShowPlayGuide_FirstScore, "PlayGuide_FirstScore", false, tapTwice},
      {5, &GuideManager::ShowPlayGuide_FirstDrop, "PlayGuide_FirstDrop", true, backThenTap},
      {6, &GuideManager::ShowPlayGuide_FollowSuit, "PlayGuide_FollowSuit", false, closeTwice},
      {7, &GuideManager::ShowPlayGuide_FirstWinner, "PlayGuide_FirstWinner", false, tapTwice},
      {8, &GuideManager::ShowPlayGuide_FirstTrump, "PlayGuide_FirstTrump", true, tapTwice},
      {9, &GuideManager::ShowPlayGuide_TrumpBroken, "PlayGuide_TrumpBroken", false, tapTwice},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.window);
    // Set before the time scale is restored, so that a step does not begin at the speed of the row
    // before it.
    GameConst::quickGame = s.quickGame;
    GuideManager::RestoreTimeScale();
    // One step too early. For FirstScore the guide stands at 3, and opening the window of step 4
    // has to do nothing.
    GuideManager::playGuideStepIndex = s.step - 1;
    s.open();
    eng().step();
    EXPECT_FALSE(Shown(s.window)) << "not its step: nothing opens";
    GuideManager::playGuideStepIndex = s.step;
    int fired = 0;
    // Started before the window opens and due after 0.2 s of game time. If the clock ran on, it
    // would fire during the second spent under the window; after the close, 0.3 s are enough at
    // either speed.
    DelayManager::DelayCallBack(0.2f, [&fired] { ++fired; });
    s.open();
    Seconds(1.f);
    auto* window = Window(s.window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(eng().time().timeScale(), 0.f);
    EXPECT_EQ(fired, 0) << "scaled time stands still under the window";
    EXPECT_TRUE(bannerView->isVisible());

    s.close(*this, window);
    // One step further although every row closes its window twice: from 4 the guide goes to 5 and
    // not to 6, in memory and in the store alike.
    EXPECT_EQ(GuideManager::playGuideStepIndex, s.step + 1);
    EXPECT_EQ(Prefs().getInt(GameData::guideStepIndexKey, 0), s.step + 1);
    EXPECT_EQ(eng().time().timeScale(), s.quickGame ? 2.f : 1.f);
    Seconds(0.3f);
    EXPECT_EQ(fired, 1) << "the wait runs out once the window has gone";
    EXPECT_FALSE(Shown(s.window));
    EXPECT_FALSE(OnViewStack(window));
    EXPECT_EQ(bannerView->isVisible(), s.step != 9) << "the banner goes with the trump-broken step";
  }
}

// The trump-broken banner in the human's turn hands its step to the window
// once: a later tap that the window does not take (the skip button above it)
// opens no second copy, so the back key closes the skip question on top and
// one tap on the window then leaves nothing on the view stack.
TEST_F(GuideTest, TheTrumpBrokenBannerOpensItsStepWindowOnce) {
  ui().LoadModule("SkipBtnModule", KorvaneFrame::UI::CanvasType::OtherCanvas);
  GuideManager::playGuideStepIndex = 9;
  Seat(GameMode::Normal);
  table->isCanChangeMode = true;  // the bidding is over: the skip button asks its question
  // Together with the lines below this sets up what the banner needs: a trump suit, its declarer,
  // trump broken and the human's turn.
  Player(0)->trumpSuit = CardSuit::Heart;
  GC().trumpPlayerIndex = 0;
  GC().trumpBroken = true;
  flow->isPlayerTurn = true;
  table->CheckTrumpBroken();
  ASSERT_NE(table->object()->find("SBroke"), nullptr);
  TapAt(Centre());
  ASSERT_TRUE(StepUntil([this] { return Window("PlayGuide_TrumpBroken") != nullptr; }, 120));
  auto* window = ui().FindModule("PlayGuide_TrumpBroken");
  // Counts the entries instead of asking for one, because a second copy would go unnoticed until a
  // close removed just one of them.
  auto entries = [window] {
    auto& stack = UIViewController::Instance()->currentPresendingViewStack;
    return std::count(stack.begin(), stack.end(), window);
  };
  EXPECT_EQ(entries(), 1);

  engine::InputInjector(eng()).tap(ui().FindModule("SkipBtnModule")->object()->find("SkipBtn"));
  ASSERT_TRUE(StepUntil([this] { return Window("SkipGuideModule") != nullptr; }, 120));
  EXPECT_EQ(entries(), 1);
  BackKey();
  ASSERT_TRUE(StepUntil([this] { return !Shown("SkipGuideModule"); }, 120));
  EXPECT_TRUE(Shown("PlayGuide_TrumpBroken")) << "the back key closed the question on top";
  // The back key was used up by the question on top, so the step is still open.
  EXPECT_EQ(GuideManager::playGuideStepIndex, 9);

  Seconds(0.5f);
  TapAt(Centre());
  EXPECT_EQ(GuideManager::playGuideStepIndex, 10);
  Seconds(0.5f);
  // With a doubled entry one would be left here after the single close.
  EXPECT_EQ(entries(), 0);
  EXPECT_FALSE(Shown("PlayGuide_TrumpBroken"));
}

// A replay opens each step window again: one pointer loop, and one step per touch.
TEST_F(GuideTest, ASecondOpeningRunsOneLoopAndOneTouchStillAdvancesOnce) {
  GuideManager::playGuideStepIndex = 4;
  GuideManager::ShowPlayGuide_FirstScore();
  Seconds(0.5f);
  auto* window = dynamic_cast<PlayGuide_Step*>(ui().FindModule("PlayGuide_FirstScore"));
  ASSERT_NE(window, nullptr);
  // A copy of the handle, because the second opening puts a new tween into the member. Only
  // through this copy can the old loop still be asked whether it was killed.
  const engine::TweenPtr firstLoop = window->pointer.fingerAnimSeq;
  ASSERT_TRUE(firstLoop && firstLoop->isActive());
  TapAt(Centre());
  Seconds(0.5f);

  GuideManager::ReStartPlayGuide();
  // Restarting puts the guide at step 2, where this window would not open, so the step is set by
  // hand.
  GuideManager::playGuideStepIndex = 4;
  GuideManager::ShowPlayGuide_FirstScore();
  Seconds(0.5f);
  EXPECT_FALSE(firstLoop->isActive()) << "the first opening's loop was killed";
  // The same window object serves both openings, so the pointer from the first one is still good
  // here.
  ASSERT_TRUE(window->pointer.fingerAnimSeq && window->pointer.fingerAnimSeq->isActive());
  TapAt(Centre());
  TapAt(Centre());
  EXPECT_EQ(GuideManager::playGuideStepIndex, 5);
}

// ---------------------------------------------------------------------------
// Steps 2 and 3 over the dialogs

TEST_F(GuideTest, OnlyTheDialogsChoiceClosesTheFirstBidAndTrumpWindows) {
  GuideManager::playGuideStepIndex = 2;
  driveHuman = false;
  humanTrump.reset();
  Deal(GameMode::Normal, 0);
  Anim().CallBidAnim();
  // Also waits for the circle to stop shrinking and for the touch filter to be in place, as the
  // tap on the bid has to pass through it.
  ASSERT_TRUE(StepUntil([this] { return Window("PlayGuide_FirstBid") && mask->ev && !mask->ShowTween; }, 600));
  BackKey();
  Seconds(0.5f);
  EXPECT_EQ(GuideManager::playGuideStepIndex, 2) << "the back key leaves the bid to make";
  EXPECT_TRUE(Shown("PlayGuide_FirstBid"));
  EXPECT_NE(mask->ev, nullptr);
  Tap("5#");
  // The bid has already closed the window. A second close must not advance the guide again, so the
  // step stays at 3.
  ui().CloseModule("PlayGuide_FirstBid");
  EXPECT_EQ(GuideManager::playGuideStepIndex, 3) << "closed once";
  EXPECT_EQ(mask->ev, nullptr);

  // The computers pass; the human declares and chooses trump under the spotlight.
  ASSERT_TRUE(StepUntil([this] { return Window("PlayGuide_SelectTrump") && mask->ev; }, 1500));
  auto* trump = dynamic_cast<SelectTrumpSuitModule*>(ui().FindModule("SelectTrumpSuitModule"));
  ASSERT_NE(trump, nullptr);
  // The touch filter lets through what lies on its target, so this must be the very button the
  // dialog offers for the guided choice.
  EXPECT_EQ(mask->ev->target(), trump->guideSelectBtn);
  BackKey();
  Seconds(0.5f);
  EXPECT_EQ(GuideManager::playGuideStepIndex, 3);
  // One tap does three things: the dialog takes spades, the guide moves on to step 4 and the
  // spotlight comes down.
  engine::InputInjector(eng()).tap(trump->guideSelectBtn);
  EXPECT_EQ(Player(0)->trumpSuit, CardSuit::Spade);
  EXPECT_EQ(GuideManager::playGuideStepIndex, 4);
  EXPECT_EQ(mask->ev, nullptr);
  // The step and the mask change at once, but the window needs its closing animation before it
  // counts as gone.
  Seconds(0.5f);
  EXPECT_FALSE(Shown("PlayGuide_SelectTrump"));
}
