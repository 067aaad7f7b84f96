// The game flow: which transition wins, and what each state's entry asks of
// its neighbours (fakes that write down every call).
#include "CoreFixture.h"

#include "engine/core/Log.h"
#include "framework/tool/DelayManager.h"
#include "game/core/CancelManager.h"
#include "game/core/GameConst.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"

using namespace coretest;

namespace {

using Log = std::vector<std::string>;

// All the fakes write into one log owned by the test, so the order of calls across different
// neighbours can be checked as well. The canvas is logged as its number.
struct FakeFramework : FrameworkLink {
  Log* log;
  explicit FakeFramework(Log* l) : log(l) {}
  void LoadModule(const std::string& m, Canvas c) override {
    log->push_back("LoadModule " + m + " " + std::to_string(static_cast<int>(c)));
  }
  void CloseModule(const std::string& m) override { log->push_back("CloseModule " + m); }
  void KillAllTweens() override { log->push_back("KillAllTweens"); }
  void SetRecordedTime() override { log->push_back("SetRecordedTime"); }
};

// Widget names are logged exactly as passed, the alpha is cut to a whole number and the two button
// flags appear as digits, so both off reads 00.
struct FakeTable : IGameModule {
  Log* log;
  explicit FakeTable(Log* l) : log(l) {}
  void SetTouchable(const std::string& w, bool on) override { log->push_back("Touch " + w + (on ? " on" : " off")); }
  void SetWidgetAlpha(const std::string& w, float a) override { log->push_back("Alpha " + w + " " + std::to_string(int(a))); }
  void SetGameModeBtnState(bool a, bool b) override { log->push_back("SetGameModeBtnState " + std::to_string(a) + std::to_string(b)); }
  void SetCardSuitBg() override { log->push_back("SetCardSuitBg"); }
  void SetAiHeadToken() override { log->push_back("SetAiHeadToken"); }
  void PlayLastGameInit() override { log->push_back("PlayLastGameInit"); }
  void SetHIntBtnState(bool on) override { log->push_back(std::string("SetHIntBtnState ") + (on ? "1" : "0")); }
  void SetRightCards() override { log->push_back("SetRightCards"); }
  void DropCardTip() override { log->push_back("DropCardTip"); }
  void BackCardLightEndTurn() override { log->push_back("BackCardLightEndTurn"); }
  // The overload for one player adds his id, so the log tells it apart from the call without
  // arguments.
  void BackCardLightEndTurn(PlayerInfo* p) override { log->push_back("BackCardLightEndTurn " + std::to_string(p->playerID)); }
  void DropCard(CardInstance* c) override { log->push_back("DropCard " + c->name()); }
  void ClearUnLegalCards() override { log->push_back("ClearUnLegalCards"); }
};

struct FakeAnimation : IAnimationManager {
  Log* log;
  explicit FakeAnimation(Log* l) : log(l) {}
  void AnimationInit() override { log->push_back("AnimationInit"); }
  void TryShowGameBeginAnimation() override { log->push_back("TryShowGameBeginAnimation"); }
  void IncreaseDisLegalCards() override { log->push_back("IncreaseDisLegalCards"); }
  // As with the table's light, the id marks the call made for one player's hand, such as the
  // partner's in Part mode.
  void IncreaseDisLegalCards(PlayerInfo* p) override { log->push_back("IncreaseDisLegalCards " + std::to_string(p->playerID)); }
  void GetCardTrickAnimation() override { log->push_back("GetCardTrickAnimation"); }
};

struct FakeCards : ICardController {
  Log* log;
  explicit FakeCards(Log* l) : log(l) {}
  void GiveCardsEachPlayer() override { log->push_back("GiveCardsEachPlayer"); }
  void GiveCardsOrderInHandLeft() override { log->push_back("GiveCardsOrderInHandLeft"); }
  void GiveCardsOrderInHandRight() override { log->push_back("GiveCardsOrderInHandRight"); }
};

struct FakePos : ICardPosManager {
  Log* log;
  explicit FakePos(Log* l) : log(l) {}
  void SetXYA() override { log->push_back("SetXYA"); }
};

struct FakePoint : IPointModule {
  Log* log;
  explicit FakePoint(Log* l) : log(l) {}
  void PlayLastGameProgress() override { log->push_back("PlayLastGameProgress"); }
};

struct FakeGuide : IGuideManager {
  Log* log;
  explicit FakeGuide(Log* l) : log(l) {}
  void ShowPlayGuide_FirstScore() override { log->push_back("FirstScore"); }
  void ShowPlayGuide_FirstDrop() override { log->push_back("FirstDrop"); }
  void ShowPlayGuide_FollowSuit() override { log->push_back("FollowSuit"); }
};

// Chooses its first legal card; playing is the table's business here.
struct FirstCardAI : ISimpleAI {
  PlayerInfo* p = nullptr;
  std::pair<int, CardInstance*> DropCardAI() override {
    // The legal cards are worked out at the moment of choosing, from the suit led in the current
    // trick. A hand without a legal card gives null.
    p->SetLegalCardSuit(GC().cardSuitThisTurn);
    return {0, p->legalCards.empty() ? nullptr : p->legalCards.front()};
  }
};

// A fixed step of 0.05 s turns frame counts into exact game time: 6 frames are 0.3 s and 10 frames
// are 0.5 s. The delays checked below rely on it.
engine::EngineConfig Stepped() {
  engine::EngineConfig c = InDir(FreshDir("flow"));
  c.fixedStep = 0.05f;
  return c;
}

}  // namespace

