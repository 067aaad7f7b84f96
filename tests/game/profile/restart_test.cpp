// A new game from the mode dialog: Play starts it at once or, once a card of
// the running match has been played, after the confirmation; Back and No keep
// the running match exactly as it was; the round-end animation refuses Play.
// A restart drops the old match at once (settings, history, the resume
// markers), lets nothing of the old round run on (delayed calls, card
// flights, round continuations) and deals 0.4 s later through its own call.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIViewController.h"
#include "game/core/CardList.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameData.h"
#include "game/core/GameStrategyManager.h"
#include "game/core/RoundInfoList.h"
#include "game/core/RoundScope.h"
#include "game/profile/NewGameModule.h"
#include "game/profile/ProfileFixture.h"
#include "game/profile/RuleGameModeModule.h"
#include "game/table/CardController.h"
#include "game/table/RestartSequence.h"

namespace {
using namespace Korvane::Quelt;
namespace fs = std::filesystem;

class Restart : public profiletest::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    fsm = std::make_unique<GameFSM>();
    GameFSM::instance = fsm.get();
    // A Normal match of 5 rounds at Junior, in its second round, resumable.
    GameConstThisGame::SetRuleThisGame();
    GC().SetRoundEndState();
    CardController::GetInstance()->alreadyGiveCard = true;
    RoundInfoList::GetInstance()->SeachRoundInfos.resize(1);
    RoundInfoList::GetInstance()->SaveRoundInfo();
    GameData::isPlayingLastGame(true);
    eng().prefs().setInt(GameData::isRoundOverKey, 0);
    eng().prefs().setInt(GameData::curFirstMoveIndexKey, 2);
    fs::remove(dataDir_ / "GameSetting.xml");
  }

  // Gommeli, Senior, 1 round, then Play.
  RuleGameModeModule* ChooseAndPlay() {
    auto* mode = Open<RuleGameModeModule>("GameMode#", "GameModeModule");
    Tap("SelectMode3");
    Tap("AiSelectPanel/Level2");
    Tap("RoundSelectPanel/Round0");
    Tap("PlayBtn#");
    return mode;
  }
  bool OldMatchKept() {
    return GameConstThisGame::gameMode == GameMode::Normal && GameConst::gameMode == GameMode::Normal &&
           GameConstThisGame::roundNum == 5 && GameConstThisGame::aiTpye == AiTpye::Junior &&
           !fs::exists(dataDir_ / "GameSetting.xml") && RoundInfoList::GetInstance()->SeachRoundInfos.size() == 1 &&
           fs::exists(dataDir_ / "RoundInfo.json") && GameData::isPlayingLastGame() && !GC().roundEnd() &&
           !fsm->gameModeHasChange;
  }
  // What a restart into Gommeli, Senior, 1 round leaves before its deal.
  void ExpectNewMatchPending() {
    EXPECT_EQ(GameConstThisGame::gameMode, GameMode::Gommeli);
    EXPECT_EQ(GameConstThisGame::aiTpye, AiTpye::Senior);
    EXPECT_EQ(GameConstThisGame::roundNum, 1);
    EXPECT_NE(SettingFile().find("<gameMode>G</gameMode>"), std::string::npos) << SettingFile();
    EXPECT_EQ(analytics.events, std::vector<std::string>{"LogGameStart 3 1 2"});
    EXPECT_FALSE(GameData::ShouldShowNewGameMode());
    EXPECT_TRUE(table->roundIdNeedReturnZero);
    EXPECT_TRUE(RoundInfoList::GetInstance()->SeachRoundInfos.empty());
    EXPECT_FALSE(table->isLookingOther());
    EXPECT_FALSE(table->gameModeMask->activeSelf());
    // Nothing left to resume, should the game be killed now.
    EXPECT_EQ(eng().prefs().getInt(GameData::isTurnOverKey, 0), 1);
    EXPECT_EQ(eng().prefs().getInt(GameData::isRoundOverKey, 0), 1);
    EXPECT_FALSE(eng().prefs().hasKey(GameData::curFirstMoveIndexKey));
    EXPECT_FALSE(fs::exists(dataDir_ / "RoundInfo.json"));
    // The deal waits for the restart's own call.
    EXPECT_FALSE(fsm->gameModeHasChange);
    Seconds(0.35f);
    EXPECT_FALSE(fsm->gameModeHasChange);
    Seconds(0.1f);
    EXPECT_TRUE(fsm->gameModeHasChange);
    EXPECT_TRUE(GC().roundEnd());
    EXPECT_FALSE(CardController::GetInstance()->alreadyGiveCard);
  }
};

// With no card played yet Play starts the match at once; after one, it asks first.
class RestartPlay : public Restart, public ::testing::WithParamInterface<bool> {};

TEST_P(RestartPlay, StartsTheChosenMatchAtOnceOrAfterTheConfirmation) {
  const bool cardPlayed = GetParam();
  GameData::ShouldShowNewGameMode(cardPlayed);
  RuleGameModeModule* mode = ChooseAndPlay();
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(Plays("OpenView"), 2) << "the mode dialog's opening and its Play";
  auto* confirm = Find<NewGameModule>("NewGameModule");
  if (cardPlayed) {
    Seconds(0.4f);
    EXPECT_FALSE(Shown(mode));
    ASSERT_TRUE(Shown(confirm));
    EXPECT_TRUE(OldMatchKept());
    EXPECT_TRUE(table->isLookingOther());
    EXPECT_TRUE(table->gameModeMask->activeSelf());
    Tap("NewGameModule/Panel/YesBtn");
    EXPECT_EQ(Plays("OpenView"), 3);
  } else {
    EXPECT_EQ(confirm, nullptr);
  }
  ExpectNewMatchPending();
  EXPECT_FALSE(Shown(mode));
  EXPECT_FALSE(Shown(confirm));
  EXPECT_EQ(OpenDialogs(), 0u);
}

