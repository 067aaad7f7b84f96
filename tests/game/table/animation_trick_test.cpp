// Card play and trick collection on a stepped clock: flights per seat and mode
// (the computer's card turning face up, the human's flying straight), flights
// at time scale 0, the best card lit and ties, the sweep to the winner or to
// the declarer's side, the Spades nil bust, and the mends: a sweep's end runs
// once for its own trick, a card landing during a sweep keeps its light, and a
// missing effect template never stops a landing or a sweep.
#include "game/table/AnimationFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/tool/DelayManager.h"
#include "game/table/NilFinesText.h"

using namespace animtest;

namespace {

struct TrickTest : AnimationTest {
  engine::Vec3 WorldOf(const std::string& widget) { return W(widget)->rectTransform()->position(); }
  engine::Vec3 WorldOf(CardInstance* c) { return View(c)->myRect->position(); }
  static float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  size_t Bubbles() { return W("EmoRoot#")->object()->childCount(); }
  void AfterTrick() { GC().CheckFinished(); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Flights

TEST_F(TrickTest, FlightsBySeat) {
  struct Case {
    GameMode mode;
    int player;
    const char* card;
    float length;     // seconds to the landing
    bool turns;       // face down until it is edge-on
    engine::Vec3 spot;  // where a side seat's spot stands; z 1: left as the template has it
  };
  const Case cases[] = {
      {GameMode::Normal, 0, "s14", 0.2f, false, {0.f, 0.f, 1.f}},
      {GameMode::Normal, 1, "h14", 0.4f, true, {-225.f, 0.f, 0.f}},
      {GameMode::Normal, 2, "c14", 0.4f, true, {0.f, 0.f, 1.f}},
      {GameMode::Normal, 3, "d14", 0.4f, true, {225.f, 0.f, 0.f}},
      {GameMode::Gommeli, 1, "h10", 0.4f, true, {-125.f, 160.f, 0.f}},
      {GameMode::Gommeli, 2, "d14", 0.4f, true, {125.f, 160.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " of player " + std::to_string(c.player));
    DealRound(c.mode, CardSuit::Spade, 0, false);
    Sounds();
    CardInstance* card = Card(c.card);
    Play(c.player, c.card);
    EXPECT_EQ(Sounds().size(), 1u) << "the drop sound";
    const int seat = static_cast<int>(Player(c.player)->seatNumber);
    const std::string spot = "DropPos" + std::to_string(seat) + "#";
    EXPECT_EQ(Obj(card)->parent(), W(spot)->object());
    if (c.spot.z == 0.f) {
      EXPECT_EQ(W(spot)->rectTransform()->localPosition(), c.spot);
    }

    // The face shows when the half-turn ends, edge-on; the human's card never leaves it.
    bool faceWhileEdgeOn = !c.turns, approachesSteadily = true;
    float last = Distance(WorldOf(card), WorldOf(spot));
    int frames = 0;
    while (!Landed(card) && frames < 60) {
      const bool before = card->isShowingCardFace;
      eng().step();
      ++frames;
      if (!before && card->isShowingCardFace) {
        const engine::Vec3 angle = View(card)->myRect->localEulerAngles();
        faceWhileEdgeOn = std::fabs(std::fabs(angle.x) + std::fabs(angle.y) - 88.f) < 10.f;
      }
      const float d = Distance(WorldOf(card), WorldOf(spot));
      approachesSteadily = approachesSteadily && d <= last + 1e-3f;
      last = d;
    }
    EXPECT_NEAR(frames, c.length * 60.f, 2.f);
    EXPECT_TRUE(card->isShowingCardFace);
    EXPECT_TRUE(faceWhileEdgeOn);
    // Only the computer seats' flights carry the Flash ease, which swings back.
    EXPECT_EQ(approachesSteadily, seat == 0);
    EXPECT_LT(Distance(WorldOf(card), WorldOf(spot)), 0.5f);
    Seconds(0.2f);
    EXPECT_EQ(View(card)->myRect->localEulerAngles(), (engine::Vec3{0.f, 0.f, 0.f})) << "lies flat";
  }
}

TEST_F(TrickTest, FlightsRunOnUnscaledTime) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0, false);
  eng().time().setTimeScale(0.f);
  Play(1, "h14");
  Seconds(0.45f);
  EXPECT_TRUE(GC().isAIOverDrop);
  EXPECT_TRUE(Landed(Card("h14")));
  EXPECT_TRUE(Card("h14")->isShowingCardFace);
}

// ---------------------------------------------------------------------------
// The landing

TEST_F(TrickTest, TheBestLandedCardIsLitAndATieKeepsTheEarlier) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0, false);
  PlayTrick(1, "h5 c14 d14 s2");
  Seconds(0.25f);
  // Hearts led: the trump beats them all.
  EXPECT_TRUE(IsLit(Card("s2")));
  for (const char* n : {"h5", "d14", "c14"}) EXPECT_FALSE(IsLit(Card(n))) << n;

