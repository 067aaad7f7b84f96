// A new player's first start, from a fresh data directory, played by taps as a
// finger would play it: the entrance question (Yes), the first bid under the
// spotlight, the trump, the six explaining windows in their order, the cards,
// and the score sheet that ends the guided game. In the normal match after it,
// the settings' tutorial button replays the guided game in the same run (from
// the first bid, every tip available, the skip button up), with every window
// touched twice and the back key pressed on the spotlight; the match after the
// replay is dealt as a normal one, and the back key offers to quit again. A
// second start skips the guided game from its first bid's spotlight.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>

#include "app/run_support.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/View.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/bidding/DecisionDialog.h"
#include "game/bidding/SelectTrumpSuitModule.h"
#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideMask.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

const char* const kStepWindows[] = {"PlayGuide_FirstScore", "PlayGuide_FirstDrop",   "PlayGuide_FollowSuit",
                                    "PlayGuide_FirstWinner", "PlayGuide_FirstTrump", "PlayGuide_TrumpBroken"};

KorvaneFrame::UI::UIManager& UI() { return *KorvaneFrame::UI::UIManager::GetInstance(); }

// The module when it is up and settled: active, shown, not animating.
KorvaneFrame::UI::UIModuleBase* Up(const std::string& name) {
  auto* m = UI().FindModule(name);
  if (!m || !m->object()->activeInHierarchy()) return nullptr;
  if (m->myUIView && (!m->myUIView->isVisible() || m->myUIView->isAnimating())) return nullptr;
  return m;
}

// The human's hand as dealt, by card name.
std::set<std::string> HumanHand() {
  std::set<std::string> out;
  auto& ps = PlayerController::GetInstance()->playerInfos;
  if (ps.empty() || !ps[0]) return out;
  for (CardInstance* c : ps[0]->cardsInHand)
    if (c) out.insert(c->name());
  return out;
}

struct Game {
  std::vector<std::string> windows;  // the guide's windows in the order they were touched
  std::vector<int> stepsAfter;       // the step after each touch
  bool guidedDeck = false;           // the human held the tutorial hand
  int cardsPlayed = 0;
  bool ended = false;                // the score sheet ended the guided game
  bool stepHeldOnBack = false;       // the back key left the first bid's window and step
  // The seat whose trick counter the first-winner step's ring sits on (-1: none), and the trick's winner.
  int pointedAt = -1, trickWinner = -2;
};

engine::Vec3 CentreOf(const engine::Object* o) {
  engine::Vec3 c[4];
  engine::RectTransform::of(o)->getWorldCorners(c);
  return {(c[0].x + c[2].x) / 2.f, (c[0].y + c[2].y) / 2.f, 0.f};
}

// The seat of the trick counter under the window's ring, or -1.
int CounterUnderTheRing(KorvaneFrame::UI::UIModuleBase* window) {
  const engine::Vec3 ring = CentreOf(window->FindWidget("RingImage#")->object());
  auto* table = dynamic_cast<GameModule*>(UI().FindModule("GameModule"));
  for (size_t seat = 0; seat < table->showBidObjList.size(); ++seat) {
    const engine::Vec3 c = CentreOf(table->showBidObjList[seat]);
    if (std::abs(c.x - ring.x) < 2.f && std::abs(c.y - ring.y) < 2.f) return static_cast<int>(seat);
  }
  return -1;
}

class GuidedRun {
 public:
  explicit GuidedRun(engine::Engine& e) : eng_(e) {}

