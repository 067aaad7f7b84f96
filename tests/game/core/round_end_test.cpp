// Scoring a round: the points of every mode, the match end and who won it,
// the round's record with the totals before it, and what analytics hears.
#include "CoreFixture.h"

#include "engine/core/Log.h"
#include "engine/locale/Culture.h"
#include "framework/bookkeeping/TimerManager.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameLinks.h"
#include "game/core/RoundInfoList.h"

using namespace coretest;

namespace {

using Calls = std::vector<std::string>;

struct RecordingFlurry : IFlurryManager {
  Calls calls;
  // Kept outside the call list so that it can be compared as a float; -1 means that no time was
  // logged.
  float minutes = -1.f;
  void LogRoundPlayed(int n) override { calls.push_back("RoundPlayed " + std::to_string(n)); }
  void LogRoundTimeLog(float m) override {
    minutes = m;
    calls.push_back("RoundTime");
  }
  void LogRoundScore(int s) override { calls.push_back("RoundScore " + std::to_string(s)); }
  void LogGameResult(bool win, bool) override { calls.push_back(std::string("GameResult ") + (win ? "win" : "lose")); }
};

// The fixed 7 comes back as "RoundPlayed 7". It differs from the round ids used here, so the two
// counts cannot be mistaken for each other.
struct Rounds : IPlayerAchievement {
  int GetAllRoundCount() const override { return 7; }
};

// While running is true the match ends with the current round, even at round 1 of 5.
struct Guide : IGuideManager {
  bool running = false;
  bool shouldShowPlayGuide() const override { return running; }
};

struct Table : IGameModule {
  Calls calls;
  bool newGame = false;
  // Reading the flag also clears it, so one new game resets the round number once and the rounds
  // after it count on.
  bool TakeRoundIdNeedReturnZero() override { return std::exchange(newGame, false); }
  // int(a) drops the fraction, so an alpha of 0 is recorded as "Player0# 0".
  void SetWidgetAlpha(const std::string& w, float a) override { calls.push_back(w + " " + std::to_string(int(a))); }
};

struct Framework : FrameworkLink {
  Calls calls;
  // The canvas is recorded by its enum number, which is the 2 in "PointModule 2".
  void LoadModule(const std::string& m, Canvas c) override { calls.push_back(m + " " + std::to_string(int(c))); }
};

struct RoundEndTest : CoreTest {
  RecordingFlurry flurry;
  Rounds rounds;
  Guide guide;
  Table table;
  Framework framework;

  RoundEndTest() {
    SceneEffects();
    GameLinks::Set(&flurry);
    GameLinks::Set(&rounds);
    GameLinks::Set(&guide);
    GameLinks::Set(&table);
    GameLinks::Set(&framework);
  }

  // Sets the totals standing before a round. In the solo modes a to d belong to players 0 to 3; in
  // Part only a and b are in use.
  void Totals(int a, int b, int c, int d) {
    GC().aTeamLastPoints = a, GC().bTeamLastPoints = b, GC().cTeamLastPoints = c, GC().dTeamLastPoints = d;
  }
};

}  // namespace