  // Equal values: two fives of suits that are neither led nor trump.
  auto& pool = Anim()->inDropCardsPool;
  GC().cardsInDropPool = pool = Cards("d5 c5");
  GC().cardSuitThisTurn = GC().GetSuitOrderIndex(CardSuit::Heart);
  Anim()->SetMaxCardBright(true);
  EXPECT_TRUE(IsLit(Card("d5")));
  EXPECT_FALSE(IsLit(Card("c5")));
}

TEST_F(TrickTest, AFullTrickIsJudgedAtItsLastLandingAndTheHumanPassesTheTurn) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0, false);
  PlayTrick(1, "h5 c14 d14");
  EXPECT_EQ(Player(0)->getCardTrick, 0);
  fsm->isAiTurn = false;
  fsm->isPlayerTurn = true;
  Play(0, "s2");
  ASSERT_TRUE(Land());
  EXPECT_EQ(Anim()->getTrickPlayer, Player(0));
  EXPECT_EQ(Player(0)->getCardTrick, 1);
  EXPECT_EQ(GC().firstMovePlayerIndex, 0);
  EXPECT_TRUE(fsm->isAiTurn);
  EXPECT_FALSE(fsm->isPlayerTurn);
  EXPECT_TRUE(GC().trumpBroken);
}

// ---------------------------------------------------------------------------
// The sweep

TEST_F(TrickTest, TheSweepGoesToTheWinnerOrInPartToTheDeclarersSide) {
  struct Case {
    GameMode mode;
    int declarer;
    CardSuit trump;
    int leader;
    const char* trick;
    int root;  // the seat the cards fly to and whose counter pops
  };
  const Case cases[] = {
      {GameMode::Normal, 0, CardSuit::Diamond, 0, "s14 h14 c14 d2", 3},
      // Player 3 trumps for declarer 1: his partner's trick goes to the declarer.
      {GameMode::Part, 1, CardSuit::Diamond, 1, "h14 c14 d2 s14", 1},
      // Player 0 trumps against declarer 1: to his own seat.
      {GameMode::Part, 1, CardSuit::Spade, 1, "h14 c14 d14 s2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trick);
    DealRound(c.mode, c.trump, c.declarer, false);
    PlayTrick(c.leader, c.trick);
    Seconds(0.4f);
    Sounds();
    const auto trick = Cards(c.trick);
    AfterTrick();
    EXPECT_TRUE(GC().cardsInDropPool.empty());
    for (CardInstance* card : trick) EXPECT_EQ(Obj(card)->parent(), W("CardRoot#")->object());
    Seconds(0.15f);
    const auto sounds = Sounds();
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const std::string& s) { return s.find("GetCardTrick") != std::string::npos; }),
              1)
        << "the sweep's sound at 0.1 s";
    eng().stepFrames(28 - 9);  // the frame before the sweep ends
    const std::string root = "PlayerRoot" + std::to_string(c.root) + "#";
    for (CardInstance* card : trick) {
      for (int other = 0; other < 4; ++other)
        if (other != c.root) {
          EXPECT_LT(Distance(WorldOf(card), WorldOf(root)),
                    Distance(WorldOf(card), WorldOf("PlayerRoot" + std::to_string(other) + "#")));
        }
      EXPECT_LT(View(card)->myRect->localScale().x, 0.45f);
    }
    // The best card went on top; the others fade.
    CardInstance* best = GC().maxCardNow;
    EXPECT_EQ(Obj(best)->siblingIndex(), static_cast<int>(Obj(best)->parent()->childCount()) - 1);
    for (CardInstance* card : trick)
      if (card != best) {
        EXPECT_LT(Tint(card).a, 0.3f);
      }
    eng().stepFrames(4);
    // The end: the counter pops, the cards lie in the deck again, whole and opaque.
    engine::Object* counter = table->showBidObjList[c.root];
    EXPECT_GT(engine::RectTransform::of(counter)->localScale().x, 1.f);
    for (CardInstance* card : trick) {
      EXPECT_EQ(Obj(card)->parent()->tag(), "CardsList");
      EXPECT_EQ(View(card)->myRect->localScale().x, 1.f);
      EXPECT_EQ(Tint(card).a, 1.f);
      EXPECT_FALSE(Landed(card));
    }
    Seconds(0.35f);
    EXPECT_EQ(engine::RectTransform::of(counter)->localScale().x, 1.f);
  }
}