  // Steps until the guided game has reached its score sheet and that has ended it; then taps Continue.
  Game PlayGuidedGame(bool touchTwice, int frames) {
    Game g;
    const auto tutorial = TutorialHand();
    for (int f = 0; f < frames && !g.ended; ++f) {
      eng_.step();
      if (!GameFSM::instance) continue;  // the game scene is still loading
      if (!g.guidedDeck && HumanHand() == tutorial) g.guidedDeck = true;
      if (Up("PlayGuideModule_Entrance")) {
        Touch(g, "PlayGuideModule_Entrance", "Yes#");
        continue;
      }
      if (Up("PlayGuide_FirstBid") && ReadyDialog("BidModule_Normal") && GuideMask::Instance->ev &&
          !GuideMask::Instance->ShowTween) {
        if (touchTwice) {
          engine::InputInjector(eng_).key(engine::Key::Back);
          g.stepHeldOnBack = GuideManager::playGuideStepIndex == 2 && Up("PlayGuide_FirstBid");
        }
        Touch(g, "PlayGuide_FirstBid", UI().FindModule("BidModule_Normal")->FindWidget("5#")->object(), touchTwice);
        continue;
      }
      if (Up("PlayGuide_SelectTrump") && ReadyDialog("SelectTrumpSuitModule")) {
        auto* trump = dynamic_cast<SelectTrumpSuitModule*>(UI().FindModule("SelectTrumpSuitModule"));
        Touch(g, "PlayGuide_SelectTrump", trump->guideSelectBtn, touchTwice);
        continue;
      }
      bool stepUp = false;
      for (const char* name : kStepWindows)
        if (auto* window = Up(name)) {
          if (std::string(name) == "PlayGuide_FirstWinner") {
            g.pointedAt = CounterUnderTheRing(window);
            g.trickWinner = GameController::GetInstance()->firstMovePlayerIndex;
          }
          Touch(g, name, static_cast<engine::Object*>(nullptr), touchTwice);
          stepUp = true;
          break;
        }
      if (stepUp) continue;
      if (Up("PlayGuideModule_Tip")) {
        engine::InputInjector(eng_).tap(Centre());
        continue;
      }
      if (auto* sheet = Up("PointModule")) {
        auto* group = sheet->FindWidget("BtnGroup#")->MyCanvasGroup();
        if (!group || !group->blocksRaycasts()) continue;
        g.ended = !GuideManager::shouldShowPlayGuide;
        continue;
      }
      if (TapACard()) ++g.cardsPlayed;
    }
    return g;
  }

  // Once the table's mode actions are usable, the settings' tutorial button and
  // the replay's Yes; then steps until the guided game's bid dialog is up.
  bool ReplayFromTheSettings(int frames) {
    auto* table = dynamic_cast<GameModule*>(UI().FindModule("GameModule"));
    int f = 0;
    for (; f < frames && !table->isCanChangeMode; ++f) eng_.step();
    engine::InputInjector(eng_).tap(table->FindWidget("SettingBtn#")->object());
    for (; f < frames && !Up("SettingModule"); ++f) eng_.step();
    if (!Up("SettingModule")) return false;
    engine::InputInjector(eng_).tap(UI().FindModule("SettingModule")->object()->findDeep("TutorialBtn"));
    for (; f < frames && !Up("RewatchGuideModule"); ++f) eng_.step();
    if (!Up("RewatchGuideModule")) return false;
    engine::InputInjector(eng_).tap(UI().FindModule("RewatchGuideModule")->object()->findDeep("YesBtn"));
    for (; f < frames && !Up("SkipBtnModule"); ++f) eng_.step();
    return Up("SkipBtnModule") != nullptr;
  }

  // Taps the score sheet's Continue and steps until the next match's hands are dealt.
  std::set<std::string> NextDeal(int frames) {
    auto* sheet = UI().FindModule("PointModule");
    for (const char* button : {"SoloNextRound#", "NextRound#"}) {
      engine::Object* o = sheet->FindWidget(button)->object();
      if (o->activeInHierarchy()) {
        engine::InputInjector(eng_).tap(o);
        break;
      }
    }
    // The next match's hands are dealt as the flow enters the deal.
    for (int f = 0; f < frames && GameFSM::instance->stateName != "chooseBid"; ++f) eng_.step();
    eng_.step();
    return HumanHand();
  }

 private:
  static std::set<std::string> TutorialHand() {
    std::set<std::string> out;
    for (const char* name : CardList::GuideCardStr[0]) out.insert(name);
    return out;
  }
  engine::Vec2 Centre() const { return {eng_.config().width / 2.f, eng_.config().height / 2.f}; }

