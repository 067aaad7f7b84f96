// The deal on a stepped clock: the schedule of its steps and of the hand-over
// to the bidding, where the deck starts, which card goes to which slot, the
// three-player seats and the kitty row, and the match-start intro before the
// first deal of a match (and an intro whose hand has been reset never deals).
#include "game/table/AnimationFixture.h"

#include <cmath>
#include <map>

#include "framework/tool/DelayManager.h"
#include "game/table/CardPosManager.h"

using namespace animtest;

namespace {

struct DealTest : AnimationTest {
  // The hands dealt and sorted as the round start leaves them, nothing animated yet.
  void FillHands(GameMode mode, int firstMover) {
    Seat(mode);
    RoundStartTable();
    CardList::GameReady();
    CardList::CardSizeInit();
    CardList::newCardList = CardList::InitialCardList;
    CardController::GetInstance()->DealHands();
    GC().firstMovePlayerIndex = firstMover;
    Anim()->AnimationInit();
  }
  bool InDeck(CardInstance* c) { return Obj(c)->parent() && Obj(c)->parent()->tag() == "CardsList"; }
  bool AnyCardLeftTheDeck() {
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
      for (CardInstance* c : p->cardsInHand)
        if (c && !InDeck(c)) return true;
    return false;
  }
  static float Frames(float seconds) { return seconds * 60.f; }
};

}  // namespace

TEST_F(DealTest, StepsEverySixHundredthsThenTheBiddingAfterOnePointTwoSeconds) {
  struct Case {
    GameMode mode;
    int steps;
    float lastStep;
  };
  for (const Case& c : {Case{GameMode::Normal, 13, 0.72f}, Case{GameMode::Gommeli, 16, 0.9f}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    FillHands(c.mode, 1);
    table->isCanChangeMode = false;
    Sounds();
    GC().SetRoundEndState();  // a continuing match: no intro
    Anim()->GameBeginAnimation();
    EXPECT_EQ(Sounds().size(), 1u) << "the deal's sound, once";

    // The frame in which player 1's card of each step leaves the deck, and the hand-over.
    std::map<int, int> stepFrame;
    int handOver = -1;
    for (int frame = 0; frame < 240 && handOver < 0; ++frame) {
      eng().step();
      for (int i = 0; i < c.steps; ++i)
        if (!stepFrame.count(i) && !InDeck(Player(1)->cardsInHand[i])) stepFrame[i] = frame;
      if (table->isCanChangeMode) handOver = frame;
    }
    ASSERT_EQ(static_cast<int>(stepFrame.size()), c.steps);
    for (int i = 1; i < c.steps; ++i)
      EXPECT_NEAR(stepFrame[i] - stepFrame[0], Frames(0.06f * static_cast<float>(i)), 1.f) << "step " << i;
    EXPECT_NEAR(stepFrame[c.steps - 1] - stepFrame[0], Frames(c.lastStep), 1.f);
    ASSERT_GE(handOver, 0) << "the bidding never started";
    EXPECT_NEAR(handOver - stepFrame[c.steps - 1], Frames(1.2f), 2.f) << "the delay service fires a frame or two after";
    // The deck has gone off the table.
    EXPECT_FLOAT_EQ(engine::RectTransform::of(eng().findWithTag("CardsList"))->localPosition().x, 2000.f);
    DelayManager::StopAll();
  }
}

TEST_F(DealTest, TheDeckStartsAtTheSeatBeforeTheFirstMover) {
  struct Case {
    GameMode mode;
    int firstMover;
    const char* area;
  };
  for (const Case& c : {Case{GameMode::Normal, 0, "Player3HandCard#"}, Case{GameMode::Normal, 2, "Player1HandCard#"},
                        Case{GameMode::Gommeli, 0, "Player3HandCard#"},  // player 2's seat
                        Case{GameMode::Gommeli, 1, "Player0HandCard#"}}) {
    SCOPED_TRACE(c.area);
    FillHands(c.mode, c.firstMover);
    Anim()->SortCardAnimation();
    const engine::Vec3 deck = engine::RectTransform::of(eng().findWithTag("CardsList"))->position();
    const engine::Vec3 area = W(c.area)->rectTransform()->position();
    EXPECT_NEAR(deck.x, area.x, 1e-3f);
    EXPECT_NEAR(deck.y, area.y, 1e-3f);
    DelayManager::StopAll();
  }
}

TEST_F(DealTest, EachStepGivesEverySeatItsCardAndSlot) {
  FillHands(GameMode::Normal, 0);
  const std::vector<CardInstance*> human = Player(0)->cardsInHand;
  Anim()->GetCardsAnimation();
  Seconds(0.03f);  // step 0 has run
  const auto& slots0 = Anim()->startCardsPos0;
  ASSERT_EQ(slots0.size(), 13u);
  // The human's last card of the array goes first, to the leftmost slot.
  EXPECT_FALSE(InDeck(human[12]));
  EXPECT_TRUE(InDeck(human[11]));
  EXPECT_EQ(human[12]->defaultPos, slots0[0].xy());
  EXPECT_FALSE(InDeck(Player(2)->cardsInHand[0]));
  Seconds(0.72f + 0.45f);
  EXPECT_EQ(human[0]->defaultPos, slots0[12].xy());
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(View(human[12 - i])->myRect->anchoredPosition(), slots0[i].xy()) << "slot " << i;
    EXPECT_EQ(View(Player(1)->cardsInHand[i])->myRect->anchoredPosition(), Anim()->startCardsPos1[i].xy());
    EXPECT_FALSE(human[i]->isShowingCardFace) << "dealt face down";
  }
  // Every seat's cards lie in its own hand area, turned to its side.
  for (int p = 0; p < 4; ++p)
    for (CardInstance* c : Player(p)->cardsInHand) EXPECT_EQ(Obj(c)->parent(), Player(p)->handCardsArea);
  EXPECT_FLOAT_EQ(View(Player(1)->cardsInHand[5])->myRect->localEulerAngles().z, -90.f);
  EXPECT_FLOAT_EQ(View(Player(3)->cardsInHand[5])->myRect->localEulerAngles().z, 90.f);
  EXPECT_FLOAT_EQ(std::fabs(View(Player(2)->cardsInHand[5])->myRect->localEulerAngles().z), 180.f);
  for (CardInstance* c : CardController::GetInstance()->leaveCards) EXPECT_EQ(c, nullptr) << "no kitty";
  DelayManager::StopAll();
}