TEST_F(TrickTest, ASpadesNilBustShowsItsEffectsAndRefreshesTheCounterAfterAPause) {
  DealRound(GameMode::Spades, CardSuit::Spade, 0, false);
  for (int p = 0; p < 4; ++p) Player(p)->bidNumber = p == 0 ? 0 : 4;
  table->SetShowBidBoard(false, false);
  Anim()->hasBeenPlaySBrokeEmotion = true;  // the trump-broken bubble has had its turn this hand
  PlayTrick(0, "s2 h2 c2 d2");
  Seconds(0.4f);
  AfterTrick();
  EXPECT_TRUE(fsm->isPlayerTurn) << "the winner leads";
  Seconds(0.5f);
  // The end of the sweep: a sad bubble for the bidder, happy ones for the others.
  EXPECT_FALSE(fsm->isPlayerTurn);
  ASSERT_EQ(Bubbles(), 4u);
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(Player(p)->isPlayEmotion);
  std::vector<std::string> faces;
  for (engine::Object* b : W("EmoRoot#")->object()->children()) faces.push_back(b->name());
  EXPECT_EQ(std::count(faces.begin(), faces.end(), "Sad"), 1);
  // The fine at his nil mark.
  auto* fine = W("CallNilFlag0#")->object()->getComponentInChildren<NilFinesText>(true);
  ASSERT_NE(fine, nullptr);
  EXPECT_EQ(fine->nilText->text(), "-50");
  // The counter waits a second, grows and shows the bust; the mark blinks after a second.
  auto* flag = W("CallNilFlag0#")->MyCanvasGroup();
  Seconds(0.9f);
  EXPECT_EQ(TextOf("ShowBid0#"), "0/0");
  EXPECT_EQ(flag->alpha(), 1.f);
  Seconds(0.35f);
  EXPECT_EQ(TextOf("ShowBid0#"), "1/0");
  EXPECT_EQ(TextOf("CallNilText0#"), "Bust");
  EXPECT_LT(flag->alpha(), 0.9f);
  Seconds(1.f);
  EXPECT_EQ(flag->alpha(), 1.f);
  EXPECT_EQ(engine::RectTransform::of(table->showBidObjList[0])->localScale().x, 1.f);

  // His second trick takes the plain way: no new bubbles, the counter at once.
  Seconds(1.f);
  PlayTrick(0, "s3 h3 c3 d3");
  Seconds(0.4f);
  AfterTrick();
  Seconds(0.5f);
  EXPECT_EQ(Bubbles(), 0u);
  EXPECT_EQ(TextOf("ShowBid0#"), "2/0");
}

// ---------------------------------------------------------------------------
// The mends

TEST_F(TrickTest, ASweepsEndRunsOnceAndOnlyForItsOwnRound) {
  struct Case {
    const char* name;
    float restartAt;  // seconds after the sweep began; 0: no restart
    bool ended;       // the sweep's end ran
    int firstWinner;  // the guide's window asked when the counter's pop ended
  };
  for (const Case& c : {Case{"ran out", 0.f, true, 1}, Case{"restarted during the sweep", 0.2f, false, 0},
                        Case{"restarted during the counter's pop", 0.6f, true, 0}}) {
    SCOPED_TRACE(c.name);
    DealRound(GameMode::Normal, CardSuit::Spade, 0, false);
    fsm->isGame = true;
    guide.firstWinner = 0;
    GC().turnsCount = 12;  // the last trick
    PlayTrick(0, "s14 h14 c14 d14");
    AfterTrick();
    if (c.restartAt > 0.f) {
      Seconds(c.restartAt);
      RoundStartCleanUp();
    }
    Seconds(1.f);
    // The round-end check acts after the last trick: it ends the round's play.
    EXPECT_EQ(fsm->isGame, !c.ended);
    EXPECT_EQ(guide.firstWinner, c.firstWinner);
    for (CardInstance* card : Cards("s14 h14 c14 d14")) EXPECT_EQ(Obj(card)->parent()->tag() == "CardsList", c.ended);
    EXPECT_EQ(engine::RectTransform::of(table->showBidObjList[0])->localScale().x, 1.f);
    DelayManager::StopAll();
  }
}

