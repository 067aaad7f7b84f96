// Turns: the first mover of a deal, the new-match marker, the dispatcher and
// the computer-turn routine on a stepped clock, the end of a trick and the
// restart clean-up.
#include "CoreFixture.h"

#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "framework/tool/CoroutineHandler.h"
#include "framework/tool/DelayManager.h"
#include "game/core/CardPlay.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"

using namespace coretest;
using KorvaneFrame::Tool::Extend::CoroutineEx;

namespace {

// Plays the first legal card through the game's card play, without a flight;
// the landing (isAIOverDrop) is the test's to raise.
struct CountingAI : ISimpleAI {
  PlayerInfo* p = nullptr;
  int played = 0;
  std::shared_ptr<KorvaneFrame::Tool::Extend::CoroutineHandler> swap;
  std::pair<int, CardInstance*> DropCardAI() override {
    // The legal cards are worked out afresh from the suit led just before the choice, so a test
    // may change the hand or the trick up to this moment. With no legal card the pair is index 0
    // and a null card.
    p->SetLegalCardSuit(GC().cardSuitThisTurn);
    CardInstance* c = p->legalCards.empty() ? nullptr : p->legalCards.front();
    return {c ? GC().GetSuitOrderIndex(c->cardSuit) : 0, c};
  }
  void DropSelectCard(CardInstance* c) override {
    // The card leaves the hand here, but isAIOverDrop stays as it is, so the turn routine goes on
    // waiting until the test raises it.
    ++played;
    CardPlay::TakeFromHand(*p, c);
  }
  std::shared_ptr<KorvaneFrame::Tool::Extend::CoroutineHandler> swapCardCor() override { return swap; }
};

struct RecordingTable : IGameModule {
  std::vector<std::string> calls;
  // Logged as one string, for example "Player2HandCard# off". Tests compare these strings and
  // their order, so a change to the format breaks them.
  void SetTouchable(const std::string& w, bool on) override { calls.push_back(w + (on ? " on" : " off")); }
  void StopDropCardTip() override { calls.push_back("StopDropCardTip"); }
  void BackCardLightEndTurn(PlayerInfo* p) override { calls.push_back("BackCardLightEndTurn " + std::to_string(p->playerID)); }
  void ClearUnLegalCards() override { calls.push_back("ClearUnLegalCards"); }
};

struct RecordingAnimation : IAnimationManager {
  std::vector<std::string> calls;
  // Null unless a test puts a routine here. CallBidCoroutine hands it out, which is how the
  // restart gets hold of a bid that is still running.
  Routine bid;
  void GetCardTrickAnimation() override { calls.push_back("GetCardTrickAnimation"); }
  void SetNowFinishedAnimaCards(int n) override { calls.push_back("SetNowFinishedAnimaCards " + std::to_string(n)); }
  Routine CallBidCoroutine() override { return bid; }
};

engine::EngineConfig Stepped() {
  engine::EngineConfig c;
  // Every time in these tests counts in steps of 0.05 s: 0.35 s is 7 frames and 0.5 s is 10.
  c.fixedStep = 0.05f;
  return c;
}

engine::Routine Forever() {
  // It has no end of its own, so when such a routine is found not running, something stopped it.
  for (;;) co_yield engine::Wait::frame();
}

}  // namespace

struct TurnTest : CoreTest {
  TurnTest() : CoreTest(Stepped()) {
    // Set in the constructor, before a test seats its players. The AIs are stored in the order in
    // which the factory is asked for them, and a second Seat in the same test adds its AIs behind
    // the first ones, so AI(i) fits seat i only after a single seating.
    GameLinks::SetSimpleAIFactory([this](engine::Object*, PlayerInfo& p) {
      ais.push_back(std::make_unique<CountingAI>());
      ais.back()->p = &p;
      return ais.back().get();
    });
    GameLinks::Set(&table);
    GameLinks::Set(&anim);
    fsm = engine.createObject("GameFSM")->addComponent<GameFSM>();
  }
  CountingAI& AI(int i) { return *ais[i]; }
  int Played() {
    int n = 0;
    for (auto& a : ais) n += a->played;
    return n;
  }
  // The added half rounds to the nearest frame. 0.35 / 0.05 may come out slightly under 7 in
  // floating point, and plain truncation would then step 6 frames.
  void Seconds(float s) { engine.stepFrames(static_cast<int>(s / 0.05f + 0.5f)); }

