// The round history: its file byte for byte, a match that goes on after a
// restart, files that are not a history of the running mode, and the goal
// test that the statistics count.
#include "CoreFixture.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConst.h"
#include "game/core/GameData.h"
#include "game/core/GameInit.h"
#include "game/core/GameLinks.h"
#include "game/core/RoundInfoList.h"
#include "game/core/RoundManager.h"

using namespace coretest;
namespace fs = std::filesystem;

namespace {

// Follows the history through its cycle: scoring appends records, SaveRoundInfo writes them to
// RoundInfo.json, and LoadRoundInfo brings back the list, the round number and the totals. The
// fixture's tests produce their records by scoring rounds, while the plain tests put a file in
// place first and then start an engine over its directory. The restart test also shows how
// GameBigInit and roundEnd decide whether the restored state is kept or dropped. The goal test at
// the end uses no file.
std::string Read(const fs::path& p) { return engine::Storage::readFile(p).value_or("<missing>"); }

// Two Spades rounds: 4 and 3 bid, a nil made and one busted, then all bids made.
const char* kTwoSpadesRounds =
    R"({"PCeachRoundInfos":[],"SeachRoundInfos":[)"
    R"({"roundId":0,"player0GetTrick":6,"player1GetTrick":3,"player2GetTrick":0,"player3GetTrick":4,)"
    R"("player0BidNum":4,"player1BidNum":3,"player2BidNum":0,"player3BidNum":0,)"
    R"("aTeamBags":0,"bTeamBags":0,"cTeamBags":0,"dTeamBags":0,"aTeamBonus":0,"bTeamBonus":0,"cTeamBonus":0,"dTeamBonus":0,)"
    R"("aTeamPoints":42,"bTeamPoints":30,"cTeamPoints":50,"dTeamPoints":-50,)"
    R"("nowATeamLastBags":0,"nowBTeamLastBags":0,"nowCTeamLastBags":0,"nowDTeamLastBags":0,)"
    R"("nowATeamLastPoints":0,"nowBTeamLastPoints":0,"nowCTeamLastPoints":0,"nowDTeamLastPoints":0},)"
    R"({"roundId":1,"player0GetTrick":3,"player1GetTrick":4,"player2GetTrick":3,"player3GetTrick":3,)"
    R"("player0BidNum":3,"player1BidNum":4,"player2BidNum":3,"player3BidNum":3,)"
    R"("aTeamBags":0,"bTeamBags":0,"cTeamBags":0,"dTeamBags":0,"aTeamBonus":0,"bTeamBonus":0,"cTeamBonus":0,"dTeamBonus":0,)"
    R"("aTeamPoints":30,"bTeamPoints":40,"cTeamPoints":30,"dTeamPoints":30,)"
    R"("nowATeamLastBags":0,"nowBTeamLastBags":0,"nowCTeamLastBags":0,"nowDTeamLastBags":0,)"
    R"("nowATeamLastPoints":42,"nowBTeamLastPoints":30,"nowCTeamLastPoints":50,"nowDTeamLastPoints":-50}]})";

// The base class is built before dir and already needs the path, so the path comes in as a
// parameter both can use. Its default is evaluated for each fixture, so FreshDir runs for each
// test.
struct HistoryTest : CoreTest {
  fs::path dir;
  explicit HistoryTest(fs::path d = FreshDir("history")) : CoreTest(InDir(d)), dir(d) { SceneEffects(); }
  fs::path File() const { return dir / "RoundInfo.json"; }

  void Score(GameMode mode, std::vector<int> bids, std::vector<int> tricks, int declarer) {
    PlayedRound(mode, bids, tricks, declarer);
    FinishGameManger::Instance()->ShowPointModule();
  }
};

}  // namespace