// In Spades a bid made gives ten per trick bid plus one per extra trick, 4 x 10 + 2 = 42; a missed
// bid of 4 costs 40, and a nil is worth 50 either way. In Normal a declarer who makes the bid
// scores the tricks taken, otherwise minus the bid. A defender scores the tricks taken, but one
// without a trick loses the declarer's bid: -7.
TEST(RoundPoints, EveryModeScoresAsItsRulesSay) {
  struct Case {
    const char* what;
    GameMode mode;
    std::vector<int> bids, tricks;
    int declarer;
    std::array<int, 4> points;
  };
  // Part adds up players 0 and 2 against 1 and 3. In its first case team a takes 5 + 3 = 8 and
  // makes its bid, while team b gets -8 in spite of its five tricks, because player 1 took none.
  // In the second, 1 + 5 gives b its 6 points. For Fixed the tricks are already balances against
  // the target and pass through as points.
  const Case cases[] = {
      {"Spades: 4 bid, 6 and 3 taken; nils made and busted", GameMode::Spades, {4, 4, 0, 0}, {6, 3, 0, 4}, 0, {42, -40, 50, -50}},
      {"Spades: a bid made exactly", GameMode::Spades, {4, 3, 3, 3}, {4, 3, 3, 3}, 0, {40, 30, 30, 30}},
      {"Normal: declarer 7 takes 9", GameMode::Normal, {0, 7, 0, 0}, {0, 9, 2, 2}, 1, {-7, 9, 2, 2}},
      {"Normal: declarer 7 takes 6", GameMode::Normal, {0, 7, 0, 0}, {0, 6, 5, 2}, 1, {-7, -7, 5, 2}},
      {"Part: team a bids 8 and 0, takes 8", GameMode::Part, {8, 0, 0, 0}, {5, 0, 3, 5}, 0, {8, -8, 0, 0}},
      {"Part: team a takes 7; b took a trick each", GameMode::Part, {8, 0, 0, 0}, {4, 1, 3, 5}, 0, {-8, 6, 0, 0}},
      {"Part: team b declares", GameMode::Part, {0, 7, 0, 0}, {3, 5, 3, 2}, 1, {6, 7, 0, 0}},
      {"Gommeli: as Normal over three", GameMode::Gommeli, {0, 0, 9}, {4, 0, 12}, 2, {4, -9, 12, 0}},
      {"Fixed: tricks over or under the target", GameMode::Fixed, {-8, -5, -3}, {2, 0, -2}, 0, {2, 0, -2, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FinishGameManger::RoundPoints(c.mode, c.bids, c.tricks, c.declarer), c.points) << c.what;
}

TEST_F(RoundEndTest, TheMatchEndsAtItsLastRoundAndATieForTheLeadWins) {
  struct Case {
    const char* what;
    GameMode mode;
    int roundId, roundNum;
    bool guide;
    std::array<int, 4> totals;
    bool ended, win;
  };
  // The end is reached at or past the last round, so 7 of 5 ends as well. The win is decided only
  // then: at round 4 of 5 the human shares the lead at 10, yet playerWin stays false.
  const Case cases[] = {
      {"round 5 of 5, tied for the lead", GameMode::Normal, 5, 5, false, {10, 3, 10, -2}, true, true},
      {"round 4 of 5", GameMode::Normal, 4, 5, false, {10, 3, 10, -2}, false, false},
      {"round 5 of 5, behind", GameMode::Spades, 5, 5, false, {3, 10, 1, 2}, true, false},
      {"more rounds than the match has", GameMode::Spades, 7, 5, false, {30, 10, 1, 2}, true, true},
      {"three players: the empty seat's total does not count", GameMode::Gommeli, 3, 3, false, {6, 5, 5, 100}, true, true},
      {"partners with equal totals", GameMode::Part, 5, 5, false, {20, 20, 0, 0}, true, true},
      {"partners behind", GameMode::Part, 5, 5, false, {19, 20, 0, 0}, true, false},
      {"the guided game ends with its round", GameMode::Normal, 1, 5, true, {0, 5, 0, 0}, true, false},
  };
  for (const Case& c : cases) {
    GameConstThisGame::gameMode = c.mode;
    GameConstThisGame::roundNum = c.roundNum;
    FinishGameManger::roundId = c.roundId;
    guide.running = c.guide;
    Totals(c.totals[0], c.totals[1], c.totals[2], c.totals[3]);
    // Cleared for each case, since an earlier win would otherwise still be standing when a match
    // that goes on is checked.
    GC().playerWin = false;
    EXPECT_EQ(FinishGameManger::CheckGameEnd(), c.ended) << c.what;
    EXPECT_EQ(GC().playerWin, c.win) << c.what;
  }
}

TEST_F(RoundEndTest, ScoringAppendsTheRecordWithTheTotalsBeforeTheRound) {
  // Two rounds make the first call below an ordinary round and the second one the end of the
  // match.
  GameConstThisGame::roundNum = 2;
  PlayedRound(GameMode::Normal, {0, 7, 0, 0}, {0, 9, 2, 2}, 1);
  Totals(10, 5, -3, 0);
  // The time spent is stored in seconds and reported in minutes: 150 / 60 = 2.5.
  engine.prefs().setFloat(TimerManager::Key_Round_Has_Spend_Time, 150.f);
  engine::Culture::setCurrent(engine::Culture::trTR());  // its text would read "2,5"

  auto* finish = FinishGameManger::Instance();
  finish->ShowPointModule();
  ASSERT_EQ(RoundInfoList::GetInstance()->SeachRoundInfos.size(), 1u);
  SPointRoundInfo r = RoundInfoList::GetInstance()->SeachRoundInfos[0];
  EXPECT_EQ(r.roundId, 0);
  EXPECT_EQ((std::array{r.player0BidNum, r.player1BidNum, r.player2BidNum, r.player3BidNum}), (std::array{0, 7, 0, 0}));
  EXPECT_EQ((std::array{r.player0GetTrick, r.player1GetTrick, r.player2GetTrick, r.player3GetTrick}), (std::array{0, 9, 2, 2}));
  EXPECT_EQ((std::array{r.aTeamPoints, r.bTeamPoints, r.cTeamPoints, r.dTeamPoints}), (std::array{-7, 9, 2, 2}));
  // The record keeps the totals from before the round, so the history can show both the old total
  // and the change.
  EXPECT_EQ((std::array{r.nowATeamLastPoints, r.nowBTeamLastPoints, r.nowCTeamLastPoints, r.nowDTeamLastPoints}),
            (std::array{10, 5, -3, 0}));
  // Old totals plus the round's points: 10 - 7 = 3, 5 + 9 = 14, -3 + 2 = -1, 0 + 2 = 2.
  EXPECT_EQ((std::array{GC().aTeamLastPoints, GC().bTeamLastPoints, GC().cTeamLastPoints, GC().dTeamLastPoints}),
            (std::array{3, 14, -1, 2}));
  // Advanced after the record was made, so the record says 0 while the counter already says 1.
  EXPECT_EQ(FinishGameManger::roundId, 1);
  EXPECT_EQ(table.calls, (Calls{"Player0# 0", "Player1# 0", "Player2# 0", "Player3# 0"}));
  EXPECT_EQ(framework.calls, (Calls{"PointModule 2"}));
  EXPECT_EQ(flurry.calls, (Calls{"RoundPlayed 7", "RoundTime", "RoundScore -7"}));
  EXPECT_FLOAT_EQ(flurry.minutes, 2.5f);

  // The match's last round also reports its result.
  flurry.calls.clear();
  finish->ShowPointModule();
  EXPECT_EQ(RoundInfoList::GetInstance()->SeachRoundInfos.back().roundId, 1);
  // The same round was scored again, so player 0 stands at 3 - 7 = -4 and player 1 at 14 + 9 = 23:
  // a loss.
  EXPECT_EQ(flurry.calls, (Calls{"RoundPlayed 7", "RoundTime", "RoundScore -7", "GameResult lose"}));

  // After a new game the round is the first again, whatever is still listed.
  table.newGame = true;
  finish->ShowPointModule();
  // The new-game flag puts the counter back to 0 before the record is made. The two older records
  // are still listed, so the id cannot come from the length of the list.
  EXPECT_EQ(RoundInfoList::GetInstance()->SeachRoundInfos.back().roundId, 0);
  EXPECT_EQ(FinishGameManger::roundId, 1);
  EXPECT_FALSE(table.newGame);
}

TEST_F(RoundEndTest, PartRecordsTheTeams) {
  PlayedRound(GameMode::Part, {8, 0, 0, 0}, {5, 0, 3, 5}, 0);
  Totals(4, 12, 0, 0);
  FinishGameManger::Instance()->ShowPointModule();
  auto& history = *RoundInfoList::GetInstance();
  // Part keeps its records in a list of its own; the solo list must stay empty.
  ASSERT_EQ(history.PCeachRoundInfos.size(), 1u);
  EXPECT_TRUE(history.SeachRoundInfos.empty());
  const PCPointRoundInfo& r = history.PCeachRoundInfos[0];
  EXPECT_EQ((std::array{r.aTeamPoints, r.bTeamPoints, r.nowATeamLastPoints, r.nowBTeamLastPoints}),
            (std::array{8, -8, 4, 12}));
  // Team a made its 8 and goes from 4 to 12; team b, with player 1 out of tricks, falls from 12 to
  // 4.
  EXPECT_EQ((std::array{GC().aTeamLastPoints, GC().bTeamLastPoints, GC().cTeamLastPoints}), (std::array{12, 4, 0}));
  FinishGameManger::RevertRoundInfo();
  EXPECT_EQ((std::array{FinishGameManger::aTeamPoints, FinishGameManger::bTeamPoints}), (std::array{0, 0}));
}
