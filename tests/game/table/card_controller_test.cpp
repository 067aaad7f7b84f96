// The hands as data: the deal into hands and kitty, the two hand models, the
// renumbering under a new trump, the initial list for a restored suit order.
#include "game/core/CoreFixture.h"

#include "game/core/GameConst.h"
#include "game/table/CardController.h"

using namespace coretest;

namespace {

struct CardControllerTest : CoreTest {
  CardController* cards = CardController::GetInstance();

  // The deck in label order (s14 .. s2, h14 .., c14 .., d14 .. d2) as the deal order.
  void DealInLabelOrder(GameMode mode) {
    Seat(mode);
    CardList::newCardList = CardList::InitialCardList;
    cards->GiveCardsEachPlayer();
  }
};

std::vector<int> Slots(const PlayerInfo* p) {
  std::vector<int> out;
  for (CardInstance* c : p->cardsInHand) out.push_back(c ? c->indexInHand : -1);
  return out;
}

}  // namespace

TEST_F(CardControllerTest, DealFillsTheHandsAndTheKitty) {
  DealInLabelOrder(GameMode::Normal);
  for (int i = 0; i < 4; ++i) {
    PlayerInfo* p = Player(i);
    ASSERT_EQ(p->cardsInHand.size(), 13u);
    for (int j = 0; j < 13; ++j) {
      EXPECT_EQ(p->cardsInHand[j], CardList::newCardList[i * 13 + j]);
      EXPECT_EQ(p->cardsInHand[j]->indexInHand, j);
      EXPECT_EQ(p->cardsInHand[j]->owner, p);
    }
    EXPECT_FALSE(p->handCardInfoDic.empty());
  }
  EXPECT_TRUE(cards->alreadyGiveCard);
  // Four players leave the kitty as it was.
  for (CardInstance* c : cards->leaveCards) EXPECT_EQ(c, nullptr);

  DealInLabelOrder(GameMode::Gommeli);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Player(i)->cardsInHand.size(), 16u);
  EXPECT_EQ(Player(2)->cardsInHand[15], CardList::newCardList[47]);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cards->leaveCards[k], CardList::newCardList[48 + k]);
    EXPECT_EQ(cards->leaveCards[k]->owner, nullptr);
  }
}

TEST_F(CardControllerTest, HandModelsSortAndRenumberTheSlots) {
  Seat(GameMode::Normal);
  GiveHand(0, "h3 s14 c10 s2 h14");
  // Left hand: descending index; the arc (right to left) reads the first suit's ace first from the left.
  cards->SortCardsOrdeInHandLeft(Player(0));
  EXPECT_EQ(Names(Player(0)->cardsInHand), "c10 h3 h14 s2 s14");
  EXPECT_EQ(Slots(Player(0)), (std::vector<int>{0, 1, 2, 3, 4, -1, -1, -1, -1, -1, -1, -1, -1}));
  // Right hand: ascending, the first suit's ace at the right end.
  cards->SortCardsOrdeInHandRight(Player(0));
  EXPECT_EQ(Names(Player(0)->cardsInHand), "s14 s2 h14 h3 c10");
  EXPECT_EQ(Slots(Player(0))[4], 4);
  EXPECT_EQ(Player(0)->cardsInHand.size(), 13u);

  // A hand with an empty slot in the middle closes up, and every card takes its new slot.
  Player(0)->cardsInHand[1] = nullptr;
  cards->GiveCardsOrderInHandLeft();
  EXPECT_EQ(Names(Player(0)->cardsInHand), "c10 h3 h14 s14");
  for (int j = 0; j < 4; ++j) EXPECT_EQ(Player(0)->cardsInHand[j]->indexInHand, j);

  // The array forms sort a copy and leave the array alone.
  const auto hand = Cards("d2 s14 h10");
  const auto copy = cards->SortCardsOrdeInHandRight(hand);
  EXPECT_EQ(Names(copy), "s14 h10 d2");
  EXPECT_EQ(Names(hand), "d2 s14 h10");
  EXPECT_EQ(Names(cards->SortCardsOrdeInHandLeft({nullptr, hand[0], nullptr, hand[1]})), "d2 s14");
}

TEST_F(CardControllerTest, HeartsAsTrumpRenumbersEveryCardAndResortsTheHands) {
  DealInLabelOrder(GameMode::Normal);
  GameConst::isLeftHandModel = false;
  SetTrump(CardSuit::Heart);
  cards->UpdateCardInHandListIndex();
  // Hearts, spades, diamonds, clubs: the ace of hearts first, the deuce of clubs last.
  EXPECT_EQ(CardList::GetCardByName("h14")->indexInCardsList, 0);
  EXPECT_EQ(CardList::GetCardByName("s14")->indexInCardsList, 13);
  EXPECT_EQ(CardList::GetCardByName("d14")->indexInCardsList, 26);
  EXPECT_EQ(CardList::GetCardByName("c2")->indexInCardsList, 51);
  // The values follow the trump: a heart beats the led suit.
  EXPECT_EQ(CardList::GetCardByName("h2")->CardValueFor(CardSuit::Club), 1000200);
  // Player 1 held h14 .. h2 (the second label block): still ascending, slots renumbered.
  PlayerInfo* p = Player(1);
  EXPECT_EQ(p->cardsInHand.front()->name(), "h14");
  EXPECT_EQ(p->cardsInHand.back()->name(), "h2");
  for (PlayerInfo* q : PlayerController::GetInstance()->playerInfos) {
    for (size_t j = 0; j < q->cardsInHand.size(); ++j) {
      EXPECT_EQ(q->cardsInHand[j]->indexInHand, static_cast<int>(j));
      if (j > 0) {
        EXPECT_LT(q->cardsInHand[j - 1]->indexInCardsList, q->cardsInHand[j]->indexInCardsList);
      }
    }
  }

  // The left-hand model sorts descending after the same renumbering.
  GameConst::isLeftHandModel = true;
  cards->UpdateCardInHandListIndex();
  EXPECT_EQ(Player(1)->cardsInHand.front()->name(), "h2");
  GameConst::isLeftHandModel = false;
}

TEST_F(CardControllerTest, InitialListFollowsARestoredSuitOrder) {
  Seat(GameMode::Normal);
  GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(CardSuit::Club);
  cards->ReSetInitCards();
  // Clubs, diamonds, spades, hearts, each from the ace down.
  const std::pair<int, const char*> slots[] = {{0, "c14"}, {12, "c2"}, {13, "d14"}, {26, "s14"}, {51, "h2"}};
  for (auto [k, name] : slots) {
    EXPECT_EQ(CardList::InitialCardList[k]->name(), name);
    EXPECT_EQ(CardList::InitialCardList[k]->indexInCardsList, k);
  }
  GameController::defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder;
}

TEST_F(CardControllerTest, CopyCardListKeepsOnlyTheCards) {
  Seat(GameMode::Normal);
  const auto cs = Cards("s2 h3 d4");
  const std::vector<CardInstance*> hand = {nullptr, cs[0], nullptr, cs[1], cs[2], nullptr};
  EXPECT_EQ(Names(CardController::CopyCardList(hand)), "s2 h3 d4");
  EXPECT_EQ(CardController::CopyCardList(hand).size(), 3u);
  EXPECT_EQ(CardController::CopyCardList(cs), cs);
}
