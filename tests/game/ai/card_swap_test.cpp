// The exchanges of the three-player modes as rules: the cards a computer
// declarer buries for the kitty, a computer winner's 3-5-8 plan, the trade of
// the planned cards, and what a computer seat does with them without a table
// (the model only: the kitty in the buried slots, the counts, the counters).
#include "AIFixture.h"

#include "game/ai/CardSwap.h"
#include "game/core/GameConst.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"

using namespace aitest;

namespace {

SimpleAI* AI(int player) { return dynamic_cast<SimpleAI*>(Player(player)->mySimpleAI()); }

std::string SlotNames(const PlayerInfo& p, const std::array<int, 4>& slots) {
  std::vector<CardInstance*> cards;
  for (int s : slots) cards.push_back(s >= 0 ? p.cardsInHand[s] : nullptr);
  return Names(cards);
}

std::string PlanNames(const CardSwap::Plan& plan) {
  std::string out;
  for (const auto& [give, take] : plan) out += (out.empty() ? "" : " ") + give->name() + ">" + take->name();
  return out;
}

struct CardSwapTest : AITest {
  void TearDown() override {
    GameConst::dropCardCountList = {};
    AnimationManager::GetInstance()->isOnBid = false;
  }
};

}  // namespace

// Trump hearts throughout.
TEST_F(CardSwapTest, AComputerBuriesItsFourLowestSideCards) {
  const struct {
    const char* name;
    const char* hand;
    const char* buried;
  } cases[] = {
      {"the lowest side cards of any suit, never a trump",
       "h2 h3 h4 h5 h6 h7 s4 s9 s14 d3 d10 d11 c5 c6 c12 c13", "d3 s4 c5 c6"},
      {"an ace only when it is among the four lowest", "h2 h3 h4 h5 h6 h7 h8 h9 h10 h11 h12 s14 d14 c13 c12 c11",
       "c11 c12 c13 s14"},
      {"equal numbers: the card of the shorter suit first", "h2 h3 h4 h5 h6 h7 h8 h9 s2 s5 d2 d6 d7 c2 c3 c4",
       "s2 d2 c2 c3"},
      {"exactly four side cards: all of them", "h2 h3 h4 h5 h6 h7 h8 h9 h10 h11 h12 h13 s9 d3 c14 c5",
       "d3 c5 s9 c14"},
      {"13 trumps: the three side cards and the lowest trump",
       "h2 h3 h4 h5 h6 h7 h8 h9 h10 h11 h12 h13 h14 s10 d12 c8", "c8 s10 d12 h2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(GameMode::Gommeli, CardSuit::Heart, 1, {"", c.hand, ""});
    EXPECT_EQ(SlotNames(*Player(1), AI(1)->GetAISwapCards()), c.buried);
  }
}

// The computer declarer's exchange without a table: the kitty lies in the
// buried cards' slots in kitty order, with those slots as its places in hand;
// the buried cards count as played; at the end the kitty is his, his suit
// grouping is that of his new hand, and he leads.
TEST_F(CardSwapTest, TheKittyTakesTheBuriedSlotsAndTheGroupingFollows) {
  Deal(GameMode::Fixed, CardSuit::Spade, 2, {"", "", "s2 s3 s4 s5 s6 s7 s8 s9 s10 h2 h3 d4 d5 c6 c7 c8"});
  const CardSwap::Kitty kitty = {Cards("h14")[0], Cards("d14")[0], Cards("c14")[0], Cards("s14")[0]};
  for (CardInstance* c : kitty) c->owner = nullptr;
  CardController::GetInstance()->leaveCards = kitty;
  PlayerInfo* p = Player(2);
  const auto slots = AI(2)->GetAISwapCards();
  ASSERT_EQ(SlotNames(*p, slots), "h2 h3 d4 d5");
  AI(2)->SwapCards();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p->cardsInHand[slots[i]], kitty[i]) << i;
    EXPECT_EQ(kitty[i]->indexInHand, slots[i]) << i;
  }
  EXPECT_EQ(GameConst::dropCardCountList, (std::array<int, 4>{0, 2, 2, 0}));
  EXPECT_TRUE(AI(2)->swapCardCor()->Running());
  engine.stepFrames(120);  // the animation's 1.6 s
  EXPECT_FALSE(AI(2)->swapCardCor()->Running());
  for (CardInstance* c : kitty) EXPECT_EQ(c->owner, p) << c->name();
  std::vector<CardInstance*> grouped;
  for (const auto& [suit, cards] : p->handCardInfoDic) grouped.insert(grouped.end(), cards.begin(), cards.end());
  EXPECT_EQ(Names(grouped), "h14 d14 c6 c7 c8 c14 s2 s3 s4 s5 s6 s7 s8 s9 s10 s14");
}