struct FlowTest : CoreTest {
  // The log is declared before the fakes because members are built in the order of declaration and
  // each fake takes its address.
  Log log;
  FakeFramework framework{&log};
  FakeTable table{&log};
  FakeAnimation anim{&log};
  FakeCards cards{&log};
  FakePos pos{&log};
  FakePoint point{&log};
  FakeGuide guide{&log};
  // Owns the computer players for the length of the test; the factory hands out bare pointers to
  // them.
  std::vector<std::unique_ptr<FirstCardAI>> ais;
  GameFSM* fsm = nullptr;

  FlowTest() : CoreTest(Stepped()) {
    SceneEffects();
    // All neighbours are linked before the state machine exists, because its first frame already
    // enters gameMenu, which asks the framework for a module.
    GameLinks::Set(&framework);
    GameLinks::Set(&table);
    GameLinks::Set(&anim);
    GameLinks::Set(&cards);
    GameLinks::Set(&pos);
    GameLinks::Set(&point);
    GameLinks::Set(&guide);
    // A fresh player is made on each request and told whose hand he plays before he is handed
    // over. The vector may grow freely, since the objects themselves stay where they are.
    GameLinks::SetSimpleAIFactory([this](engine::Object*, PlayerInfo& p) {
      ais.push_back(std::make_unique<FirstCardAI>());
      ais.back()->p = &p;
      return ais.back().get();
    });
    fsm = engine.createObject("GameFSM")->addComponent<GameFSM>();
    engine.step();  // its first frame builds and enters the machine
  }
  std::optional<std::string> Target(const std::string& from) {
    // Asks a state, current or not, where it would go with the flags as they stand. The machine
    // itself does not move, so a single test can try them all.
    return fsm->GameStateMachine->FindState(from)->CheckTransition();
  }
  void Flags(std::initializer_list<bool GameFSM::*> raised) {
    // All seven flags are lowered before the wanted ones are raised, so neither an earlier case
    // nor an entry handler can leave one up.
    for (bool GameFSM::*f : {&GameFSM::isGame, &GameFSM::hasBeenChooseBid, &GameFSM::endTurn, &GameFSM::isPlayerTurn,
                             &GameFSM::isAiTurn, &GameFSM::isCheckMaxCard, &GameFSM::gameModeHasChange})
      fsm->*f = false;
    for (auto f : raised) fsm->*f = true;
  }
};

// ---------------------------------------------------------------------------
// Transitions