TEST_F(DealTest, ThreePlayersLeaveTheTopSeatToTheKitty) {
  FillHands(GameMode::Gommeli, 0);
  Anim()->GetCardsAnimation();
  Seconds(0.9f + 0.05f);  // the last step and the kitty's move have begun
  engine::Object* top = W("Player2HandCard#")->object();
  const auto& kitty = CardController::GetInstance()->leaveCards;
  Seconds(0.45f);
  const auto places = CardPosManager::GetInstance()->CardsInLeaveHorizontal();
  for (size_t k = 0; k < 4; ++k) {
    ASSERT_NE(kitty[k], nullptr);
    EXPECT_EQ(Obj(kitty[k])->parent(), top);
    EXPECT_EQ(View(kitty[k])->myRect->anchoredPosition(), places[k].xy());
    EXPECT_FALSE(kitty[k]->isShowingCardFace);
  }
  EXPECT_EQ(top->childCount(), 4u) << "only the kitty in the top seat's area";
  // Player 2 sits at the right: his column, turned to the right.
  for (CardInstance* c : Player(2)->cardsInHand) {
    EXPECT_EQ(Obj(c)->parent(), W("Player3HandCard#")->object());
    EXPECT_FLOAT_EQ(View(c)->myRect->localEulerAngles().z, 90.f);
  }
  EXPECT_EQ(Anim()->startCardsPos2.size(), 16u);
  EXPECT_EQ(Anim()->startCardsPos3, std::vector<engine::Vec3>(13, engine::Vec3{})) << "no fourth hand";
  DelayManager::StopAll();
}

TEST_F(DealTest, AMatchDealsAfterItsIntroAndAResetIntroNever) {
  struct Case {
    GameMode mode;
    float intro;  // the intro's waits
  };
  for (const Case& c : {Case{GameMode::Normal, 3.f}, Case{GameMode::Part, 3.f}, Case{GameMode::Fixed, 3.f}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    FillHands(c.mode, 0);
    GC().roundEnd(true);
    Anim()->GameBeginAnimation();
    ASSERT_TRUE(Anim()->GameInitAnimCor());
    EXPECT_FALSE(StepUntil([this] { return AnyCardLeftTheDeck(); }, static_cast<int>(Frames(c.intro))));
    EXPECT_TRUE(StepUntil([this] { return AnyCardLeftTheDeck(); }, 12)) << "the deal follows the intro";
    // The intro's panels have gone and the mode's score panels show.
    for (engine::View* v : table->headPanelViewList) EXPECT_FALSE(v->isVisible());
    EXPECT_FLOAT_EQ(W("OurPointPanel#")->MyCanvasGroup()->alpha(), 1.f);
    DelayManager::StopAll();
    engine::Tweens::killAll();
  }

  // The next hand's reset during an intro: that intro never deals.
  FillHands(GameMode::Normal, 0);
  GC().roundEnd(true);
  Anim()->GameBeginAnimation();
  Seconds(1.f);
  Anim()->AnimationInit();
  EXPECT_FALSE(StepUntil([this] { return AnyCardLeftTheDeck(); }, static_cast<int>(Frames(5.f))));
}