INSTANTIATE_TEST_SUITE_P(CardPlayed, RestartPlay, ::testing::Bool());

TEST_F(Restart, BackAndNoLeaveTheRunningMatchAsItWas) {
  const struct {
    const char* leg;
    bool confirm;
    std::function<void()> leave;
  } legs[] = {
      {"mode dialog, Back", false, [&] { Tap("BackBtn#"); }},
      {"mode dialog, back key", false, [&] { BackKey(); }},
      {"confirmation, No", true, [&] { Tap("NewGameModule/Panel/NoBtn"); }},
      {"confirmation, back key", true, [&] { BackKey(); }},
  };
  for (const auto& l : legs) {
    SCOPED_TRACE(l.leg);
    GameData::ShouldShowNewGameMode(l.confirm);
    Open<RuleGameModeModule>("GameMode#", "GameModeModule");
    Tap("SelectMode4");
    if (l.confirm) {
      Tap("PlayBtn#");
      Seconds(0.4f);
      ASSERT_TRUE(Shown(Find<NewGameModule>("NewGameModule")));
    }
    l.leave();
    Seconds(0.5f);
    EXPECT_TRUE(OldMatchKept());
    EXPECT_EQ(GameData::ShouldShowNewGameMode(), l.confirm);
    EXPECT_FALSE(table->isLookingOther());
    EXPECT_FALSE(table->gameModeMask->activeSelf());
    EXPECT_EQ(OpenDialogs(), 0u);
    EXPECT_TRUE(analytics.events.empty());
  }
  // The next opening shows the running match, not the abandoned choice.
  Open<RuleGameModeModule>("GameMode#", "GameModeModule");
  EXPECT_EQ(table->changeNumber, 0);
}

TEST_F(Restart, PlayDuringTheRoundEndAnimationDoesNothing) {
  auto* mode = Open<RuleGameModeModule>("GameMode#", "GameModeModule");
  UIViewController::Instance()->roundEndAnimePlaying = true;
  Tap("SelectMode3");
  Tap("PlayBtn#");
  Seconds(0.5f);
  EXPECT_TRUE(Shown(mode));
  EXPECT_TRUE(OldMatchKept());
  EXPECT_EQ(Find<NewGameModule>("NewGameModule"), nullptr);
  UIViewController::Instance()->roundEndAnimePlaying = false;
}

TEST_F(Restart, NothingOfTheOldRoundRunsOnButTheDealDoes) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0);
  GC().SetRoundEndState();
  int fired = 0;
  DelayManager::DelayCallBack(0.1f, [&] { ++fired; });
  auto continuation = RoundScope::Bind([&] { ++fired; });
  // A card of the human's in flight to the table, its landing still to come.
  CardInstance* card = Player(0)->cardsInHand[3];
  engine::Object* o = ObjectOf(card);
  engine::Object* deck = eng().findWithTag("CardsList");
  ASSERT_NE(o->parent(), deck);
  engine::Tweens::localMove(o, {0.f, 600.f, 0.f}, 0.5f)->onComplete([&] { ++fired; });
  Seconds(0.1f);
  const engine::Vec3 where = engine::RectTransform::of(o)->position();

  RestartSequence::Plan plan;
  plan.gameMode = static_cast<int>(GameMode::Spades);
  plan.aiType = static_cast<int>(AiTpye::Mediate);
  RestartSequence::Run(plan);
  continuation();
  EXPECT_EQ(o->parent(), deck);
  EXPECT_EQ(engine::RectTransform::of(o)->position(), where) << "back in the deck where it stood";
  for (CardInstance* c : CardList::InitialCardList) EXPECT_EQ(ObjectOf(c)->parent(), deck) << c->name();
  Seconds(1.f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(engine::RectTransform::of(o)->position(), where);
  EXPECT_TRUE(fsm->gameModeHasChange);
  EXPECT_EQ(GameConstThisGame::gameMode, GameMode::Spades);
  EXPECT_EQ(GameConstThisGame::roundNum, 5) << "no length given: the length stays";
}

TEST_F(Restart, TheInterstitialOfAChangedGameFollowsItsStrategy) {
  StrategyConfig shows;
  shows.gameModeFullADStrategy.showProbability = 99;
  StrategyConfig refuses = shows;
  refuses.gameModeFullADStrategy.showProbability = -1;
  // The strategy also wants the rating prompt to have been shown once.
  eng().prefs().setInt(ADShowStrategy::showRateDialogCountKey, 1);
  const struct {
    const char* leg;
    std::optional<StrategyConfig> config;
    bool published;
    std::vector<std::string> calls;
  } legs[] = {
      {"allowed", shows, true, {"fullADType 0", "interstitial"}},
      {"refused", refuses, true, {}},
      {"no strategy file", std::nullopt, true, {}},
      {"no ad service yet", shows, false, {"fullADType 0"}},
  };
  for (const auto& l : legs) {
    SCOPED_TRACE(l.leg);
    GameStrategyManager::Instance()->strategyConfig = l.config;
    ads.published = l.published;
    ads.calls.clear();
    RestartSequence::Run(RuleGameModeModule::NewGamePlan(*table, {1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(ads.calls, l.calls);
  }
}

}  // namespace