  // Held by pointer because the factory gives out raw addresses: the vector may grow and move its
  // elements, while the AIs themselves stay where they are.
  std::vector<std::unique_ptr<CountingAI>> ais;
  RecordingTable table;
  RecordingAnimation anim;
  GameFSM* fsm = nullptr;
};

// ---------------------------------------------------------------------------
// First mover

TEST_F(TurnTest, FirstMoverOfANewMatchAndItsRotation) {
  auto& gc = GC();
  auto& prefs = engine.prefs();
  // Part mode: a new match never starts with player 2.
  Seat(GameMode::Part);
  std::set<int> seen;
  // With 200 draws the chance of missing a seat that can be drawn is negligible, so the set shows
  // exactly which seats are possible. The marker is raised before each draw because that drops the
  // stored first mover, which RandomIndex would otherwise take again.
  for (int i = 0; i < 200; ++i) {
    gc.roundEnd(true);
    gc.RandomIndex();
    seen.insert(gc.firstMovePlayerIndex);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 3}));
  // Within the match the first mover turns round through every seat.
  gc.SetRoundEndState();
  // Starting from the last seat tests the wrap at once: 3 is followed by 0, then 1, 2 and 3. The
  // final 3 is also what the store must hold.
  gc.lastFirstIndex = 3;
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) {
    gc.RandomIndex();
    order.push_back(gc.firstMovePlayerIndex);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(prefs.getInt(GameData::curFirstMoveIndexKey, -1), 3);

  // A stored first mover (a match interrupted by quitting) is taken again;
  // one that is not a seat is replaced by a draw.
  Seat(GameMode::Gommeli);
  // The marker has to come before the key is written, since raising it deletes that key.
  gc.roundEnd(true);
  prefs.setInt(GameData::curFirstMoveIndexKey, 2);
  gc.RandomIndex();
  EXPECT_EQ(gc.firstMovePlayerIndex, 2);
  // This mode has seats 0 to 2, so 3 is the first index out of range. The replacement is random,
  // hence the check for a range and not for a value.
  prefs.setInt(GameData::curFirstMoveIndexKey, 3);
  engine::Log::Capture cap;
  gc.RandomIndex();
  EXPECT_LT(gc.firstMovePlayerIndex, 3);
  EXPECT_EQ(cap.count(engine::LogLevel::Warning, "first mover"), 1);
  gc.SetRoundEndState();
  // With three seats the rotation wraps after 2, where Part mode went on to 3.
  gc.lastFirstIndex = 2;
  gc.RandomIndex();
  EXPECT_EQ(gc.firstMovePlayerIndex, 0);

  // The guided game always starts with the human.
  struct Guide : IGuideManager {
    bool shouldShowPlayGuide() const override { return true; }
  } guide;
  GameLinks::Set(&guide);
  Seat(GameMode::Normal);
  // Repeated because a random draw could also land on 0 once; twenty times in a row rules that out
  // in practice.
  for (int i = 0; i < 20; ++i) {
    gc.roundEnd(true);
    gc.RandomIndex();
    EXPECT_EQ(gc.firstMovePlayerIndex, 0);
  }
}

