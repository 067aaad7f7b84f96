// The card choice from small written positions: the list sort, leads and
// follows of the solo and three-player modes, partner leads, and the two
// mends (a stale grouping after the kitty, a hand with no legal card).
// Trump is spades throughout.
#include "AIFixture.h"

#include "engine/core/Log.h"
#include "game/core/SortHelper.h"

using namespace aitest;

namespace {
constexpr AiTpye J = AiTpye::Junior, M = AiTpye::Mediate, S = AiTpye::Senior;
}

TEST_F(AITest, ListSortSwapsThreeCardsAndKeepsLongerListsInOrder) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  auto trumpOrder = [](const CardInstance* a, const CardInstance* b) {
    return a->CardValueFor(CardSuit::Spade) < b->CardValueFor(CardSuit::Spade);
  };
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"h14 c14 d13", "d13 c14 h14"},  // the two equal aces change places
      {"h14 c14 d13 d14", "d13 h14 c14 d14"},
      {"h14 c14", "h14 c14"},
      {"s2 h14", "h14 s2"},
  };
  for (const auto& c : cases) {
    auto cards = Cards(c.in);
    SortHelper::ListSort(cards, trumpOrder);
    EXPECT_EQ(Names(cards), c.out) << c.in;
  }
}

// Player 1 leads hearts, clubs and diamonds (in that map order) with the top
// card of each. Player 2 can ruff diamonds.
TEST_F(AITest, LeadsWithATopCardNobodyCanRuff) {
  const struct {
    AiTpye level;
    bool diamondVoidShown;  // player 2 has shown he holds no diamond
    const char* expected;
  } cases[] = {
      // K♦ is ruffed; A♣ comes before A♥ because the three top cards sort into K♦ A♣ A♥.
      {S, false, "c14"},
      // Mediate knows only what the play has shown.
      {M, false, "d13"},
      {M, true, "c14"},
      // Junior leads its lowest side card.
      {J, false, "d3"},
  };
  for (const auto& c : cases) {
    DealAround(GameMode::Normal, 1, 1, {"h14 c14 c5 d13 d4 d3", "s2 h2 c2", "h3 c3 d2", "h4 c4 d5"});
    Player(2)->leaveCardSuits[ToInt(CardSuit::Diamond)] = !c.diamondVoidShown;
    EXPECT_EQ(Choose(1, c.level), c.expected) << static_cast<int>(c.level);
  }
}

TEST_F(AITest, LeadsWithOnlyTrumps) {
  const struct {
    const char* hand;
    const char* other;
    const char* expected;
  } cases[] = {
      {"s14 s9 s3", "s12 h2", "s14"},  // the top trump
      {"s12 s9 s3", "s14 h2", "s3"},   // else the lowest
  };
  for (AiTpye level : {M, S})
    for (const auto& c : cases) {
      DealAround(GameMode::Normal, 1, 1, {c.hand, c.other, "h3 c3", "h4 c4"});
      EXPECT_EQ(Choose(1, level), c.expected) << c.hand;
    }
}

// No top card: the seat leads a low side card (one of the three lowest still
// out in its suit), preferring one a later player can ruff.
TEST_F(AITest, LeadsALowCardWithoutTopCards) {
  const struct {
    AiTpye level;
    std::vector<std::string> around;
    const char* expected;
  } cases[] = {
      // Player 2 can ruff clubs.
      {S, {"h3 h13 c5 c12", "s4 h2 d2", "h14 c14 d3", "h4 c2 d4"}, "c5"},
      // Nobody can ruff: the last low card.
      {S, {"h3 h13 c5 c12", "s4 h2 c3", "h14 c14 d3", "h4 c2 d4"}, "c5"},
      // Neither card is among the three lowest of its suit: the lowest side card.
      {S, {"h6 h13 c7 c12", "s4 h2 c3", "h14 c14 h3", "h4 c2 c4"}, "h6"},
      // Player 2 can ruff hearts: Senior sees it in his hand, Mediate does not.
      {S, {"h3 h13 c5 c12", "s4 c3 d2", "h14 c14 d3", "h4 c2 d4"}, "h3"},
      {M, {"h3 h13 c5 c12", "s4 c3 d2", "h14 c14 d3", "h4 c2 d4"}, "c5"},
      // Two hearts left in all: both count as low.
      {S, {"h13 c5 c12", "s4 c3 d2", "h14 c14 d3", "c2 d4"}, "h13"},
  };
  for (const auto& c : cases) {
    DealAround(GameMode::Normal, 1, 1, c.around);
    EXPECT_EQ(Choose(1, c.level), c.expected) << c.around[0] << " / " << c.around[1];
  }
  // Once player 2 has shown he holds no heart, Mediate leads into his ruff too.
  DealAround(GameMode::Normal, 1, 1, {"h3 h13 c5 c12", "s4 c3 d2", "h14 c14 d3", "h4 c2 d4"});
  Player(2)->leaveCardSuits[ToInt(CardSuit::Heart)] = false;
  EXPECT_EQ(Choose(1, M), "h3");
}