  // Touches the window (its named button, an object, or anywhere), once or twice in a row.
  void Touch(Game& g, const char* window, const char* button, bool twice = false) {
    auto* w = UI().FindModule(window);
    Touch(g, window, button ? w->FindWidget(button)->object() : nullptr, twice);
  }
  void Touch(Game& g, const char* window, engine::Object* target, bool twice) {
    g.windows.push_back(window);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
      if (target) engine::InputInjector(eng_).tap(target);
      else engine::InputInjector(eng_).tap(Centre());
    }
    g.stepsAfter.push_back(GuideManager::playGuideStepIndex);
  }

  // On the human's turn, with the game running, taps the first legal card a finger reaches; true when it was played.
  bool TapACard() {
    if (!GameFSM::instance || GameFSM::instance->stateName != "playerTurn") return false;
    if (eng_.time().timeScale() == 0.f) return false;
    // A tip coming up covers the hand.
    if (auto* tip = UI().FindModule("PlayGuideModule_Tip"); tip && tip->object()->activeInHierarchy() && tip->myUIView->isVisible())
      return false;
    auto* table = dynamic_cast<GameModule*>(UI().FindModule("GameModule"));
    if (!table || !table->FindWidget("Player0HandCard#")->MyCanvasGroup()->blocksRaycasts()) return false;
    for (CardInstance* card : PlayerController::GetInstance()->playerInfos[0]->cardsInHand) {
      if (!card || std::find(table->unLegalCards.begin(), table->unLegalCards.end(), card) != table->unLegalCards.end())
        continue;
      auto at = engine::InputInjector::touchPointOf(dynamic_cast<CardView*>(card->view)->object());
      if (!at) continue;
      engine::InputInjector(eng_).tap(*at);
      // A tip that comes up under the finger takes the touch; the card is tapped again once it has gone.
      return PlayerController::GetInstance()->playerInfos[0]->dropCardThisTurn == card;
    }
    return false;
  }

  engine::Engine& eng_;
};

const std::vector<std::string> kSteps2To9 = {"PlayGuide_FirstBid",    "PlayGuide_SelectTrump", "PlayGuide_FirstScore",
                                             "PlayGuide_FirstDrop",   "PlayGuide_FollowSuit",  "PlayGuide_FirstWinner",
                                             "PlayGuide_FirstTrump",  "PlayGuide_TrumpBroken"};

// A first start of the game on a fresh data directory, stepped by the test;
// nothing may be logged at error level on the way.
class GuidedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::temp_directory_path() / ("quelt_guided_" + std::to_string(::getpid()) + test);
    fs::remove_all(dir_);
    engine::Log::setConsole(false);
    eng_.emplace(HeadlessGameConfig(dir_, 4));
    StartGame(*eng_);
  }
  void TearDown() override {
    eng_.reset();
    engine::Log::setConsole(true);
    EXPECT_EQ(UnexpectedErrors(log_), 0);
    fs::remove_all(dir_);
  }

  engine::Log::Capture log_;
  std::optional<engine::Engine> eng_;
  fs::path dir_;
};

}  // namespace

