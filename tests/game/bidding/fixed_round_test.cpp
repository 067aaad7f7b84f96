// The 3-5-8 round start on the real table: the targets from the first mover,
// the badges, the snapshot and the tips; from the second round the last
// round's balances, the exchanges owed and the order in which the winners
// serve; the resume with the counts of its snapshot; and a history that does
// not reach the last round.
#include "ExchangeFixture.h"

using namespace bidtest;

namespace {

class FixedRound : public ExchangeTest {
 protected:
  void Start(int firstMover, const std::vector<std::string>& hands = {}) {
    DealExchange(GameMode::Fixed, firstMover);
    if (!hands.empty()) SetHands(hands);
    Anim().CallBidAnim();
    eng().step();
  }
  bool RunRoutine(int frames = 1500) {
    return StepUntil([this] { return !BiddingRunning(); }, frames);
  }
  std::map<std::string, int> Owed() { return GC().swapTimesDic; }
};

TEST_F(FixedRound, TheFirstRoundSetsTheTargetsFromTheFirstMoverAndExchangesNothing) {
  Start(1);
  EXPECT_EQ(Player(1)->getCardTrick, -8);
  EXPECT_EQ(Player(2)->getCardTrick, -5);
  EXPECT_EQ(Player(0)->getCardTrick, -3);
  EXPECT_EQ(Player(2)->bidNumber, -5);
  EXPECT_EQ(GC().trumpPlayerIndex, 1);
  EXPECT_EQ(BadgeText(1), "-8");
  EXPECT_EQ(BadgeText(2), "-5");
  EXPECT_EQ(BadgeText(0), "-3");
  EXPECT_TRUE(GameData::isPlayingLastGame()) << "the hand is face up";
  ASSERT_EQ(CancelManager::GetInstance()->cancelStack.size(), 1u);
  EXPECT_EQ(CancelManager::GetInstance()->cancelStack.back().cancelType, CancelType::RewardSwapCard);
  // The routine ends 2 s after it began.
  eng().stepFrames(114);
  EXPECT_TRUE(BiddingRunning());
  eng().stepFrames(8);
  EXPECT_FALSE(BiddingRunning());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(guide.tips, std::vector<GuideTipType>{GuideTipType::FixedModePoints});
}

// Later rounds: who serves whom, how many exchanges each owes, and in what order.
TEST_F(FixedRound, TheLastRoundsBalancesDecideTheExchanges) {
  const struct {
    const char* name;
    std::array<int, 3> last;
    std::map<std::string, int> owed;
    std::vector<std::string> calls;
  } cases[] = {
      {"one over, one under, one on target", {0, 2, -2}, {{"1-2", 2}}, {"1-2:2"}},
      {"one winner owes each loser his shortfall, the losers served from the winner's left",
       {-2, 3, -1},
       {{"1-2", 1}, {"1-0", 2}},
       {"1-2:1", "1-0:2"}},
      {"everyone on target: nobody exchanges", {0, 0, 0}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    guide.tips.clear();
    LastRound(c.last[0], c.last[1], c.last[2]);
    Start(2);
    ASSERT_TRUE(RunRoutine());
    EXPECT_EQ(calls, c.calls);
    for (const auto& [key, n] : c.owed) EXPECT_TRUE(Owed().contains(key)) << key;
    EXPECT_EQ(Owed().size(), c.owed.size());
    EXPECT_EQ(guide.tips, (std::vector<GuideTipType>{GuideTipType::FixedModePoints, GuideTipType::FixedSwapHandCards}));
    // The badges are back on the targets of this round.
    EXPECT_EQ(BadgeText(2), "-8");
    EXPECT_EQ(BadgeText(0), "-5");
    EXPECT_EQ(BadgeText(1), "-3");
    for (int id = 0; id < 3; ++id) EXPECT_EQ(Badge(id)->color(), engine::Color::white()) << id;
    eng().stepFrames(300);  // the trump and the kitty of the round
  }
}

// While the winner serves, the badges show the balances: green without a
// sign above the target, red with a minus below it, white on it; each
// exchange moves its count from the winner's badge to the loser's.
TEST_F(FixedRound, TheBadgesShowTheBalancesInTheirColours) {
  LastRound(0, 2, -2);
  Start(0, {"s2 s3", "h2 c6 c9", "h14 c13 s9"});
  ASSERT_TRUE(StepUntil([this] { return !calls.empty(); }, 200));
  EXPECT_EQ(BadgeText(1), "2");
  EXPECT_EQ(BadgeColour(1), "0,224,121");
  EXPECT_EQ(BadgeText(2), "-2");
  EXPECT_EQ(BadgeColour(2), "255,45,81");
  EXPECT_EQ(BadgeText(0), "0");
  EXPECT_EQ(BadgeColour(0), "255,255,255");
  // Two pairs traded (h2 for h14, c6 for c13) in 1.8 s; once the pulse is over
  // both badges read 0, in white.
  ASSERT_TRUE(StepUntil([this] { return !Anim().isOnBid; }, 200));
  EXPECT_EQ(Hand(1), "h14 c13 c9");
  EXPECT_EQ(Hand(2), "h2 c6 s9");
  eng().stepFrames(20);
  EXPECT_EQ(BadgeText(1), "0");
  EXPECT_EQ(BadgeText(2), "0");
  EXPECT_EQ(BadgeColour(2), "255,255,255");
  EXPECT_EQ(GC().swapTimesDic["1-2"], 0);
}

// Two winners are served from the single loser's left: here the computer at
// player 2 before the human, whose dialog (answered by auto-play, the computer
// rule's cards) serves his own surplus.
TEST_F(FixedRound, TwoWinnersServeFromTheLosersLeftEachHisOwnSurplus) {
  AutoPlay::enabled = true;
  LastRound(2, -3, 1);
  Start(1, {"h2 h3 s5", "h13 h14 s9 d12", "c5 d6"});
  ASSERT_TRUE(StepUntil([this] { return Active(ExchangeDialog()); }, 600));
  EXPECT_EQ(calls, std::vector<std::string>{"2-1:1"});
  EXPECT_EQ(Hand(2), "c5 d12");
  EXPECT_EQ(GC().swapTimesDic["0-1"], 2);
  ASSERT_TRUE(RunRoutine());
  EXPECT_EQ(calls, std::vector<std::string>{"2-1:1"});
  EXPECT_FALSE(Active(ExchangeDialog()));
  // Spades come first in the rule's rotation, then hearts; the dialog takes the highest heart.
  EXPECT_EQ(Held(0), (std::set<std::string>{"h14", "h3", "s9"}));
  EXPECT_EQ(Held(1), (std::set<std::string>{"h13", "h2", "s5", "d6"}));
  EXPECT_EQ(GC().swapTimesDic["0-1"], 0);
  EXPECT_EQ(Anim().playerLastTrick, (std::array<int, 3>{0, 0, 0}));
}

// A round resumed at its exchange phase keeps its targets and its remaining
// counts (none is raised again from the record), and goes on at once.
TEST_F(FixedRound, AResumedRoundServesTheCountsOfItsSnapshot) {
  LastRound(-1, 3, -2);
  DealExchange(GameMode::Fixed, 1);
  GameData::isPlayingLastGame(true);
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) p->bidNumber = p->getCardTrick = 0;
  GC().swapTimesDic = {{"1-2", 1}, {"1-0", 0}};
  Anim().playerIndex = GC().trumpPlayerIndex = 1;
  Anim().CallBidAnim(true);
  ASSERT_TRUE(StepUntil([this] { return !calls.empty(); }, 10));
  EXPECT_EQ(calls, std::vector<std::string>{"1-2:1"});
  EXPECT_EQ(BadgeText(1), "3");
  EXPECT_EQ(BadgeText(0), "-1");
  ASSERT_TRUE(RunRoutine());
  EXPECT_EQ(calls, (std::vector<std::string>{"1-2:1", "1-0:0"}));
  EXPECT_EQ(Player(1)->getCardTrick, 0) << "no new targets";
  EXPECT_TRUE(CancelManager::GetInstance()->cancelStack.empty()) << "no new snapshot";
}

// The round number says there was a last round but the history holds none:
// nothing to read the balances from, so nobody exchanges.
TEST_F(FixedRound, AHistoryShorterThanTheRoundNumberMeansNoExchanges) {
  LastRound(0, 2, -2);
  FinishGameManger::roundId = 2;
  engine::Log::Capture log;
  Start(0);
  ASSERT_TRUE(RunRoutine());
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(GC().swapTimesDic.empty());
  EXPECT_EQ(BadgeText(0), "-8");
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "3-5-8"), 1);
}

}  // namespace
