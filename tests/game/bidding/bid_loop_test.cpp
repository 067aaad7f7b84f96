// The bidding turn loop: who is asked in which order, when each mode's bidding
// ends, what the bubbles show, how long a turn lasts, and a resumed bidding.
#include "BidFixture.h"

#include "engine/ui/Text.h"
#include "game/core/GameConst.h"

using namespace bidtest;

namespace {

struct LoopCase {
  const char* name;
  GameMode mode;
  int firstMover;
  std::map<int, std::deque<Answer>> scripts;
  std::vector<int> order;  // players asked, in turn order
  int holder;              // trumpPlayerIndex once the bidding has ended
  std::map<int, std::string> bubbles;  // seat -> text
};

class BidLoop : public BidTest {};

TEST_F(BidLoop, EachModeAsksInTurnUntilItsEndRuleHolds) {
  const LoopCase cases[] = {
      {"human bids 5, three pass", GameMode::Normal, 0, {{0, {Bid(5)}}}, {0, 1, 2, 3}, 0,
       {{0, "5"}, {1, "Pass"}, {2, "Pass"}, {3, "Pass"}}},
      // Nobody bid: the end of the bidding gives the contract to the first mover.
      {"four passes from player 1", GameMode::Normal, 1, {}, {1, 2, 3, 0}, 1,
       {{0, "Pass"}, {1, "Pass"}, {2, "Pass"}, {3, "Pass"}}},
      {"three early passes leave the fourth his turn", GameMode::Normal, 1, {{0, {Bid(6)}}}, {1, 2, 3, 0}, 0,
       {{0, "6"}, {3, "Pass"}}},
      {"a raise, and a pass at the fifth turn", GameMode::Normal, 1, {{1, {Bid(5), Pass()}}, {2, {Bid(7)}}},
       {1, 2, 3, 0, 1}, 2, {{1, "Pass"}, {2, "7"}, {3, "Pass"}, {0, "Pass"}}},
      {"Part: the human bids 8", GameMode::Part, 3, {{0, {Bid(8)}}}, {3, 0, 1, 2}, 0, {{0, "8"}, {3, "Pass"}}},
      {"Gommeli: players 2, 0, 1 at seats 3, 0, 1", GameMode::Gommeli, 2, {{2, {Bid(8)}}}, {2, 0, 1}, 2,
       {{3, "8"}, {0, "Pass"}, {1, "Pass"}}},
      {"Spades: four bids, nobody passes", GameMode::Spades, 3, {{3, {Bid(2)}}, {0, {Bid(0)}}, {1, {Bid(5)}}, {2, {Bid(4)}}},
       {3, 0, 1, 2}, 0, {{3, "2"}, {0, "0"}, {1, "5"}, {2, "4"}}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(c.mode, c.firstMover);
    for (const auto& [player, answers] : c.scripts) Script(player, answers);
    ASSERT_TRUE(RunBidding());
    EXPECT_EQ(asked, c.order);
    EXPECT_EQ(Anim().turnIndex, static_cast<int>(c.order.size()));
    EXPECT_EQ(GC().trumpPlayerIndex, c.holder);
    EXPECT_FALSE(Anim().isOnBid);
    for (const auto& [seat, text] : c.bubbles) {
      EXPECT_TRUE(W("PlayerCallBid" + std::to_string(seat) + "#")->object()->activeSelf()) << seat;
      EXPECT_EQ(TextOf("PlayerBidText" + std::to_string(seat) + "#"), text) << seat;
    }
    // Let the end of the bidding run out before the next deal.
    RunToPlay();
  }
}

// A computer's turn lasts its bubble's pop (0.9 s of game time) and the frame
// the loop notices it on; one lowering of the wait moves on by one turn.
TEST_F(BidLoop, AComputerTurnLastsItsBubbleHalvedInQuickGame) {
  for (bool quick : {false, true}) {
    SCOPED_TRACE(quick ? "quick game" : "normal speed");
    GameConst::quickGame = quick;
    eng().time().setTimeScale(quick ? 2.f : 1.f);
    Deal(GameMode::Normal, 1);
    Script(1, {Bid(5)});
    Anim().CallBidAnim();
    std::vector<int> askedAtFrame;
    for (int frame = 0; frame < 400 && asked.size() < 3; ++frame) {
      const size_t before = asked.size();
      eng().step();
      if (asked.size() != before) {
        EXPECT_EQ(asked.size(), before + 1) << "two turns in one frame";
        askedAtFrame.push_back(frame);
      }
    }
    ASSERT_EQ(askedAtFrame.size(), 3u);
    const int expected = quick ? 28 : 55;  // 0.9 s / time scale at 60 frames a second, plus one frame
    for (size_t i = 1; i < askedAtFrame.size(); ++i) EXPECT_NEAR(askedAtFrame[i] - askedAtFrame[i - 1], expected, 1);
    RunBidding();
    RunToPlay();
  }
}

// A round resumed at the human's first bid continues with the restored state.
TEST_F(BidLoop, AResumedBiddingKeepsItsTurnAndSkipsThoseWhoPassed) {
  Deal(GameMode::Normal, 1);
  Player(1)->isPassBid = Player(1)->hasBeenCallBid = true;
  Anim().playerIndex = 3;
  Anim().turnIndex = 2;
  Script(0, {Bid(7)});
  Anim().CallBidAnim(true);
  ASSERT_TRUE(StepUntil([this] { return !BiddingRunning(); }, 3000));
  // 3 passes and 0 bids at turns 3 and 4; 1 is skipped; 2's pass is the third and ends it.
  EXPECT_EQ(asked, (std::vector<int>{3, 0, 2}));
  EXPECT_EQ(GC().trumpPlayerIndex, 0);
}

}  // namespace