// Player 2 follows a heart lead holding h9 h11 h13.
TEST_F(AITest, FollowsByLevel) {
  const struct {
    AiTpye level;
    int leader;
    const char* trick;
    const char* nextHand;  // player 3's hand
    const char* expected;
  } cases[] = {
      // Player 3 still plays and holds h10 at most.
      {J, 1, "h5", "h10 c2", "h13"},
      {M, 1, "h5", "h10 c2", "h13"},  // its highest while someone is still to play
      {S, 1, "h5", "h10 c2", "h11"},  // the cheapest card that beats h10
      // Player 3 holds the ace: nothing wins, the lowest legal card goes.
      {S, 1, "h5", "h14 c2", "h9"},
      {M, 1, "h5", "h14 c2", "h9"},
      // Last to play after h10: the cheapest winner at Mediate too.
      {M, 3, "h5 h10 c2", "c3", "h11"},
      {S, 3, "h5 h10 c2", "c3", "h11"},
      {J, 3, "h5 h10 c2", "c3", "h13"},
  };
  for (const auto& c : cases) {
    Deal(GameMode::Normal, CardSuit::Spade, 1, {"c4 c5", "c6 c7", "h9 h11 h13 d2", c.nextHand});
    Trick(c.leader, c.trick);
    EXPECT_EQ(Choose(2, c.level), c.expected) << static_cast<int>(c.level) << " after " << c.trick;
  }
}

// Without the led suit and trump every card is legal and none wins: the lowest
// by number, the shorter suit first between equal numbers.
TEST_F(AITest, FollowerWithoutLedSuitOrTrumpDiscardsItsLowest) {
  const struct {
    const char* hand;
    const char* expected;
  } cases[] = {{"c2 c9 c10 d2", "d2"}, {"c2 d2 d9 d10", "c2"}};
  for (AiTpye level : {J, M, S})
    for (const auto& c : cases) {
      Deal(GameMode::Normal, CardSuit::Spade, 1, {"h2 c4", "h3 c5", c.hand, "h4 c6"});
      Trick(1, "h5");
      EXPECT_EQ(Choose(2, level), c.expected) << c.hand;
    }
}

// Gommeli: player 2 follows player 1, and only player 0 is still to play; the
// leader's own ace of hearts no longer counts.
TEST_F(AITest, ThreePlayerSecondHandWeighsOnlyTheLastPlayer) {
  for (AiTpye level : {M, S}) {
    Deal(GameMode::Gommeli, CardSuit::Spade, 1, {"h10 c3", "h14 c4", "h9 h12 c2"});
    Trick(1, "h5");
    EXPECT_EQ(Choose(2, level), "h12");
  }
}

// What the previous trick leaves behind (its led suit, its best card) plays no
// part in a lead.
TEST_F(AITest, LeadIgnoresTheLastTricksLedSuitAndBestCard) {
  for (GameMode mode : {GameMode::Normal, GameMode::Part})
    for (AiTpye level : {J, M, S}) {
      DealAround(mode, 1, 1, {"h14 c14 c5 d13 d4 d3", "s2 h2 c2", "h3 c3 d2", "h4 c4 d5"});
      const std::string clean = Choose(1, level);
      GC().cardSuitThisTurn = GC().GetSuitOrderIndex(CardSuit::Diamond);
      GC().maxCardNow = CardList::GetCard(CardSuit::Spade, 14);
      EXPECT_EQ(Choose(1, level), clean) << static_cast<int>(mode) << " " << static_cast<int>(level);
    }
}