TEST_F(TurnTest, RaisingTheNewMatchMarkerForgetsTheMatch) {
  auto& prefs = engine.prefs();
  auto& gc = GC();
  EXPECT_TRUE(gc.roundEnd());  // true on construction
  gc.SetRoundEndState();
  // The flag and the keys are set to the opposite of what raising the marker leaves, so each later
  // check sees a real change.
  GameData::isPlayingLastGame(true);
  prefs.setInt(GameData::curFirstMoveIndexKey, 1);
  prefs.setInt(GameData::isRoundOverKey, 0);
  gc.roundEnd(false);
  EXPECT_EQ(prefs.getInt(GameData::isRoundOverKey), 0);
  // If the stored first mover outlived this call, the next match would take it up as an
  // interrupted one and not draw.
  gc.roundEnd(true);
  EXPECT_TRUE(gc.roundEnd());
  EXPECT_EQ(prefs.getInt(GameData::isRoundOverKey), 1);
  EXPECT_FALSE(prefs.hasKey(GameData::curFirstMoveIndexKey));
  EXPECT_FALSE(GameData::isPlayingLastGame());
  EXPECT_EQ(prefs.getInt(GameData::isTurnOverKey), 1);
  // Clearing it has no side effects.
  prefs.setInt(GameData::curFirstMoveIndexKey, 1);
  gc.SetRoundEndState();
  EXPECT_FALSE(gc.roundEnd());
  EXPECT_TRUE(prefs.hasKey(GameData::curFirstMoveIndexKey));
}

// ---------------------------------------------------------------------------
// The dispatcher

TEST_F(TurnTest, DispatcherHandsTheHumanHisTurn) {
  Seat(GameMode::Part);
  SetTrump(CardSuit::Heart, 0);
  GiveHand(2, "h2 c3");
  struct Case {
    int mover, declarer;
    bool human;
  };
  // In Part mode seat 2 is the human's partner. The human plays it when he is the declarer (2, 0),
  // but not when seat 2 declares itself (2, 2). Seat 1 is the computer's in any case.
  for (const Case& c : {Case{0, 1, true}, Case{2, 0, true}, Case{2, 2, false}, Case{1, 0, false}}) {
    // The flags start as for a computer turn, so a human turn has to change both of them. The
    // routine is dropped too, so that one found afterwards comes from this dispatch.
    fsm->isAiTurn = true;
    fsm->isPlayerTurn = false;
    GC().aiTurnCor.reset();
    GC().trumpPlayerIndex = c.declarer;
    GC().nowMovePlayerIndex = c.mover;
    GC().PlayerMoveOnTurn();
    EXPECT_EQ(fsm->isPlayerTurn, c.human) << c.mover << "/" << c.declarer;
    EXPECT_EQ(fsm->isAiTurn, !c.human);
    EXPECT_EQ(GC().aiTurnCor != nullptr, !c.human);
  }
}

TEST_F(TurnTest, DispatcherDoesNothingAfterTheLastTrick) {
  for (auto [mode, last] : {std::pair{GameMode::Normal, 12}, std::pair{GameMode::Fixed, 15}}) {
    Seat(mode);
    SetTrump(CardSuit::Spade);
    GiveHand(1, "h2");
    GC().nowMovePlayerIndex = 1;
    GC().aiTurnCor.reset();
    // turnsCount counts from 0: in Normal mode 12 is the thirteenth and last trick, and 13 means
    // that the deal is over. Fixed mode has sixteen tricks, so there the limit lies between 15 and
    // 16.
    GC().turnsCount = last + 1;
    GC().PlayerMoveOnTurn();
    EXPECT_EQ(GC().aiTurnCor, nullptr);
    GC().turnsCount = last;
    GC().PlayerMoveOnTurn();
    EXPECT_NE(GC().aiTurnCor, nullptr);
    // Stopped before the next mode seats new players, as the routine belongs to this seating.
    GC().aiTurnCor->Stop();
  }
}

TEST_F(TurnTest, AFullTrickIsCheckedFourTenthsOfASecondLater) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  Trick(0, "c5 c9 c10 c2");
  GC().PlayerMoveOnTurn();
  // The check is due after 8 frames. This stops at 7, and the next call goes on to 10, so a wait
  // that is clearly shorter or longer fails.
  Seconds(0.35f);
  EXPECT_FALSE(fsm->isCheckMaxCard);
  Seconds(0.15f);
  EXPECT_TRUE(fsm->isCheckMaxCard);
  EXPECT_EQ(Played(), 0);
}

