// Skipping the guided game over the real table: the skip button asks, and Yes
// (only while the table's mode actions are usable) ends the guided game, takes
// down whatever window stopped the game, gives the time scale back and deals an
// ordinary Normal match at Junior 0.4 s later. The tips stay as they were, the
// next start asks no entrance question, and the back key offers to quit again.
// No lets the guided game go on, its dim fading out even while the game stands
// still. Screenshots of a tip window and of the skip question.
#include "game/guide/GuideFixture.h"

#include <functional>

#include "engine/core/Object.h"
#include "game/core/GameData.h"
#include "game/guide/SkipGuideModule.h"
#include "game/guide/TipPlayGuideModule.h"
#include "game/profile/ProfileComponents.h"

using namespace guidetest;

namespace {

struct Skip : GuideTest {
  Skip() : GuideTest(true) {}
  void SetUp() override {
    ProfileComponents::Register();
    GuideTest::SetUp();
    if (HasFatalFailure()) return;
    // A new player who said Yes: the guided game runs, its skip button up, the table's mode actions usable.
    GuideManager::InitGuideState(true);
    GuideManager::AdvanceStep();
    GameConst::gameMode = GameMode::Spades;
    GameConst::aiType = AiTpye::Senior;
    GameConst::roundNum = 7;
    driveHuman = false;
    Deal(GameMode::Normal, 0);
    ui().LoadModule("SkipBtnModule", KorvaneFrame::UI::CanvasType::OtherCanvas);
    table->SetGameModeBtnState(true, false);
    eng().step();
  }
  void TapSkipButton() {
    engine::InputInjector(eng()).tap(ui().FindModule("SkipBtnModule")->object()->find("SkipBtn"));
  }
  engine::Object* Question(const char* button) {
    return ui().FindModule("SkipGuideModule")->object()->find("Panel/" + std::string(button));
  }
  void Answer(const char* button) { engine::InputInjector(eng()).tap(Question(button)); }
  bool StackEmpty() { return UIViewController::Instance()->currentPresendingViewStack.empty(); }
};

struct Holder {
  const char* name;
  bool quickGame;
  // Opens the window that stops the game; returns its module name.
  std::function<const char*()> open;
};

struct SkipOver : Skip, ::testing::WithParamInterface<Holder> {};

}  // namespace

TEST_P(SkipOver, YesEndsTheGuidedGameAndDealsANormalMatchAtJunior) {
  const Holder& h = GetParam();
  GameConst::quickGame = h.quickGame;
  GuideManager::RestoreTimeScale();
  const char* window = h.open();
  Seconds(0.5f);
  ASSERT_NE(Window(window), nullptr);
  ASSERT_EQ(eng().time().timeScale(), 0.f);
  if (std::string(window) == TipPlayGuideModule::kModuleName) Shoot("guide/tip_window.png");

  TapSkipButton();
  ASSERT_TRUE(StepUntil([this] { return Window("SkipGuideModule") != nullptr; }, 60))
      << "the question opens at time scale 0";
  if (h.quickGame) Shoot("guide/skip_question.png");
  Answer("YesBtn");
  EXPECT_FALSE(Shown(window));
  EXPECT_FALSE(TipPlayGuideModule::tipGuideShowing);
  EXPECT_FALSE(Shown("SkipBtnModule"));
  EXPECT_EQ(eng().time().timeScale(), h.quickGame ? 2.f : 1.f);
  EXPECT_FALSE(GuideManager::shouldShowPlayGuide);
  EXPECT_EQ(Prefs().getInt(GameData::playGuideKey, 0), 1);
  EXPECT_EQ(GameConst::gameMode, GameMode::Normal);
  EXPECT_EQ(GameConst::aiType, AiTpye::Junior);
  EXPECT_EQ(GameConst::roundNum, 7) << "the length stays";
  // 0.4 s of game time: 0.2 s in quick game.
  Seconds(0.4f / eng().time().timeScale() - 0.05f);
  EXPECT_FALSE(flow->gameModeHasChange);
  EXPECT_TRUE(StepUntil([this] { return flow->gameModeHasChange; }, 6)) << "dealt 0.4 s after";
  EXPECT_FALSE(Shown("SkipGuideModule")) << "its dim has faded";

  // The tips are as they were: what was shown stays shown, the rest still shows once.
  EXPECT_EQ(Prefs().hasKey(GuideManager::GetTipGuideKey(GuideTipType::DropBiggerCard)),
            std::string(window) == TipPlayGuideModule::kModuleName);
  EXPECT_TRUE(GuideManager::ShouldShowThisTipGuide(GuideTipType::SpadesScore));

  // The back key offers to quit again, and the next start asks nothing.
  EXPECT_TRUE(StackEmpty());
  BackKey();
  Seconds(0.5f);
  EXPECT_TRUE(Shown("QuitGameModule"));
  GuideManager::Reset();
  GuideManager::InitGuideState(false);
  EXPECT_FALSE(GuideManager::IsGuideEntrance());
  EXPECT_FALSE(GuideManager::shouldShowPlayGuide);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SkipOver,
    ::testing::Values(Holder{"StepWindow", false,
                             [] {
                               GuideManager::playGuideStepIndex = 4;
                               GuideManager::ShowPlayGuide_FirstScore();
                               return "PlayGuide_FirstScore";
                             }},
                      Holder{"TipWindowInQuickGame", true,
                             [] {
                               GuideManager::ShowPlayGuide_Tip(GuideTipType::DropBiggerCard, "");
                               return TipPlayGuideModule::kModuleName;
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Skip, NothingHappensWhileTheModeActionsAreLockedAndNoGoesOn) {
  table->SetGameModeBtnState(false, false);
  TapSkipButton();
  Seconds(0.5f);
  EXPECT_FALSE(Shown("SkipGuideModule")) << "the button does nothing while locked";

  table->SetGameModeBtnState(true, false);
  TapSkipButton();
  ASSERT_TRUE(StepUntil([this] { return Window("SkipGuideModule") != nullptr; }, 60));
  table->SetGameModeBtnState(false, false);
  Answer("YesBtn");
  Seconds(0.5f);
  EXPECT_NE(Window("SkipGuideModule"), nullptr) << "Yes is ignored and the question stays";
  EXPECT_TRUE(GuideManager::shouldShowPlayGuide);

  // No, under a step window that stops the game: the dim fades on real time and the guided game goes on.
  GuideManager::playGuideStepIndex = 4;
  GuideManager::ShowPlayGuide_FirstScore();
  Seconds(0.3f);
  table->SetGameModeBtnState(true, false);
  TapSkipButton();
  ASSERT_TRUE(StepUntil([this] { return Window("SkipGuideModule") != nullptr; }, 60));
  Answer("NoBtn");
  ui().CloseModule("SkipGuideModule");
  Seconds(0.5f);
  EXPECT_FALSE(Shown("SkipGuideModule"));
  EXPECT_FALSE(ui().FindModule("SkipGuideModule")->object()->activeSelf());
  EXPECT_TRUE(GuideManager::shouldShowPlayGuide);
  EXPECT_EQ(GuideManager::playGuideStepIndex, 4);
  EXPECT_TRUE(Shown("PlayGuide_FirstScore"));
  EXPECT_TRUE(Shown("SkipBtnModule"));
}
