// Cards, suit orders, the legal-card rules and the trick judgement.
#include "CoreFixture.h"

#include "engine/core/Log.h"
#include "game/core/SortHelper.h"

using namespace coretest;

// ---------------------------------------------------------------------------
// Suit orders and the two strength scales

TEST(SuitOrders, EachOrderStartsWithItsTrumpAndUnknownValuesGiveSpades) {
  using S = CardSuit;
  // These are the full orders, not only the first places: under clubs the rest runs diamond,
  // spade, heart. The spade order is left to the fallback check below, and the index table in the
  // next test spells out the same four orders.
  EXPECT_EQ(GameDefine::GetDefaultSuitOrder(S::Club), (SuitOrder{S::Club, S::Diamond, S::Spade, S::Heart}));
  EXPECT_EQ(GameDefine::GetDefaultSuitOrder(S::Heart), (SuitOrder{S::Heart, S::Spade, S::Diamond, S::Club}));
  EXPECT_EQ(GameDefine::GetDefaultSuitOrder(S::Diamond), (SuitOrder{S::Diamond, S::Club, S::Heart, S::Spade}));
  EXPECT_EQ(GameDefine::GetDefaultSuitOrder(static_cast<S>(7)), GameDefine::spadeTrumpDefaultSuitOrder);
  // Writing into the running order leaves the constants alone.
  auto order = GameDefine::GetDefaultSuitOrder(S::Heart);
  order[0] = S::Club;
  EXPECT_EQ(GameDefine::heatTrumpDefaultSuitOrder[0], S::Heart);
}

TEST_F(CoreTest, SuitOrderIndexFollowsTheTrumpTable) {
  Seat(GameMode::Normal);
  // Read a column from top to bottom for one trump. Under hearts it gives 1, 0, 2, 3, so the order
  // is heart, spade, diamond, club. Rows and columns are looked up through ToInt, so the table
  // depends on the suits being numbered S, H, D, C from 0.
  const int expected[4][4] = {// rows: card suit S H D C; columns: trump S H D C
                              {0, 1, 3, 2},
                              {1, 0, 2, 3},
                              {3, 2, 0, 1},
                              {2, 3, 1, 0}};
  for (CardSuit trump : kAllSuits) {
    SetTrump(trump);
    for (CardSuit s : kAllSuits)
      EXPECT_EQ(GC().GetSuitOrderIndex(s), expected[ToInt(s)][ToInt(trump)]) << ToInt(s) << " under " << ToInt(trump);
  }
  // An unknown suit gets 0, the same index the trump suit has, so the result alone cannot tell the
  // two apart.
  EXPECT_EQ(GC().GetSuitOrderIndex(static_cast<CardSuit>(9)), 0);
}

TEST_F(CoreTest, SpadesModeAlwaysHasSpadeTrump) {
  Seat(GameMode::Spades);
  Player(1)->trumpSuit = CardSuit::Heart;
  GC().trumpPlayerIndex = 1;
  EXPECT_EQ(GC().trumpSuit(), CardSuit::Spade);
  // The declarer and his heart choice are set up again, so the two halves differ only in the mode:
  // Spades ignores the choice, Normal takes the trump from the player at trumpPlayerIndex.
  Seat(GameMode::Normal);
  Player(1)->trumpSuit = CardSuit::Heart;
  GC().trumpPlayerIndex = 1;
  EXPECT_EQ(GC().trumpSuit(), CardSuit::Heart);
}