TEST_F(HistoryTest, TwoSpadesRoundsAreStoredCompactInFieldOrder) {
  // Gives 42, 30, 50 and -50: two tricks over a bid of 4, a bid of 3 made exactly, a nil made and
  // a nil busted. These points return as the second record's totals before the round.
  Score(GameMode::Spades, {4, 3, 0, 0}, {6, 3, 0, 4}, 0);
  Score(GameMode::Spades, {3, 4, 3, 3}, {3, 4, 3, 3}, 0);
  RoundInfoList::GetInstance()->SaveRoundInfo();
  // Compared as raw text, so field order and the absence of spaces belong to the format; a file
  // that is not there reads as "<missing>" and fails the comparison.
  EXPECT_EQ(Read(File()), kTwoSpadesRounds);
  // No temporary file may stay behind beside the finished one.
  EXPECT_FALSE(fs::exists(dir / "RoundInfo.json.tmp"));
}

// The longest match a settings file may ask for, every seat bidding 13 and
// taking nothing each round: its whole history still fits the file and reads back.
TEST_F(HistoryTest, TheLongestMatchsHistoryFitsItsFile) {
  // Each seat loses 13 x 10 = 130 a round, so the totals gain digits as the match goes on and the
  // later records become the longest.
  for (int r = 0; r < GameConst::kMaxRoundNum; ++r) Score(GameMode::Spades, {13, 13, 13, 13}, {0, 0, 0, 0}, 0);
  auto& history = *RoundInfoList::GetInstance();
  history.SaveRoundInfo();
  EXPECT_LE(fs::file_size(File()), RoundInfoList::kFileLimit);
  // Emptied first, so what is checked below has to come from the file.
  history.SeachRoundInfos.clear();
  engine::Log::Capture log;
  history.LoadRoundInfo();
  EXPECT_EQ(FinishGameManger::roundId, GameConst::kMaxRoundNum);
  EXPECT_EQ(GameController::GetInstance()->aTeamLastPoints, -130 * GameConst::kMaxRoundNum);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(HistoryTest, AThreePlayerRecordLeavesTheFourthSeatAtZero) {
  GameConstThisGame::gameMode = GameMode::Normal;
  // Seating four players first makes player 3's record exist, so that it can hold old values when
  // the three-player round is scored.
  Seat(GameMode::Normal);
  Player(3)->bidNumber = 6;  // what the empty seat's record still holds from a four-player match
  Player(3)->getCardTrick = 5;
  // This old total must not reach the record either: nowDTeamLastPoints is expected to be 0.
  GC().dTeamLastPoints = 9;
  Score(GameMode::Gommeli, {0, 9, 0}, {5, 9, 2}, 1);
  EXPECT_EQ(RoundInfoList::GetInstance()->ToJson(),
            R"({"PCeachRoundInfos":[],"SeachRoundInfos":[)"
            R"({"roundId":0,"player0GetTrick":5,"player1GetTrick":9,"player2GetTrick":2,"player3GetTrick":0,)"
            R"("player0BidNum":0,"player1BidNum":9,"player2BidNum":0,"player3BidNum":0,)"
            R"("aTeamBags":0,"bTeamBags":0,"cTeamBags":0,"dTeamBags":0,"aTeamBonus":0,"bTeamBonus":0,"cTeamBonus":0,"dTeamBonus":0,)"
            R"("aTeamPoints":5,"bTeamPoints":9,"cTeamPoints":2,"dTeamPoints":0,)"
            R"("nowATeamLastBags":0,"nowBTeamLastBags":0,"nowCTeamLastBags":0,"nowDTeamLastBags":0,)"
            R"("nowATeamLastPoints":0,"nowBTeamLastPoints":0,"nowCTeamLastPoints":0,"nowDTeamLastPoints":0}]})");
}

// Closed after round 2 of 5: the next start restores the round number and the
// totals, and the first deal goes on with round 3.
TEST(History, AMatchGoesOnAfterARestart) {
  const fs::path dir = FreshDir("history_restart");
  // The stream is a temporary that closes at the end of the statement, so the text is complete on
  // disk before the engine starts.
  std::ofstream(dir / "RoundInfo.json", std::ios::binary) << kTwoSpadesRounds;
  engine::Engine engine(InDir(dir));
  // Marks the match as still open; GameBigInit below then leaves the restored rounds and totals
  // alone.
  engine.prefs().setInt(GameData::isRoundOverKey, 0);
  GameConstThisGame::gameMode = GameMode::Spades;
  PlayerController::GetInstance()->CreatePlayers();

  RoundInfoList::GetInstance()->LoadRoundInfo();
  auto& gc = *GameController::GetInstance();
  // Two stored rounds, ids 0 and 1, make 2 the id of the next one.
  EXPECT_EQ(FinishGameManger::roundId, 2);
  // Both rounds added up: 42 + 30 = 72, 30 + 40 = 70, 50 + 30 = 80, -50 + 30 = -20.
  EXPECT_EQ((std::array{gc.aTeamLastPoints, gc.bTeamLastPoints, gc.cTeamLastPoints, gc.dTeamLastPoints}),
            (std::array{72, 70, 80, -20}));

  GameInit::GetInstance()->GameBigInit();
  // The reset before a deal must not wipe what was just loaded, or the match would start over at
  // its first round.
  EXPECT_EQ(FinishGameManger::roundId, 2);
  EXPECT_EQ(gc.aTeamLastPoints, 72);
  EXPECT_EQ(RoundInfoList::GetInstance()->SeachRoundInfos.size(), 2u);

  // Once the match is over the next match starts from nothing.
  gc.roundEnd(true);
  // The file goes as soon as the match ends, so a restart at this point cannot bring the finished
  // match back.
  EXPECT_FALSE(fs::exists(dir / "RoundInfo.json"));
  GameInit::GetInstance()->GameBigInit();
  EXPECT_EQ(FinishGameManger::roundId, 0);
  EXPECT_EQ(gc.aTeamLastPoints, 0);
  EXPECT_FALSE(RoundInfoList::GetInstance()->IsHaveRoundInfo());
}

// A file is taken whole or not at all. On a refusal the list stays empty, round and totals stay at
// 0, one warning names the file, and the file moves to RoundInfo.json.bad with its text unchanged,
// so the next start does not meet it again.
TEST(History, AFileThatIsNoHistoryOfTheRunningModeIsKeptAsideUnread) {
  struct Case {
    const char* what;
    GameMode mode;
    std::string text;
  };
  const std::string spades = kTwoSpadesRounds;
  std::string missingField = spades;
  // 15 is the length of the field with its comma, so the rest is still valid JSON. Only the first
  // record loses the field, which is enough to refuse the file.
  missingField.erase(missingField.find(R"("dTeamBonus":0,)"), 15);
  // Swaps the first record's 16 characters "aTeamPoints":42 for the same key with the given value.
  // The value goes in as written, so it can carry its own quotes and become a JSON string.
  auto points = [&](const char* value) {
    std::string t = spades;
    return t.replace(t.find(R"("aTeamPoints":42)"), 16, std::string(R"("aTeamPoints":)") + value);
  };
  // 2147483648 is one more than a 32-bit int holds. 2147483647 still fits, but adding the second
  // round's 30 would not, so a check of each number's type alone is not enough.
  const Case cases[] = {
      {"not JSON", GameMode::Spades, spades.substr(0, spades.size() / 2)},
      {"no partner list", GameMode::Spades, R"({"SeachRoundInfos":[]})"},
      {"a record without a field", GameMode::Spades, missingField},
      {"a number written as text", GameMode::Spades, points(R"("42")")},
      {"a number beyond an int", GameMode::Spades, points("2147483648")},
      // The restored total, and every round after it, would overflow.
      {"points no match reaches", GameMode::Spades, points("2147483647")},
      {"2^64 - 1, which a signed read takes for -1", GameMode::Spades, points("18446744073709551615")},
      {"solo rounds in a Part match", GameMode::Part, spades},
      {"a list that is no array", GameMode::Normal, R"({"PCeachRoundInfos":{},"SeachRoundInfos":[]})"},
  };
  for (const Case& c : cases) {
    const fs::path dir = FreshDir("history_bad");
    std::ofstream(dir / "RoundInfo.json", std::ios::binary) << c.text;
    // Built anew for each case after the file is written; the one before has already been
    // destroyed at the end of its pass.
    engine::Engine engine(InDir(dir));
    GameConstThisGame::gameMode = c.mode;
    engine::Log::Capture log;
    RoundInfoList::GetInstance()->LoadRoundInfo();
    EXPECT_FALSE(RoundInfoList::GetInstance()->IsHaveRoundInfo()) << c.what;
    EXPECT_EQ(FinishGameManger::roundId, 0) << c.what;
    EXPECT_EQ(GameController::GetInstance()->aTeamLastPoints, 0) << c.what;
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "RoundInfo.json"), 1) << c.what;
    // Equal text shows that the file was set aside as it was, not written again from what could be
    // read.
    EXPECT_EQ(Read(dir / "RoundInfo.json.bad"), c.text) << c.what;
    EXPECT_FALSE(fs::exists(dir / "RoundInfo.json")) << c.what;
  }

  // An empty file is simply no history.
  const fs::path dir = FreshDir("history_empty");
  std::ofstream(dir / "RoundInfo.json") << "";
  engine::Engine engine(InDir(dir));
  engine::Log::Capture log;
  RoundInfoList::GetInstance()->LoadRoundInfo();
  EXPECT_FALSE(RoundInfoList::GetInstance()->IsHaveRoundInfo());
  // Unlike the files above, an empty one is no cause for a warning.
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