// Part: around the leader, the next opponent, the partner, the last opponent.
// The partner holds no club but the trump s5; the next opponent ruffs clubs higher.
namespace {
const std::vector<std::string> kOverRuffed = {"c3 c8 h14 d9 d2", "s9 h3 d4", "s5 h2 d3", "c10 h4 d5"};
const std::vector<std::string> kPartnerRuffsHighest = {"c3 c8 h14 d9 d2", "s2 h3 d4", "s5 h2 d3", "c10 h4 d5"};
const std::vector<std::string> kPartnerWithoutTrump = {"c3 c8 h14 d9 d2", "s9 h3 d4", "h2 d3 d6", "c10 h4 d5"};
// The partner holds every suit of the seat, and nobody at the seat's side holds a top card.
const std::vector<std::string> kNoCandidate = {"c3 c8 h10 d9 d2", "s9 h14 d14", "s5 h2 d3 c2", "c14 h4 d5"};
}  // namespace

TEST_F(AITest, PartnerLeads) {
  const struct {
    const char* what;
    std::vector<std::string> around;
    int seat, declarer;
    AiTpye level;
    const char* expected;
  } cases[] = {
      {"Junior leads low into the partner's void", kOverRuffed, 1, 1, J, "c3"},
      {"Senior sees the over-ruff and leads its top heart", kOverRuffed, 1, 1, S, "h14"},
      {"Senior leads the club when the partner's trump is the highest", kPartnerRuffsHighest, 1, 1, S, "c3"},
      {"Mediate takes the partner's void without the win test", kOverRuffed, 1, 1, M, "c3"},
      {"a partner without trump is no ruff", kPartnerWithoutTrump, 1, 1, J, "h14"},
      {"no candidate: the lowest side card", kNoCandidate, 1, 1, J, "d2"},
      {"no candidate at Senior either", kNoCandidate, 1, 1, S, "d2"},
      // While player 2 declares, the human's side leads at the top level whatever the level.
      {"player 2 declares: player 0 leads as Senior", kOverRuffed, 0, 2, J, "h14"},
      {"player 2 declares: player 2 leads as Senior", kOverRuffed, 2, 2, J, "h14"},
      {"player 2 declares: player 3 keeps its level", kOverRuffed, 3, 2, J, "c3"},
  };
  for (const auto& c : cases) {
    DealAround(GameMode::Part, c.seat, c.declarer, c.around);
    EXPECT_EQ(Choose(c.seat, c.level), c.expected) << c.what;
  }
  // Mediate, after losing a club trick it led: the win test applies to clubs.
  DealAround(GameMode::Part, 1, 1, kOverRuffed);
  Player(1)->noLoseCardSuits[ToInt(CardSuit::Club)] = false;
  EXPECT_EQ(Choose(1, M), "h14");
}

// Following in Part is the Senior follow at every level and takes the
// partner's winning card from him when the seat's card is sure to win.
TEST_F(AITest, PartnerFollowOvertakesThePartner) {
  for (AiTpye level : {J, M, S}) {
    Deal(GameMode::Part, CardSuit::Spade, 1, {"h11 h13 d2", "h4 c2", "c3 c4", "c5 c6"});
    Trick(2, "h10 h3");
    EXPECT_EQ(Choose(0, level), "h11");
  }
}

// After the kitty exchange the declarer's grouping still lists the club he
// buried; the choice must see that he holds none and can ruff.
TEST_F(AITest, ThreePlayerChoiceReadsTheDeclarersHandNotAStaleGrouping) {
  Deal(GameMode::Gommeli, CardSuit::Spade, 2, {"h3 c2 d2", "c14 h9 h14", "c4 s3 h2"});
  PlayerInfo* declarer = Player(2);
  declarer->cardsInHand[0] = CardList::GetCard(CardSuit::Heart, 5);
  declarer->cardsInHand[0]->owner = declarer;
  EXPECT_EQ(Choose(1, S), "h14");
  EXPECT_FALSE(declarer->handCardInfoDic.contains(CardSuit::Club));
}

// A broken suit order leaves a seat with cards but no legal card.
TEST_F(AITest, NoLegalCardPlaysTheFirstCardAndSaysSo) {
  Deal(GameMode::Normal, CardSuit::Spade, 1, {"h2 c4", "h3 c5", "h9 d2", "h4 c6"});
  Trick(1, "h5");
  GameController::defaultSuitOrder = {CardSuit::Spade, CardSuit::Heart, CardSuit::Heart, CardSuit::Diamond};
  GC().cardSuitThisTurn = 2;
  engine::Log::Capture log;
  EXPECT_EQ(Choose(2, S), "h9");
  EXPECT_TRUE(Player(2)->legalCards.empty());
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}