TEST_F(GuidedGame, AFirstStartIsGuidedByTapsThenReplayedThenNormal) {
  engine::Engine& eng = *eng_;
  GuidedRun run(eng);

  const Game first = run.PlayGuidedGame(false, 9000);
  std::vector<std::string> expected = {"PlayGuideModule_Entrance"};
  expected.insert(expected.end(), kSteps2To9.begin(), kSteps2To9.end());
  EXPECT_EQ(first.windows, expected);
  EXPECT_EQ(first.stepsAfter, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(first.guidedDeck) << "the tutorial deal";
  EXPECT_EQ(first.cardsPlayed, 13);
  EXPECT_EQ(first.pointedAt, first.trickWinner) << "the first-winner step points at the winner's trick counter";
  ASSERT_TRUE(first.ended);
  auto& prefs = eng.prefs();
  EXPECT_EQ(prefs.getInt(GameData::playGuideKey, 0), 1);
  EXPECT_EQ(prefs.getInt(GameData::guideStepIndexKey, 0), 1);
  EXPECT_EQ(GuideManager::playGuideStepIndex, 2);
  EXPECT_TRUE(GuideManager::shouldShowTipGuide);

  // The next match is a normal one: once its bidding has begun, the settings'
  // tutorial button and Yes replay the guided game from the first bid, every
  // tip available again, and the skip button comes with its deal.
  run.NextDeal(1200);
  ASSERT_TRUE(run.ReplayFromTheSettings(1200));
  EXPECT_TRUE(GuideManager::shouldShowPlayGuide);
  EXPECT_EQ(GuideManager::playGuideStepIndex, 2);
  for (int t = 0; t < GuideManager::kTipCount; ++t)
    EXPECT_TRUE(GuideManager::ShouldShowThisTipGuide(static_cast<GuideTipType>(t))) << t;
  EXPECT_NE(Up("SkipBtnModule"), nullptr);

  // The replay, every window touched twice.
  const Game replay = run.PlayGuidedGame(true, 9000);
  EXPECT_EQ(replay.windows, kSteps2To9) << "no entrance in a replay";
  EXPECT_EQ(replay.stepsAfter, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10})) << "one step per window";
  EXPECT_TRUE(replay.stepHeldOnBack);
  EXPECT_TRUE(replay.guidedDeck);
  ASSERT_TRUE(replay.ended);

  // The match after the guided game is an ordinary one.
  const std::set<std::string> hand = run.NextDeal(1200);
  EXPECT_EQ(hand.size(), 13u);
  EXPECT_FALSE(GuideManager::shouldShowPlayGuide);
  std::set<std::string> tutorial;
  for (const char* name : CardList::GuideCardStr[0]) tutorial.insert(name);
  EXPECT_NE(hand, tutorial);
  EXPECT_EQ(UI().FindModule("PlayGuide_FirstBid")->myUIView->isVisible(), false);

  // With the guided game over, the back key offers to quit again.
  EXPECT_EQ(Up("SkipBtnModule"), nullptr);
  engine::InputInjector(eng).key(engine::Key::Back);
  for (int f = 0; f < 60; ++f) eng.step();
  EXPECT_NE(Up("QuitGameModule"), nullptr);
}

// The skip from the first bid's spotlight: the question's Yes takes down the
// bid dialog, its window and the spotlight, and deals an ordinary Normal match
// at Junior; the back key then offers to quit.
TEST_F(GuidedGame, ASkipFromTheFirstBidDealsANormalMatchAtJunior) {
  engine::Engine& eng = *eng_;
  auto stepUntil = [&eng](auto done, int frames) {
    for (int f = 0; f < frames && !done(); ++f) eng.step();
    return done();
  };
  ASSERT_TRUE(stepUntil([] { return GameFSM::instance && Up("PlayGuideModule_Entrance"); }, 1200));
  engine::InputInjector(eng).tap(UI().FindModule("PlayGuideModule_Entrance")->FindWidget("Yes#")->object());
  ASSERT_TRUE(stepUntil(
      [] { return Up("PlayGuide_FirstBid") && GuideMask::Instance->ev && !GuideMask::Instance->ShowTween; }, 1200));

  engine::InputInjector(eng).tap(UI().FindModule("SkipBtnModule")->object()->find("SkipBtn"));
  ASSERT_TRUE(stepUntil([] { return Up("SkipGuideModule") != nullptr; }, 60))
      << "the skip button reaches over the spotlight";
  engine::InputInjector(eng).tap(UI().FindModule("SkipGuideModule")->object()->find("Panel/YesBtn"));
  EXPECT_EQ(GuideMask::Instance->ev, nullptr);
  EXPECT_FALSE(GuideManager::shouldShowPlayGuide);
  ASSERT_TRUE(stepUntil([] { return GameFSM::instance->stateName == "gameModeChange"; }, 120));
  ASSERT_TRUE(stepUntil([] { return GameFSM::instance->stateName == "chooseBid"; }, 120));
  eng.step();
  EXPECT_EQ(HumanHand().size(), 13u);
  std::set<std::string> tutorial;
  for (const char* name : CardList::GuideCardStr[0]) tutorial.insert(name);
  EXPECT_NE(HumanHand(), tutorial) << "an ordinary deal";
  EXPECT_EQ(GameConstThisGame::gameMode, GameMode::Normal);
  EXPECT_EQ(GameConstThisGame::aiTpye, AiTpye::Junior);
  for (const char* gone : {"PlayGuide_FirstBid", "BidModule_Normal", "SkipBtnModule", "SkipGuideModule"})
    EXPECT_EQ(Up(gone), nullptr) << gone;

  engine::InputInjector(eng).key(engine::Key::Back);
  EXPECT_TRUE(stepUntil([] { return Up("QuitGameModule") != nullptr; }, 60));
}