// A bid of 0 depends on the mode: in Normal it marks a defender, who needs at least one trick, in
// Spades a nil, which allows none. The partner's numbers count only in Part, so a Normal defender
// without a trick fails even with 5 in the partner's place.
TEST(RoundGoal, EachModeJudgesTheHumanSide) {
  struct Case {
    const char* what;
    GameMode mode;
    int bid, tricks, partnerBid, partnerTricks;
    bool made;
  };
  // In Part the declaring side adds up, 2 + 6 = 8 for a bid of 8, but defenders are judged one by
  // one, so 4 and 0 fail. In Fixed the tricks are a balance against the target: 0 or more is made,
  // -1 is not.
  const Case cases[] = {
      {"Normal defender with a trick", GameMode::Normal, 0, 1, 0, 0, true},
      {"Normal defender without", GameMode::Normal, 0, 0, 0, 5, false},
      {"Normal declarer short", GameMode::Normal, 7, 6, 0, 0, false},
      {"Gommeli declarer made", GameMode::Gommeli, 9, 10, 0, 0, true},
      {"Spades nil made", GameMode::Spades, 0, 0, 0, 0, true},
      {"Spades nil busted", GameMode::Spades, 0, 1, 0, 0, false},
      {"Spades bid made", GameMode::Spades, 4, 4, 0, 0, true},
      {"Part team bid made together", GameMode::Part, 8, 2, 0, 6, true},
      {"Part team bid short", GameMode::Part, 8, 2, 0, 5, false},
      {"Part defenders each with a trick", GameMode::Part, 0, 1, 0, 1, true},
      {"Part defenders, one without", GameMode::Part, 0, 4, 0, 0, false},
      // Fixed: the human's own balance; player 2 is an opponent there.
      {"Fixed: own target just made", GameMode::Fixed, -8, 0, -3, -2, true},
      {"Fixed: own target made, player 2 short", GameMode::Fixed, -5, 1, -3, -1, true},
      {"Fixed: own shortfall, player 2 over", GameMode::Fixed, -3, -1, -8, 3, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoundManager::IsGoalAchieved(c.mode, c.bid, c.tricks, c.partnerBid, c.partnerTricks), c.made) << c.what;
}