// The winner's k-th lowest of a suit for the loser's k-th highest, the suits
// in turn from spades, and only for a higher card.
TEST_F(CardSwapTest, TheWinnersPlanTurnsThroughTheSuitsAndOnlyTradesUpwards) {
  const struct {
    const char* name;
    const char* winner;
    const char* loser;
    int count;
    const char* plan;
  } cases[] = {
      {"nothing owed", "s3 h3", "s13 h13", 0, ""},
      {"one of each suit, spades first", "s3 h4 d5 c6", "s13 h12 d11 c10", 4, "s3>s13 h4>h12 d5>d11 c6>c10"},
      {"a second spade: the second lowest for the second highest", "s3 s7 s12 h4 d5 c6", "s2 s9 s13 h12 d11 c10", 5,
       "s3>s13 h4>h12 d5>d11 c6>c10 s7>s9"},
      {"a third spade would set the queen against the two", "s3 s7 s12", "s2 s9 s13", 3, "s3>s13 s7>s9"},
      {"a suit either lacks is passed over", "s3 h4 c6", "h12 d11 c10", 3, "h4>h12 c6>c10"},
      {"never for a lower card", "s10 h4", "s9 h12", 2, "h4>h12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(GameMode::Fixed, CardSuit::Club, 1, {"", c.winner, c.loser});
    EXPECT_EQ(PlanNames(CardSwap::WinnerPlan(*Player(1), *Player(2), c.count)), c.plan);
  }
}

// A computer winner's call: the pairs change hands into each other's slots,
// both groupings follow, the counters move by the pairs traded, nothing stays
// owed (even when fewer pairs were found than owed) and the phase goes on.
TEST_F(CardSwapTest, AComputerWinnerTradesEveryPlannedPairAndOwesNothingMore) {
  Deal(GameMode::Fixed, CardSuit::Club, 1, {"", "s3 h4 d9", "s13 h12 d2"});
  auto& anim = *AnimationManager::GetInstance();
  anim.playerLastTrick = {0, 3, -3};
  GC().swapTimesDic["1-2"] = 3;
  anim.isOnBid = true;
  AI(1)->WinnerSwapToPlayer(Player(2));
  EXPECT_FALSE(anim.isOnBid);
  EXPECT_EQ(GC().swapTimesDic["1-2"], 0);
  EXPECT_EQ(Names(Player(1)->cardsInHand), "s13 h12 d9");
  EXPECT_EQ(Names(Player(2)->cardsInHand), "s3 h4 d2");
  for (int id : {1, 2})
    for (size_t slot = 0; slot < 3; ++slot) {
      EXPECT_EQ(Player(id)->cardsInHand[slot]->indexInHand, static_cast<int>(slot));
      EXPECT_EQ(Player(id)->cardsInHand[slot]->owner, Player(id));
    }
  EXPECT_EQ(CardSwap::Highest(*Player(2), CardSuit::Spade)->name(), "s3");
  EXPECT_EQ(anim.playerLastTrick, (std::array<int, 3>{0, 1, -1}));

  // A pair with nothing owed lowers the wait at once and keeps its count.
  anim.isOnBid = true;
  GC().swapTimesDic["1-0"] = 0;
  AI(1)->WinnerSwapToPlayer(Player(0));
  EXPECT_FALSE(anim.isOnBid);
  EXPECT_EQ(GC().swapTimesDic["1-0"], 0);
  EXPECT_EQ(anim.playerLastTrick, (std::array<int, 3>{0, 1, -1}));
}