TEST_F(FlowTest, EightStatesEighteenTransitionsInOrder) {
  auto* m = fsm->GameStateMachine.get();
  // The order of the targets is part of the rule: the first one whose conditions hold is taken, so
  // swapping two of them changes the game.
  const std::vector<std::pair<std::string, std::vector<std::string>>> want = {
      {"gameMenu", {"chooseBid"}},
      {"chooseBid", {"inGame", "gameModeChange"}},
      {"inGame", {"aiTurn", "playerTurn", "gameModeChange"}},
      {"gameModeChange", {"chooseBid"}},
      {"finishGame", {"chooseBid", "gameModeChange"}},
      {"aiTurn", {"playerTurn", "checkMaxCard", "gameModeChange"}},
      {"playerTurn", {"aiTurn", "gameModeChange"}},
      {"checkMaxCard", {"aiTurn", "playerTurn", "finishGame", "gameModeChange"}},
  };
  int count = 0;
  for (auto& [state, targets] : want) {
    auto* s = m->FindState(state);
    ASSERT_NE(s, nullptr) << state;
    std::vector<std::string> got;
    for (auto& [t, conditions] : s->Transitions()) got.push_back(t);
    EXPECT_EQ(got, targets) << state;
    count += static_cast<int>(got.size());
  }
  // The rows above add up to 1 + 2 + 3 + 1 + 2 + 3 + 2 + 4.
  EXPECT_EQ(count, 18);
  EXPECT_EQ(m->DefaultState()->StateName(), "gameMenu");
  // The machine is already in gameMenu after the fixture's first frame, but stateName is filled
  // only by a transition, so it is still empty.
  EXPECT_EQ(m->CurrentState()->StateName(), "gameMenu");
  EXPECT_EQ(fsm->stateName, "") << "unset until the first transition";
}

TEST_F(FlowTest, TheFirstTargetWhoseConditionsHoldWins) {
  using F = GameFSM;
  struct Case {
    const char* from;
    std::initializer_list<bool GameFSM::*> raised;
    const char* to;  // nullptr: stays
  };
  // Cases with two flags raised show which target goes first: from chooseBid a finished bid beats
  // a restart, and from inGame the computer's turn beats the human's. Cases that stay put show
  // which flags a state ignores, such as a restart asked for in gameMenu.
  const Case cases[] = {
      {"gameMenu", {}, nullptr},
      {"gameMenu", {&F::isGame}, "chooseBid"},
      {"gameMenu", {&F::gameModeHasChange}, nullptr},
      {"chooseBid", {&F::isGame}, nullptr},
      {"chooseBid", {&F::hasBeenChooseBid, &F::gameModeHasChange}, "inGame"},
      {"chooseBid", {&F::gameModeHasChange}, "gameModeChange"},
      {"inGame", {&F::isAiTurn, &F::isPlayerTurn}, "aiTurn"},
      {"inGame", {&F::isPlayerTurn}, "playerTurn"},
      {"inGame", {&F::gameModeHasChange}, "gameModeChange"},
      {"playerTurn", {&F::isPlayerTurn}, nullptr},
      {"playerTurn", {&F::isAiTurn, &F::gameModeHasChange}, "aiTurn"},
      {"playerTurn", {&F::gameModeHasChange}, "gameModeChange"},
      {"aiTurn", {&F::isAiTurn}, nullptr},
      {"aiTurn", {&F::isPlayerTurn, &F::isCheckMaxCard}, "playerTurn"},
      {"aiTurn", {&F::isCheckMaxCard, &F::isAiTurn}, "checkMaxCard"},
      {"aiTurn", {&F::gameModeHasChange}, "gameModeChange"},
      // After the last trick isCheckMaxCard stays raised: only endTurn (or a restart) moves on.
      {"checkMaxCard", {&F::isCheckMaxCard, &F::isAiTurn, &F::isPlayerTurn}, nullptr},
      {"checkMaxCard", {&F::isCheckMaxCard, &F::isAiTurn, &F::endTurn}, "finishGame"},
      {"checkMaxCard", {&F::isAiTurn, &F::endTurn}, "aiTurn"},
      {"checkMaxCard", {&F::isPlayerTurn}, "playerTurn"},
      {"checkMaxCard", {&F::isCheckMaxCard, &F::gameModeHasChange}, "gameModeChange"},
      {"finishGame", {&F::isGame, &F::gameModeHasChange}, "chooseBid"},
      {"finishGame", {&F::gameModeHasChange}, "gameModeChange"},
      {"finishGame", {&F::endTurn}, nullptr},
      {"gameModeChange", {}, "chooseBid"},
  };
  for (const Case& c : cases) {
    Flags(c.raised);
    auto target = Target(c.from);
    if (c.to) {
      // Staying is turned into a visible word, so a missed transition fails with a readable
      // message instead of reading an empty optional.
      EXPECT_EQ(target.value_or("<stays>"), c.to) << c.from;
    } else {
      EXPECT_FALSE(target) << c.from << " moved to " << target.value_or("");
    }
  }
}