TEST_F(TurnTest, AComputerSeatPlaysAfterItsWaitAndThePlayGoesOn) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  // Clubs are led, so c3 is the one legal card of this hand and the choice is certain.
  GiveHand(1, "c3 h4");
  GiveHand(2, "c7 h9");
  Trick(0, "c5");
  GC().PlayerMoveOnTurn();
  Seconds(0.35f);
  EXPECT_EQ(AI(1).played, 0);
  Seconds(0.25f);
  ASSERT_EQ(AI(1).played, 1);
  EXPECT_EQ(Names(GC().cardsInDropPool), "c5 c3");
  // The routine waits for the landing before the next seat.
  Seconds(1.f);
  EXPECT_EQ(AI(2).played, 0);
  GC().isAIOverDrop = true;
  Seconds(0.6f);
  EXPECT_EQ(GC().nowMovePlayerIndex, 2);
  EXPECT_EQ(AI(2).played, 1);
  // c3 does not beat c5. Seat 2's c7 has already left the hand but is not yet counted as the
  // highest card at this point.
  EXPECT_EQ(GC().maxCardNow->name(), "c5");
}

TEST_F(TurnTest, ASecondDispatchRestartsTheWaitInsteadOfPlayingTwice) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  GiveHand(1, "c3 h4");
  GC().nowMovePlayerIndex = 1;
  GC().PlayerMoveOnTurn();  // entering inGame
  Seconds(0.2f);
  GC().PlayerMoveOnTurn();  // entering aiTurn
  // Now 0.5 s after the first dispatch but only 0.3 s after the second. The following 0.3 s bring
  // the second routine past its wait, and the full second after that would show a late play by the
  // first.
  Seconds(0.3f);
  EXPECT_EQ(Played(), 0) << "the first routine's wait ended, but it was stopped";
  Seconds(0.3f);
  EXPECT_EQ(Played(), 1);
  Seconds(1.f);
  EXPECT_EQ(Played(), 1);
}

TEST_F(TurnTest, TheTimeScaleStopsTheComputerTurn) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  GiveHand(1, "c3");
  GC().nowMovePlayerIndex = 1;
  GC().PlayerMoveOnTurn();
  engine.time().setTimeScale(0.f);
  Seconds(2.f);
  EXPECT_EQ(Played(), 0);
  engine.time().setTimeScale(2.f);
  // At double speed 0.3 s make 0.6 s of game time, enough for the wait; at normal speed they would
  // be too short.
  Seconds(0.3f);
  EXPECT_EQ(Played(), 1);
}

// ---------------------------------------------------------------------------
// End of a trick

TEST_F(TurnTest, EndOfATrickHandsTheLeadToTheWinnerUntilTheLastTrick) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  // Seat 0 gives the lead to the human and seat 2 to a computer, so both branches of the handover
  // run.
  for (int winner : {0, 2}) {
    Trick(0, "c5 c9 c10 c2");
    GC().firstMovePlayerIndex = winner;
    GC().turnsCount = 4;
    fsm->isCheckMaxCard = true;
    Player(1)->legalCards = Cards("c9");
    Player(1)->hasBeenDropCard = true;
    anim.calls.clear();
    GC().CheckFinished();
    EXPECT_EQ(GC().turnsCount, 5);
    EXPECT_EQ(GC().nowMovePlayerIndex, winner);
    EXPECT_FALSE(fsm->isCheckMaxCard);
    EXPECT_EQ(fsm->isPlayerTurn, winner == 0);
    EXPECT_EQ(fsm->isAiTurn, winner != 0);
    EXPECT_TRUE(Player(1)->legalCards.empty());
    EXPECT_FALSE(Player(1)->hasBeenDropCard);
    EXPECT_EQ(anim.calls, (std::vector<std::string>{"SetNowFinishedAnimaCards 0", "GetCardTrickAnimation"}));
  }
  // After the thirteenth trick nothing is handed on.
  GC().turnsCount = 12;
  fsm->isCheckMaxCard = true;
  fsm->isAiTurn = false;
  fsm->isPlayerTurn = false;
  GC().CheckFinished();
  EXPECT_EQ(GC().turnsCount, 13);
  EXPECT_TRUE(fsm->isCheckMaxCard);
  EXPECT_FALSE(fsm->isAiTurn || fsm->isPlayerTurn);
}