TEST_F(CoreTest, CardValuesOnBothScales) {
  Seat(GameMode::Normal);
  struct Case {
    CardSuit trump, led;
    const char* card;
    // Both scales put the suit in a band and add the rank. cardValue starts at 1000000 for trump,
    // 100000 for the led suit and 10000 for the rest, plus 100 times the rank: c14 when led is
    // 100000 + 1400. liveValue uses 10000, 1000 and 0 plus the plain rank, so the same card is
    // 1014.
    int cardValue, liveValue;
  };
  const Case cases[] = {
      {CardSuit::Heart, CardSuit::Club, "h2", 1000200, 10002},
      {CardSuit::Heart, CardSuit::Club, "c14", 101400, 1014},
      {CardSuit::Heart, CardSuit::Club, "s14", 11400, 14},
      {CardSuit::Spade, CardSuit::Heart, "s2", 1000200, 10002},
      {CardSuit::Spade, CardSuit::Heart, "h14", 101400, 1014},
      {CardSuit::Spade, CardSuit::Heart, "h2", 100200, 1002},
      {CardSuit::Spade, CardSuit::Heart, "d14", 11400, 14},  // a third suit's ace loses to the led 2
      {CardSuit::Spade, CardSuit::Heart, "c9", 10900, 9},
  };
  for (const auto& c : cases) {
    SetTrump(c.trump);
    // GetCardValue is not told the led suit, so it has to be in cardSuitThisTurn before the call;
    // CardValueFor gets it as an argument.
    GC().cardSuitThisTurn = GameController::PositionInSuitOrder(c.led);
    CardInstance* card = Cards(c.card)[0];
    EXPECT_EQ(card->CardValueFor(c.led), c.cardValue) << c.card;
    EXPECT_EQ(GC().GetCardValue(card), c.liveValue) << c.card;
  }
}

// ---------------------------------------------------------------------------
// Legal cards

struct LegalCase {
  const char* what;
  GameMode mode;
  CardSuit trump;
  bool trumpBroken;
  const char* hand;
  const char* trick;  // played so far, from the leader on
  const char* legal;  // in slot order
};

// GoogleTest finds this by argument-dependent lookup and prints the case's description; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const LegalCase& c, std::ostream* os) { *os << c.what; }

class LegalCards : public CoreTest, public ::testing::WithParamInterface<LegalCase> {};

TEST_P(LegalCards, MatchTheRules) {
  const LegalCase& c = GetParam();
  Seat(c.mode);
  SetTrump(c.trump);
  GC().trumpBroken = c.trumpBroken;
  const int n = GC().PlayerCount();
  const int trickSize = static_cast<int>(Cards(c.trick).size());
  const int mover = 1;
  GiveHand(mover, c.hand);
  // The leader sits trickSize places before the mover. With two cards out among four players, (1 -
  // 2 + 4) % 4 = 3, so players 3 and 0 have played and player 1 is next. Adding n keeps the left
  // side of % from going negative, and an empty trick makes the mover the leader.
  Trick((mover - trickSize + n) % n, c.trick);
  Player(mover)->SetLegalCardSuit(GC().cardSuitThisTurn);
  EXPECT_EQ(Names(Player(mover)->legalCards), c.legal) << c.what;
}

// Outside Part mode, a leader holds trumps back until they are broken, unless he has nothing else.
// A follower must beat the best card if he can, but once a plain lead has been trumped any led
// card will do: c5 and c12 are both legal after c10 s2. A player void in the led suit must trump,
// and higher than the trump on the table if possible; with neither suit he may play anything.
INSTANTIATE_TEST_SUITE_P(
    Rules, LegalCards,
    ::testing::Values(
        LegalCase{"lead, trump unbroken", GameMode::Normal, CardSuit::Spade, false, "h2 h5 s3 h9 s4", "", "h2 h5 h9"},
        LegalCase{"lead, all trumps", GameMode::Normal, CardSuit::Spade, false, "s3 s9 s4", "", "s3 s9 s4"},
        LegalCase{"lead, trump broken", GameMode::Normal, CardSuit::Spade, true, "h2 s3", "", "h2 s3"},
        LegalCase{"lead in Part mode", GameMode::Part, CardSuit::Spade, false, "h2 s3 h5", "", "h2 s3 h5"},
        LegalCase{"lead, three players", GameMode::Gommeli, CardSuit::Diamond, false, "d2 c3 d5", "", "c3"},
        LegalCase{"follow, must beat", GameMode::Normal, CardSuit::Spade, false, "c5 h3 c12", "c10", "c12"},
        LegalCase{"follow, cannot beat", GameMode::Normal, CardSuit::Spade, false, "c5 c9 h3", "c12", "c5 c9"},
        LegalCase{"follow after someone trumped", GameMode::Normal, CardSuit::Spade, false, "c5 c12 h3", "c10 s2",
                  "c5 c12"},
        LegalCase{"forced trump over a led-suit best", GameMode::Normal, CardSuit::Spade, false, "h2 s3 s9", "c5",
                  "s3 s9"},
        LegalCase{"forced trump, over-trump", GameMode::Normal, CardSuit::Spade, false, "s7 h2 s11", "c10 s9", "s11"},
        LegalCase{"forced trump, cannot over-trump", GameMode::Normal, CardSuit::Spade, false, "s7 h2", "c10 s9", "s7"},
        LegalCase{"void in led suit and trump", GameMode::Normal, CardSuit::Spade, false, "h2 d5 h9", "c10 s9",
                  "h2 d5 h9"},
        LegalCase{"trump led, must beat", GameMode::Normal, CardSuit::Spade, true, "s7 h2 s11", "s9", "s11"},
        LegalCase{"heart trump, forced", GameMode::Normal, CardSuit::Heart, false, "s2 h4 d3", "c8", "h4"},
        LegalCase{"three players, follow", GameMode::Fixed, CardSuit::Club, false, "d4 d13 c2", "d10", "d13"}));

