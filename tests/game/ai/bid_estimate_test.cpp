// The computer's hand estimate and its bids: the worked hand, rounding, the
// Spades share and the nil rule, honours found by identity, and the pass
// decision of each mode.
#include "game/core/CoreFixture.h"

#include "game/ai/BidRule.h"
#include "game/ai/HandEvaluation.h"
#include "game/ai/SimpleAI.h"
#include "game/core/GameConstThisGame.h"
#include "game/table/CardController.h"

using namespace coretest;

namespace {

// Hearts 2 to 10, diamonds and clubs 2 and 3.
constexpr const char* kWorkedHand = "h2 h3 h4 h5 h6 h7 h8 h9 h10 d2 d3 c2 c3";
// Small cards only; the best estimate rounds to 4, 5, 7 (hearts each time).
constexpr const char* kBest4 = "h2 h3 h4 h5 h6 d2 d3 d4 d5 c2 c3 c4 c5";
constexpr const char* kBest5 = "h2 h3 h4 h5 h6 h7 d2 d3 d4 d5 c2 c3 c4";
constexpr const char* kBest7 = "h2 h3 h4 h5 h6 h7 h8 h9 d2 d3 d4 c2 c3";

struct BidEstimateTest : CoreTest {
  void SetUp() override {
    CardList::SetInitialCardList();
    GameController::defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder;
  }
  void TearDown() override { GameController::defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder; }