TEST_F(TurnTest, TheHumanPlaysHisPartnersOpenHand) {
  Seat(GameMode::Part);
  SetTrump(CardSuit::Heart, 0);
  // The human keeps a card of his own, so the d5 is not the partnership's last card and the
  // buttons stay unlocked in this half.
  GiveHand(0, "c9");
  GiveHand(2, "d5 h3");
  GC().nowMovePlayerIndex = 2;
  GC().cardSuitThisTurn = 3;
  fsm->isPlayerTurn = true;
  GC().AIPlayerMoveInterast(Cards("d5")[0]);
  EXPECT_EQ(AI(2).played, 1);
  EXPECT_EQ(GC().cardSuitThisTurn, GC().GetSuitOrderIndex(CardSuit::Diamond));
  EXPECT_EQ(GC().maxCardNow->name(), "d5");
  EXPECT_EQ(GC().nowMovePlayerIndex, 3);
  EXPECT_EQ(table.calls,
            (std::vector<std::string>{"StopDropCardTip", "Player2HandCard# off", "BackCardLightEndTurn 2"}));
  // The next seat gets its turn after a delay: not yet at 7 frames, but by 10.
  Seconds(0.35f);
  EXPECT_FALSE(fsm->isAiTurn);
  Seconds(0.15f);
  EXPECT_TRUE(fsm->isAiTurn);
  EXPECT_FALSE(fsm->isPlayerTurn);

  // The partnership's last card locks the table's buttons.
  GiveHand(0, "");
  GiveHand(2, "h3");
  GC().nowMovePlayerIndex = 2;
  // Emptied so that front() and index 4 count from this play. Both are positions in the log, and a
  // call added ahead of them shifts them.
  table.calls.clear();
  GC().AIPlayerMoveInterast(Cards("h3")[0]);
  EXPECT_EQ(table.calls.front(), "TopGroup# off");
  EXPECT_EQ(table.calls[4], "Player3# off");
}

TEST_F(TurnTest, RestartStopsTheRoutinesAndTheDelayedCalls) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  GiveHand(1, "c3");
  GC().nowMovePlayerIndex = 1;
  GC().PlayerMoveOnTurn();
  bool bidCompleted = false, swapCompleted = false, delayed = false;
  anim.bid = CoroutineEx::Start(Forever());
  anim.bid->OnComplete([&](bool) { bidCompleted = true; });
  AI(3).swap = CoroutineEx::Start(Forever());
  AI(3).swap->OnComplete([&](bool) { swapCompleted = true; });
  // Longer than the single frame stepped below, so the call is still pending when the restart
  // comes.
  DelayManager::DelayCallBack(0.1f, [&] { delayed = true; });
  engine.step();
  GC().RestartGameStopAllCorAndAnim();
  // Long enough for the computer's wait and for the delayed call, so anything the restart had
  // missed would have happened by now.
  Seconds(1.f);
  EXPECT_EQ(Played(), 0);
  // The restart stops the routine but keeps the handle, which is why it can still be asked here.
  EXPECT_FALSE(GC().aiTurnCor->Running());
  EXPECT_FALSE(anim.bid->Running());
  EXPECT_FALSE(AI(3).swap->Running());
  EXPECT_FALSE(bidCompleted || swapCompleted) << "a forced stop drops the completion";
  EXPECT_FALSE(delayed);
}

TEST_F(TurnTest, PassedBidsAreClearedExceptTheDeclarers) {
  Seat(GameMode::Normal);
  for (int i = 0; i < 4; ++i) {
    Player(i)->bidNumber = 3 + i;
    // Only seat 1 has not passed. Seat 2 is marked as passed too, yet keeps its 5 because it is
    // the declarer; seats 0 and 3 lose their 3 and 6.
    Player(i)->isPassBid = i != 1;
  }
  GC().trumpPlayerIndex = 2;
  GC().ResetPlayerBidNumberBeforeStart();
  EXPECT_EQ(Player(0)->bidNumber, 0);
  EXPECT_EQ(Player(1)->bidNumber, 4);
  EXPECT_EQ(Player(2)->bidNumber, 5);
  EXPECT_EQ(Player(3)->bidNumber, 0);
}