// ---------------------------------------------------------------------------
// Trick judgement

TEST_F(CoreTest, TrickGoesToTheHighestTrumpElseTheHighestLedCard) {
  struct Case {
    CardSuit trump;
    int winner;
  };
  // With diamonds as trump, player 2's d14 wins. With hearts as trump nobody has played one, so
  // d14 counts for nothing and player 1's c14 wins as the highest led card.
  for (const Case& c : {Case{CardSuit::Diamond, 2}, Case{CardSuit::Heart, 1}}) {
    Seat(GameMode::Normal);
    SetTrump(c.trump);
    Trick(0, "c5 c14 d14 c2");
    PlayerInfo* w = GC().JudgeCardTrick();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->playerID, c.winner);
    // JudgeCardTrick does more than name the winner: the trick is already credited to him when it
    // returns.
    EXPECT_EQ(w->getCardTrick, 1);
  }
}

TEST_F(CoreTest, AnIncompleteTrickHasNoWinner) {
  Seat(GameMode::Gommeli);
  SetTrump(CardSuit::Spade);
  Trick(0, "c5 c14");
  engine::Log::Capture cap;
  EXPECT_EQ(GC().JudgeCardTrick(), nullptr);
  EXPECT_TRUE(cap.contains("还有玩家没有出牌！"));
  // The h2 is neither trump nor led suit and cannot win; it only brings the trick to the three
  // cards that this mode needs.
  Trick(0, "c5 c14 h2");
  ASSERT_NE(GC().JudgeCardTrick(), nullptr);
}

TEST_F(CoreTest, BestCardSoFarBindsTheNextPlayer) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  Trick(0, "h9");
  EXPECT_EQ(GC().maxCardNow->name(), "h9");
  // The lowest trump replaces h12 as the best card, and the h14 played after it does not take the
  // place back.
  Trick(0, "h9 h12 s2 h14");
  EXPECT_EQ(GC().maxCardNow->name(), "s2");
}

// ---------------------------------------------------------------------------
// The game's sort

TEST(SortHelper, EqualKeysKeepTheirOrderShortAndLong) {
  for (int n : {2, 3, 5, 16, 17, 40}) {
    std::vector<std::pair<int, int>> v;  // (key, original place)
    // Since 7 % 3 is 1, the keys run 0, 1, 2, 0, 1 and so on. Five items must therefore come out
    // with the original places 0, 3, 1, 4, 2.
    for (int i = 0; i < n; ++i) v.emplace_back((i * 7) % 3, i);
    // The comparison sees only the key, so the order among equal keys is left entirely to the
    // sort.
    SortHelper::StableSort(v, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 1; i < n; ++i) {
      ASSERT_LE(v[i - 1].first, v[i].first) << n;
      if (v[i - 1].first == v[i].first) {
        EXPECT_LT(v[i - 1].second, v[i].second) << n;
      }
    }
  }
}