TEST_F(FlowTest, OneMovePerTickAndTheNameIsMirrored) {
  Flags({&GameFSM::isGame});
  log.clear();
  // The machine moves once per frame. Although several conditions may hold at once, each step here
  // must advance by exactly one state.
  engine.step();
  EXPECT_EQ(fsm->stateName, "chooseBid");
  // chooseBid's entry cleared the play flags; a restart passes through gameModeChange.
  fsm->hasBeenChooseBid = true;
  // The restart is asked for together with the finished bid and has to wait: chooseBid tries
  // inGame first, and inGame tries playerTurn first. Only playerTurn, with no computer turn
  // raised, lets it through.
  fsm->gameModeHasChange = true;
  engine.step();
  EXPECT_EQ(fsm->stateName, "inGame");
  // inGame's dispatch has raised the human's turn, which was added first.
  EXPECT_TRUE(fsm->isPlayerTurn);
  engine.step();
  EXPECT_EQ(fsm->stateName, "playerTurn");
  engine.step();
  EXPECT_EQ(fsm->stateName, "gameModeChange");
  // Entering gameModeChange lowers the request; otherwise the new round would be restarted again
  // at the next chance. The state itself has no condition, so the following step goes on to
  // chooseBid.
  EXPECT_FALSE(fsm->gameModeHasChange);
  engine.step();
  EXPECT_EQ(fsm->stateName, "chooseBid");
}

// ---------------------------------------------------------------------------
// Enter handlers

TEST_F(FlowTest, GameMenuLoadsTheLoadingScreen) {
  // Nothing has cleared the log yet, so it holds what the fixture's first frame caused, and that
  // must be this one call.
  EXPECT_EQ(log, (Log{"LoadModule LobbyModule 0"}));
}

TEST_F(FlowTest, ADealRunsInOrderAndKillsWhatWasPending) {
  bool stale = false;
  // The delay is shorter than one 0.05 s step, so the callback would run in the first frame after
  // the deal. That it stays false after three frames can only come from the deal cancelling it.
  DelayManager::DelayCallBack(0.01f, [&] { stale = true; });
  // Every play flag is raised beforehand, so the checks below prove that the deal lowers them
  // itself. Only isGame may stay up.
  Flags({&GameFSM::isGame, &GameFSM::isAiTurn, &GameFSM::isPlayerTurn, &GameFSM::endTurn, &GameFSM::isCheckMaxCard,
         &GameFSM::hasBeenChooseBid});
  GameConst::gameMode = GameMode::Gommeli;  // a new game from the set-up dialog
  // Copies the chosen settings into the rules of the running match. The second deal below changes
  // the mode without this call, which is why it still has three players.
  GameConstThisGame::SetRuleThisGame();
  log.clear();
  fsm->GameStartEnter(nullptr);
  // The whole order is fixed: pending tweens die before the table module loads, the lobby closes
  // after that, and the cards are given out before they are sorted and the opening animation is
  // tried.
  EXPECT_EQ(log, (Log{"SetRecordedTime", "KillAllTweens", "LoadModule GameModule 1", "Touch Player0HandCard# off",
                      "Touch Player2HandCard# off", "SetGameModeBtnState 00", "Alpha PlayerExpPanel# 0", "SetCardSuitBg", "CloseModule LobbyModule",
                      "AnimationInit", "SetAiHeadToken", "GiveCardsEachPlayer", "GiveCardsOrderInHandRight",
                      "TryShowGameBeginAnimation"}));
  EXPECT_TRUE(fsm->isGame) << "stays raised through the round";
  EXPECT_FALSE(fsm->isAiTurn || fsm->isPlayerTurn || fsm->endTurn || fsm->isCheckMaxCard || fsm->hasBeenChooseBid);
  EXPECT_EQ(GameConstThisGame::gameMode, GameMode::Gommeli);
  EXPECT_EQ(GC().PlayerCount(), 3);
  EXPECT_NE(CardList::newCardList[51], nullptr);
  // With three players the seats are 0 to 2, so a first mover of 3 would point at nobody.
  EXPECT_LT(GC().firstMovePlayerIndex, 3);
  engine.stepFrames(3);
  EXPECT_FALSE(stale) << "the deal cancels every pending delayed call";

  // The next deal of the match: the small reset only, and a left-hand sort.
  GC().SetRoundEndState();
  GameConst::isLeftHandModel = true;
  GameConst::gameMode = GameMode::Normal;
  log.clear();
  fsm->GameStartEnter(nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "SetAiHeadToken"), 0);
  // The opening animation comes last, so the sort stands just before it.
  EXPECT_EQ(log[log.size() - 2], "GiveCardsOrderInHandLeft");
  EXPECT_EQ(GC().PlayerCount(), 3) << "the running match keeps its rules";
}