  HandEvaluation Eval(const std::string& text) {
    hand_ = Cards(text);
    return HandEvaluation(hand_, GameController::defaultSuitOrder);
  }
  std::vector<CardInstance*> hand_;
};

TEST_F(BidEstimateTest, TheWorkedHandEstimatesEachSuitAndBidsEightInHeartsAndNilInSpades) {
  HandEvaluation hand = Eval(kWorkedHand);
  EXPECT_FLOAT_EQ(hand.SeniorBidNumber(CardSuit::Heart), 7.6f);
  EXPECT_FLOAT_EQ(hand.SeniorBidNumber(CardSuit::Diamond), 2.6f);
  EXPECT_FLOAT_EQ(hand.SeniorBidNumber(CardSuit::Club), 2.6f);
  EXPECT_FLOAT_EQ(hand.SeniorBidNumber(CardSuit::Spade), 0.f);
  // The parts of the hearts estimate: no spade honours, so 0.3 per small trump.
  EXPECT_FLOAT_EQ(hand.SpadeBidNumber(9, CardSuit::Spade), 2.7f);
  const auto [side, shortSuits] = hand.OtherSuitBidNum(CardSuit::Heart);
  EXPECT_FLOAT_EQ(side, 2.4f);
  EXPECT_FLOAT_EQ(shortSuits, 2.4f);

  BidTurn turn;
  BidRule::BestSuitSearch(hand, turn);
  EXPECT_EQ(turn.bidNumber, 8);
  EXPECT_EQ(turn.trumpSuit, CardSuit::Heart);
  EXPECT_EQ(BidRule::SpadesBid(hand), 0);
}

TEST_F(BidEstimateTest, RoundingGoesHalfToEvenAndTheSpadesShareRoundsUpInSinglePrecision) {
  const std::pair<float, int> rounding[] = {{4.5f, 4}, {5.5f, 6}, {7.5f, 8}, {8.5f, 8}, {9.5f, 10},
                                            {4.49f, 4}, {4.51f, 5}, {0.f, 0},  {13.f, 13}};
  for (auto [x, r] : rounding) EXPECT_EQ(BidRule::RoundHalfEven(x), r) << x;
  // 5 x 0.6f and 10 x 0.6f are just above 3 and 6 in double, exactly 3 and 6 in float.
  const std::pair<float, int> spades[] = {{5.f, 3}, {10.f, 6}, {5.1f, 4}, {0.f, 0}, {0.2f, 1}, {13.f, 8}};
  for (auto [x, b] : spades) EXPECT_EQ(BidRule::SpadesCeiling(x), b) << x;
}

TEST_F(BidEstimateTest, SpadesBidsNilExactlyWhenTheHandHoldsNoSpadeAndNoHonour) {
  const std::pair<const char*, bool> cases[] = {
      {kWorkedHand, true},
      {"h2 h3 h4 h5 h6 h7 h8 h9 h10 d2 d3 c2 s2", false},   // one small spade
      {"h2 h3 h4 h5 h6 h7 h8 h9 h10 d2 d3 c2 c11", false},  // a jack
      {"h2 h3 h4 h5 h6 h7 h8 h9 h10 d2 d3 c2 d14", false},  // an ace
      {"h2 h3 h4 h5 h6 d2 d3 d4 d5 c2 c3 c4 c5", true},
  };
  for (auto [text, nil] : cases) {
    HandEvaluation hand = Eval(text);
    const int bid = BidRule::SpadesBid(hand);
    if (nil) {
      EXPECT_EQ(bid, 0) << text;
    } else {
      EXPECT_GE(bid, 1) << text;
    }
  }
}

TEST_F(BidEstimateTest, HonoursAreFoundByIdentityAlsoInADeckRelabelledForAnotherTrump) {
  auto codes = [this] {
    HandEvaluation hand = Eval("s14 s11 h13 h12 d12 c2 c3");
    return std::array<int, 4>{hand.HonourCode(CardSuit::Spade), hand.HonourCode(CardSuit::Heart),
                              hand.HonourCode(CardSuit::Diamond), hand.HonourCode(CardSuit::Club)};
  };
  const std::array<int, 4> expected{1001, 110, 10, 0};
  EXPECT_EQ(codes(), expected);
  // A resumed round under hearts puts the deck's slots in the hearts order.
  GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(CardSuit::Heart);
  CardController::GetInstance()->ReSetInitCards();
  EXPECT_EQ(codes(), expected);
  HandEvaluation hand = Eval("h14 h2");
  hand.HonourCode(CardSuit::Spade);
  EXPECT_FALSE(hand.hasAnyACard);
  hand.HonourCode(CardSuit::Heart);
  EXPECT_TRUE(hand.hasAnyACard);
}

TEST_F(BidEstimateTest, EachModePassesBelowItsFloorOnAnEqualBidAndOnAZeroDraw) {
  struct Case {
    GameMode mode;
    const char* hand;
    int holderBid;
    int playerID;
    int draw;
    bool passes;
  };
  const Case cases[] = {
      {GameMode::Normal, kBest4, 0, 1, 1, true},  {GameMode::Normal, kBest5, 0, 1, 1, false},
      {GameMode::Normal, kBest5, 5, 1, 1, true},  {GameMode::Normal, kBest7, 5, 1, 1, false},
      {GameMode::Normal, kBest7, 0, 1, 0, true},  {GameMode::Part, kBest7, 0, 1, 1, true},
      {GameMode::Part, kWorkedHand, 0, 3, 1, false}, {GameMode::Part, kWorkedHand, 0, 2, 1, true},
      {GameMode::Part, kWorkedHand, 8, 1, 1, true},  {GameMode::Gommeli, kBest7, 0, 1, 1, true},
      {GameMode::Gommeli, kWorkedHand, 7, 2, 1, false},
  };
  for (const Case& c : cases) {
    HandEvaluation hand = Eval(c.hand);
    int draws = 0;
    const BidTurn t = BidRule::Decide(c.mode, hand, {}, c.holderBid, c.playerID, false, [&] {
      ++draws;
      return c.draw;
    });
    EXPECT_EQ(t.isPassBid, c.passes) << c.hand << " in mode " << static_cast<int>(c.mode);
    // A pass keeps the estimate and its suit.
    EXPECT_EQ(t.trumpSuit, CardSuit::Heart) << c.hand;
    EXPECT_GE(t.bidNumber, 4) << c.hand;
    // The coin is tossed only for a bid that would otherwise stand.
    if (t.isPassBid && c.draw == 1) {
      EXPECT_EQ(draws, 0) << c.hand;
    }
  }
  HandEvaluation hand = Eval(kWorkedHand);
  const BidTurn guided = BidRule::Decide(GameMode::Normal, hand, {}, 0, 1, true, [] { return 1; });
  EXPECT_TRUE(guided.isPassBid);
  EXPECT_EQ(guided.bidNumber, 0);
  EXPECT_EQ(guided.trumpSuit, CardSuit::Spade);
}

// The seat's component writes its answer into its PlayerInfo and, for a bid, names itself the holder.
TEST_F(BidEstimateTest, SimpleAIWritesItsAnswerAndBidsOnlyWhenTheCoinSaysSo) {
  Seat(GameMode::Normal);
  GiveHand(1, kWorkedHand);
  auto* ai = engine.createObject("Player1")->addComponent<SimpleAI>(Player(1));
  int bids = 0, passes = 0;
  for (int i = 0; i < 40; ++i) {
    Player(1)->PlayerInfoSmallInit();
    GC().trumpPlayerIndex = 0;
    ai->CallBid();
    EXPECT_EQ(Player(1)->bidNumber, 8);
    EXPECT_EQ(Player(1)->trumpSuit, CardSuit::Heart);
    EXPECT_EQ(GC().trumpPlayerIndex, Player(1)->isPassBid ? 0 : 1);
    ++(Player(1)->isPassBid ? passes : bids);
  }
  EXPECT_GT(bids, 0);
  EXPECT_GT(passes, 0);

  GameConstThisGame::gameMode = GameMode::Spades;
  ai->CallBid();
  EXPECT_EQ(Player(1)->bidNumber, 0) << "nil";
  // The 3-5-8 first mover: his target gives way to his best estimate.
  Player(1)->bidNumber = -8;
  ai->CallBid_Fixed();
  EXPECT_EQ(Player(1)->bidNumber, 8);
  EXPECT_EQ(Player(1)->trumpSuit, CardSuit::Heart);
}

}  // namespace