TEST_F(TrickTest, ACardLandingDuringTheSweepKeepsItsLight) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0, false);
  PlayTrick(0, "s14 h14 c14 d14");
  AfterTrick();
  Play(0, "s13");  // the winner leads at once; his card lands within the sweep
  Seconds(0.25f);
  ASSERT_TRUE(Landed(Card("s13")));
  Seconds(0.3f);
  EXPECT_TRUE(Landed(Card("s13"))) << "still a card of the trick on the table";
  EXPECT_EQ(Anim()->inDropCardsPool.size(), 1u);
  EXPECT_TRUE(IsLit(Card("s13")));
  Play(1, "h2");
  ASSERT_TRUE(Land());
  Seconds(0.25f);
  EXPECT_TRUE(IsLit(Card("s13")));
  EXPECT_FALSE(IsLit(Card("h2")));
}

TEST_F(TrickTest, AMissingEffectTemplateLogsOnceAndThePlayGoesOn) {
  struct Case {
    const char* missing;
    GameMode mode;
  };
  for (const Case& c : {Case{"Happy", GameMode::Normal}, Case{"Sad", GameMode::Spades},
                        Case{"nilFinesText", GameMode::Spades}}) {
    SCOPED_TRACE(c.missing);
    DealRound(c.mode, CardSuit::Spade, 0, false);
    auto* assets = AssetManager::GetInstance();
    assets->GetAssetPathByName("Happy");
    assets->assetPathDictionary->erase(c.missing);
    engine::Log::Capture log;
    if (c.mode == GameMode::Normal) {
      Player(0)->getCardTrick = 4;  // his fifth trick reaches his bid of 5
      PlayTrick(1, "h14 c14 d14");
      Play(0, "s2");
      ASSERT_TRUE(Land()) << "the landing completes";
      EXPECT_EQ(Player(0)->getCardTrick, 5);
      EXPECT_FALSE(Player(0)->isPlayEmotion);
    } else {
      for (int p = 0; p < 4; ++p) Player(p)->bidNumber = p == 0 ? 0 : 4;
      Anim()->hasBeenPlaySBrokeEmotion = true;
      PlayTrick(0, "s2 h2 c2 d2");
      AfterTrick();
      Seconds(0.5f);
      // The sweep's end has run through: the cards are back and the counter refreshes later.
      for (CardInstance* card : Cards("s2 h2 c2 d2")) EXPECT_EQ(Obj(card)->parent()->tag(), "CardsList");
      EXPECT_EQ(Bubbles(), std::string(c.missing) == "Sad" ? 3u : 4u);
      Seconds(1.3f);
      EXPECT_EQ(TextOf("ShowBid0#"), "1/0");
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error, c.missing), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    assets->assetPathDictionary.reset();
    Seconds(1.5f);
  }
}

TEST_F(TrickTest, ABubbleKilledByARestartGoesAndFreesItsPlayer) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0, false);
  Anim()->PlayEmotion(Player(2), false);
  Seconds(0.5f);
  ASSERT_EQ(Bubbles(), 1u);
  bool GameFSM::*const flags[] = {&GameFSM::isGame,         &GameFSM::hasBeenChooseBid, &GameFSM::isAiTurn,
                                  &GameFSM::isPlayerTurn,   &GameFSM::isCheckMaxCard,   &GameFSM::endTurn,
                                  &GameFSM::gameModeHasChange};
  std::vector<bool> before;
  for (auto flag : flags) before.push_back((*fsm).*flag);
  RoundStartCleanUp();
  eng().step();
  EXPECT_EQ(Bubbles(), 0u);
  EXPECT_FALSE(Player(2)->isPlayEmotion);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ((*fsm).*flags[i], before[i]) << "flag " << i;
}