TEST_F(FlowTest, AResumedRoundIsRestoredInsteadOfDealt) {
  // The round's first snapshot, as the human's bid dialog writes it over a dealt round.
  Seat(GameConst::gameMode);
  ASSERT_EQ(GC().PlayerCount(), 4);
  const char* suits = "shcd";
  for (int p = 0; p < 4; ++p) {
    std::string hand;
    // Each player gets one whole suit from the ace down, player 0 the spades and player 3 the
    // diamonds, which makes a complete 52-card round for the snapshot.
    for (int number = 14; number >= 2; --number) hand += std::string(hand.empty() ? "" : " ") + suits[p] + std::to_string(number);
    GiveHand(p, hand);
  }
  CancelInit bid;
  bid.cancelType = CancelType::CallBid;
  bid.SetPro();
  // The snapshot has to be on the stack before the resume flag is raised. The next test shows that
  // the flag alone leads to an ordinary deal.
  CancelManager::GetInstance()->AddItem(bid, true);
  GameData::isPlayingLastGame(true);
  log.clear();
  fsm->GameStartEnter(nullptr);
  // Only the end of the log is compared, since the opening calls are those of any deal. The
  // positions must be set first, then the table and the scores restored.
  const Log tail(log.end() - 3, log.end());
  EXPECT_EQ(tail, (Log{"SetXYA", "PlayLastGameInit", "PlayLastGameProgress"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "GiveCardsEachPlayer"), 0);
  EXPECT_FALSE(GC().roundEnd()) << "the deal continues the match";
  EXPECT_TRUE(GameData::isPlayingLastGame());
}

// The resume flag without snapshots to resume: the flag is lowered and the round dealt.
TEST_F(FlowTest, ARoundWithoutSnapshotsToResumeIsDealt) {
  GameData::isPlayingLastGame(true);
  log.clear();
  fsm->GameStartEnter(nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "PlayLastGameInit"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "GiveCardsEachPlayer"), 1);
  EXPECT_FALSE(GameData::isPlayingLastGame());
  // The stored key has the opposite sense to the getter: it reads 1 once there is no round to
  // resume. The fallback of 0 makes a missing key fail.
  EXPECT_EQ(engine.prefs().getInt(GameData::isTurnOverKey, 0), 1);
}

TEST_F(FlowTest, TheHumansTurnSetsUpHisLegalCardsAndASnapshot) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  GiveHand(0, "h2 s3");
  log.clear();
  fsm->PlayerTurnEnter(nullptr);
  // The hand is not yet touchable in this frame; that comes with a delay, checked below.
  EXPECT_EQ(log, (Log{"FirstScore", "SetRightCards", "IncreaseDisLegalCards", "DropCardTip", "SetHIntBtnState 1"}));
  EXPECT_EQ(Names(Player(0)->legalCards), "h2 s3");
  // One snapshot is put down as the human's turn begins, so his coming play can be taken back.
  ASSERT_EQ(CancelManager::GetInstance()->cancelStack.size(), 1u);
  EXPECT_EQ(CancelManager::GetInstance()->cancelStack.back().cancelType, CancelType::DropCard);
  log.clear();
  engine.stepFrames(6);
  // Within 0.3 s the hand is unlocked, and only then does the guide point to the first play.
  EXPECT_EQ(log, (Log{"Touch Player0HandCard# on", "FirstDrop"}));
}

TEST_F(FlowTest, PartModeTurnsOfBothHumanHands) {
  Seat(GameMode::Part);
  SetTrump(CardSuit::Heart, 0);
  GiveHand(0, "c9 h4");
  GiveHand(2, "d5 h3");
  auto& cancels = CancelManager::GetInstance()->cancelStack;

  // The human declares and plays his partner's open hand.
  GC().nowMovePlayerIndex = 2;
  log.clear();
  // The capture has to exist before the entry runs, or the message naming player 2 would be
  // missed.
  engine::Log::Capture cap;
  fsm->PlayerTurnEnter(nullptr);
  EXPECT_TRUE(cap.contains("进入2号玩家回合"));
  EXPECT_EQ(log, (Log{"BackCardLightEndTurn", "IncreaseDisLegalCards 2", "DropCardTip"}));
  EXPECT_EQ(Names(Player(2)->legalCards), "d5 h3") << "Part mode may lead trump";
  // A turn played from the partner's hand leaves no snapshot; only turns of the human's own seat
  // do, as the counts further down show.
  EXPECT_TRUE(cancels.empty());
  log.clear();
  engine.stepFrames(6);
  EXPECT_EQ(log, (Log{"Touch Player2HandCard# on"}));

  // His own turn.
  GC().nowMovePlayerIndex = 0;
  log.clear();
  fsm->PlayerTurnEnter(nullptr);
  // Twelve frames are 0.6 s, past the 0.4 s after which an open hand is played by itself. No
  // DropCard in the log shows that the human keeps his own turn when he declares.
  engine.stepFrames(12);
  EXPECT_EQ(log, (Log{"SetRightCards", "BackCardLightEndTurn 2", "IncreaseDisLegalCards", "DropCardTip",
                      "Touch Player0HandCard# on"}));
  EXPECT_EQ(cancels.size(), 1u);

  // The partner declares: the human's open hand is played for him 0.4 s later.
  SetTrump(CardSuit::Heart, 2);
  log.clear();
  fsm->PlayerTurnEnter(nullptr);
  // Seven frames are 0.35 s, just short of the delay, and three more reach 0.5 s. The log is not
  // cleared in between, so it also shows that the hand is never made touchable here.
  engine.stepFrames(7);
  EXPECT_EQ(std::count(log.begin(), log.end(), "DropCard c9"), 0);
  engine.stepFrames(3);
  EXPECT_EQ(log, (Log{"SetRightCards", "BackCardLightEndTurn 2", "IncreaseDisLegalCards", "DropCardTip", "DropCard c9"}));
  // The turn played for him still adds a snapshot, so the stack goes from one to two.
  EXPECT_EQ(cancels.size(), 2u);
}

TEST_F(FlowTest, PlayStatesCallTheDispatcherAndTheTrickEnd) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  GC().nowMovePlayerIndex = 0;
  log.clear();
  // Both hands that could be touched are locked first. The dispatcher then finds seat 0 to move,
  // so even this entry ends by raising the human's turn.
  fsm->AiTurnEnter(nullptr);
  EXPECT_EQ(log, (Log{"Touch Player0HandCard# off", "Touch Player2HandCard# off", "SetHIntBtnState 0"}));
  EXPECT_TRUE(fsm->isPlayerTurn);

  // Player 0 leads, so the c5 belongs to player 3, the winner and next leader. Ending the trick
  // passes the move to him, and since he is a computer player it raises isAiTurn.
  Trick(0, "c2 c3 c4 c5");
  GC().firstMovePlayerIndex = 3;
  log.clear();
  fsm->CheckMaxCardEnter(nullptr);
  EXPECT_EQ(log, (Log{"FollowSuit", "GetCardTrickAnimation", "ClearUnLegalCards"}));
  EXPECT_TRUE(fsm->isAiTurn);
  EXPECT_EQ(GC().nowMovePlayerIndex, 3);

  log.clear();
  fsm->FinishGameEnter(nullptr);
  // All four seats are hidden before the score module opens on canvas 2.
  EXPECT_EQ(log, (Log{"Alpha Player0# 0", "Alpha Player1# 0", "Alpha Player2# 0", "Alpha Player3# 0",
                      "LoadModule PointModule 2"}));
}

TEST_F(FlowTest, ARestartStopsTheComputerTurn) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  GiveHand(1, "c3");
  GC().nowMovePlayerIndex = 1;
  fsm->InGameEnter(nullptr);
  // Entering inGame with seat 1 to move starts the computer's turn as a coroutine. Without this
  // check the test could pass with nothing to stop.
  ASSERT_TRUE(GC().aiTurnCor && GC().aiTurnCor->Running());
  fsm->gameModeHasChange = true;
  fsm->GameModeChangeEnter(nullptr);
  // The coroutine object is still there after the restart but no longer runs, so the old round's
  // computer cannot play a card into the new one.
  EXPECT_FALSE(GC().aiTurnCor->Running());
  EXPECT_FALSE(fsm->gameModeHasChange);
}
