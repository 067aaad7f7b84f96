// The per-mode statistics: the five files a first start writes, reading them
// by position whatever their names and layout, damaged files, the game-end
// and per-round counts.
#include "game/core/CoreFixture.h"

#include <pugixml.hpp>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameLinks.h"
#include "game/core/RoundManager.h"
#include "game/profile/PlayerAchievement.h"

using namespace coretest;
namespace fs = std::filesystem;

namespace {

// A file that is absent gives the text <missing>, so a comparison fails with a readable message
// instead of an exception.
std::string Read(const fs::path& p) { return engine::Storage::readFile(p).value_or("<missing>"); }
// Binary mode keeps the \r\n and BOM bytes as given on every platform. The stream is a temporary,
// so the file is flushed and closed before the next statement reads it.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The results are held as 16-bit characters; each is narrowed to a char, which is exact for W and
// L.
std::string Results(const AchievementBlock& b) { return std::string(b.LastFiveGames.begin(), b.LastFiveGames.end()); }

struct Guide : IGuideManager {
  bool running = false;
  bool shouldShowPlayGuide() const override { return running; }
};

struct WinCount : IAdjustLogManger {
  int logged = 0;
  void LogWinCount() override { ++logged; }
};

struct StatsTest : CoreTest {
  fs::path dir;
  Guide guide;
  WinCount wins;
  // The directory comes in as a parameter because the base class is built before dir exists and
  // needs the same path.
  explicit StatsTest(fs::path d = FreshDir("stats")) : CoreTest(InDir(d)), dir(d) {
    GameLinks::Set(&guide);
    GameLinks::Set(&wins);
    GameLinks::Set(static_cast<IPlayerAchievement*>(&stats()));
  }
  static PlayerAchievement& stats() { return *PlayerAchievement::GetInstance(); }
  // A reference into the singleton's live record: writing through it changes what the next save
  // stores, and a const reference taken from it follows later updates.
  AchievementBlock& Of(GameMode m) { return *stats().Block(m); }
};

// The exact text a save of an empty record gives, indentation and order included. The damage test
// also uses it as the valid file it breaks.
const char* kFreshNormal =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<NormalData>\n"
    "  <nLastFiveGamesX></nLastFiveGamesX>\n"
    "  <nGamePlayX>0</nGamePlayX>\n"
    "  <nGameWonX>0</nGameWonX>\n"
    "  <nRoundPlayX>0</nRoundPlayX>\n"
    "  <nRoundWonX>0</nRoundWonX>\n"
    "  <nBidNumX>0</nBidNumX>\n"
    "  <nHighestRoundScoreX>0</nHighestRoundScoreX>\n"
    "  <nAverageRoundScoreX>0</nAverageRoundScoreX>\n"
    "  <nCurrentWinningStreakX>0</nCurrentWinningStreakX>\n"
    "  <nLongestWinningStreakX>0</nLongestWinningStreakX>\n"
    "  <nGetAllTricksX>0</nGetAllTricksX>\n"
    "</NormalData>\n";

}  // namespace

TEST_F(StatsTest, AFirstStartWritesFiveFilesOfZeros) {
  stats().LoadData();
  EXPECT_EQ(Read(dir / "NormalData.xml"), kFreshNormal);
  struct File {
    const char* name;
    const char* root;
    const char* gamesPlayed;
    size_t children;
  };
  // The ten-value files are those without a bid count. The name of the second element pins each
  // mode's own prefix and that the games played come straight after the results.
  for (File f : {File{"SpadeData.xml", "SpadeData", "sGamePlayX", 10}, File{"PartData.xml", "PartData", "pGamePlay", 11},
                 File{"GommeliData.xml", "GommeliData", "gGamePlay", 11}, File{"FixedData.xml", "FixedData", "fGamePlay", 10}}) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / f.name).c_str())) << f.name;
    pugi::xml_node root = doc.child(f.root);
    ASSERT_TRUE(root) << f.name;
    std::vector<pugi::xml_node> children(root.children().begin(), root.children().end());
    ASSERT_EQ(children.size(), f.children) << f.name;
    EXPECT_STREQ(children[1].name(), f.gamesPlayed);
    EXPECT_STREQ(children[0].text().get(), "");
    // Starts at 1 because the first element holds the results, which are empty and not 0 before a
    // first game.
    for (size_t i = 1; i < children.size(); ++i) EXPECT_STREQ(children[i].text().get(), "0") << f.name << " " << i;
  }
}

TEST_F(StatsTest, FilesAreReadByPositionWithABomLineBreaksAndACommaDecimal) {
  // The names a to k say nothing, so a value can only be placed by its order: the second, 12, is
  // the games played, the sixth, -13, the highest round score. Spaces and line breaks around a
  // value are dropped, and 2,5 is read as 2.5.
  Write(dir / "PartData.xml",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<PartData>\r\n\t<a> WLWLW\r\n</a>\r\n\t<b> 12 </b><c>7</c>\r\n"
        "<d>40</d><e>22</e><f>9</f><g>-13</g><h>2,5</h><i>3</i><j>4</j><k>1</k>\r\n</PartData>\r\n");
  // Ten elements of one name, without XML header. With no bid count in this layout the sixth
  // value, -40, is the highest round score, and BidNum stays 0.
  Write(dir / "SpadeData.xml",
        "<SpadeData><x>W</x><x>3</x><x>2</x><x>30</x><x>12</x><x>-40</x><x>-1.25</x><x>1</x><x>2</x><x>0</x></SpadeData>");
  stats().LoadData();
  const AchievementBlock& p = Of(GameMode::Part);
  EXPECT_EQ(Results(p), "WLWLW");
  EXPECT_EQ((std::array{p.GamePlay, p.GameWon, p.RoundPlay, p.RoundWon, p.BidNum, p.HighestRoundScore}),
            (std::array{12, 7, 40, 22, 9, -13}));
  EXPECT_FLOAT_EQ(p.AverageRoundScore, 2.5f);
  EXPECT_EQ((std::array{p.CurrentWinningStreak, p.LongestWinningStreak, p.GetAllTricks}), (std::array{3, 4, 1}));
  const AchievementBlock& s = Of(GameMode::Spades);
  EXPECT_EQ((std::array{s.GamePlay, s.RoundPlay, s.HighestRoundScore, s.LongestWinningStreak, s.BidNum}),
            (std::array{3, 30, -40, 2, 0}));
  EXPECT_FLOAT_EQ(s.AverageRoundScore, -1.25f);

  // What is written reads back the same, the average included.
  AchievementBlock& g = Of(GameMode::Gommeli);
  // Each field gets a value other than its default, so one that is not saved or not read shows up
  // in the comparison.
  g.LastFiveGames = {u'L', u'W'};
  g.GamePlay = 2, g.GameWon = 1, g.RoundPlay = 3, g.RoundWon = 2, g.BidNum = 1, g.HighestRoundScore = -7;
  // 10/3 has no exact decimal form. The whole record is compared with ==, so the file has to carry
  // enough digits to give the very same float.
  g.AverageRoundScore = 10.f / 3.f;
  g.CurrentWinningStreak = 1, g.LongestWinningStreak = 5, g.GetAllTricks = 2;
  // A copy, not a reference: g is cleared before the read and would take the expected values with
  // it.
  const AchievementBlock written = g;
  stats().GommeliSave();
  g = AchievementBlock{};
  stats().GommeliRead();
  EXPECT_EQ(g, written);

  // So do the extremes the reader takes.
  AchievementBlock& f = Of(GameMode::Fixed);
  // 100,000,000 is a count the reader still accepts. BidNum is left at 0 because Fixed does not
  // store it, so another value would not come back.
  f.GamePlay = f.GameWon = f.RoundPlay = f.RoundWon = f.CurrentWinningStreak = f.LongestWinningStreak =
      f.GetAllTricks = 100'000'000;
  f.HighestRoundScore = -1'000'000;
  // The float next to -1,000,000 towards zero, -999999.9375. Written with six digits it would
  // become -1e+06, a different number.
  f.AverageRoundScore = std::nextafter(-1'000'000.f, 0.f);
  const AchievementBlock extreme = f;
  stats().FixedSave();
  f = AchievementBlock{};
  // The capture starts after the save, so the count covers the read alone.
  engine::Log::Capture log;
  stats().FixedRead();
  EXPECT_EQ(f, extreme);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

// Whatever the damage, the file is kept aside once, written again from memory
// and read without a word at the next start.
TEST_F(StatsTest, ADamagedFileKeepsWhatIsHeldAndTheStartGoesOn) {
  // One damaged text and what the Normal record holds after the load. Before it the record holds 4
  // games, 9 rounds and an average of 1.5, while the file's own values are 0: a 0 here means read,
  // the old number means kept.
  struct Case {
    const char* what;
    std::string text;
    int gamePlay, roundPlay;
    float average;
  };
  const std::string valid = kFreshNormal;
  // Swaps the 0 of one element: with("nRoundPlayX", "x1") turns <nRoundPlayX>0< into
  // <nRoundPlayX>x1<. The element has to hold a 0 in the valid text, since replace throws when
  // find comes back empty-handed; the results element is empty and is handled separately below.
  auto with = [&](const char* element, const char* value) {
    std::string t = valid;
    const std::string open = std::string("<") + element + ">0<";
    return t.replace(t.find(open), open.size(), std::string("<") + element + ">" + value + "<");
  };
  std::string shortFile = valid;
  // Cuts from the games won up to the closing tag, so the XML stays well formed and just the first
  // two values remain.
  shortFile.erase(shortFile.find("  <nGameWonX>"), shortFile.find("</NormalData>") - shortFile.find("  <nGameWonX>"));
  // Damage is judged value by value. A bad round count keeps the 9 while the average after it is
  // still read as 0; missing values keep what is held; a text that does not parse or has another
  // root changes nothing. The first 90 characters end after the results line, with the root still
  // open.
  const Case cases[] = {
      {"not XML", valid.substr(0, 90), 4, 9, 1.5f},
      {"another root", "<SpadeData><x>W</x></SpadeData>", 4, 9, 1.5f},
      {"a value that is no number", with("nRoundPlayX", "x1"), 0, 9, 0.f},
      {"values missing at the end", shortFile, 0, 9, 1.5f},
      {"a count beyond an int", with("nRoundPlayX", "2147483648"), 0, 9, 0.f},
      // Another round would overflow the count, or the lucky deal's sum over the modes.
      {"a count no play reaches", with("nRoundPlayX", "2147483647"), 0, 9, 0.f},
      {"a negative count", with("nRoundPlayX", "-1"), 0, 9, 0.f},
      {"an average beyond a float", with("nAverageRoundScoreX", "1e39"), 0, 0, 1.5f},
      // The next round's mean would be infinite, and written so.
      {"an average no round gives", with("nAverageRoundScoreX", "3e38"), 0, 0, 1.5f},
  };
  for (const Case& c : cases) {
    Write(dir / "NormalData.xml", c.text);
    // This file is short too, yet its 6 is taken, which shows that the damaged Normal file did not
    // end the load.
    Write(dir / "SpadeData.xml", "<SpadeData><x/><x>6</x></SpadeData>");
    // The copies of the previous case have to go, or the next one would be kept under a numbered
    // name, as in the last part of this test.
    fs::remove(dir / "NormalData.xml.bad");
    fs::remove(dir / "SpadeData.xml.bad");
    Of(GameMode::Normal) = AchievementBlock{};
    Of(GameMode::Normal).GamePlay = 4;
    Of(GameMode::Normal).RoundPlay = 9;
    Of(GameMode::Normal).AverageRoundScore = 1.5f;
    engine::Log::Capture log;
    stats().LoadData();
    EXPECT_EQ(Of(GameMode::Normal).GamePlay, c.gamePlay) << c.what;
    EXPECT_EQ(Of(GameMode::Normal).RoundPlay, c.roundPlay) << c.what;
    EXPECT_EQ(Of(GameMode::Normal).AverageRoundScore, c.average) << c.what;
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "NormalData.xml"), 1) << c.what;
    // The comma belongs to the searched text: it tells NormalData.xml.bad from a numbered copy
    // such as NormalData.xml.bad.1.
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "kept as NormalData.xml.bad,"), 1) << c.what;
    EXPECT_EQ(Read(dir / "NormalData.xml.bad"), c.text) << c.what;
    EXPECT_EQ(Of(GameMode::Spades).GamePlay, 6) << c.what << ": the next file is read";

    // The load has already written the file again. Clearing the record and reading once more shows
    // that this new file holds the kept values and raises no warning.
    const AchievementBlock held = Of(GameMode::Normal);
    Of(GameMode::Normal) = AchievementBlock{};
    engine::Log::Capture again;
    stats().NormalRead();
    EXPECT_EQ(again.count(engine::LogLevel::Warning), 0) << c.what;
    EXPECT_EQ(Of(GameMode::Normal), held) << c.what;
  }

  // The results are only what the game writes: up to five, W or L.
  for (const char* results : {"XYZ12", "W\xF0\x9F\x99\x82", "WLWLWLWLWL", "w"}) {
    std::string text = valid;
    // 17 is the length of <nLastFiveGamesX>, so the results land between the tags. The cases are
    // wrong letters, a four-byte UTF-8 character after a W, ten results and a lowercase w; each
    // leaves the held WL in place.
    text.replace(text.find("<nLastFiveGamesX>"), 17, std::string("<nLastFiveGamesX>") + results);
    Write(dir / "NormalData.xml", text);
    fs::remove(dir / "NormalData.xml.bad");
    Of(GameMode::Normal).LastFiveGames = {u'W', u'L'};
    engine::Log::Capture log;
    stats().NormalRead();
    EXPECT_EQ(Results(Of(GameMode::Normal)), "WL") << results;
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "nLastFiveGamesX is not up to five results W or L"), 1) << results;
    EXPECT_EQ(Read(dir / "NormalData.xml.bad"), text) << results;
  }

  // What cannot be read at all is moved aside, whatever stands at the path.
  fs::remove(dir / "NormalData.xml");
  // A directory with something in it can be neither read as a file nor removed by a plain remove,
  // so it has to be renamed as a whole, content included.
  fs::create_directories(dir / "NormalData.xml" / "inside");
  // The plain .bad name is taken, so the directory has to go to .bad.1 and this older copy must
  // keep its text.
  Write(dir / "NormalData.xml.bad", "an older damaged copy");
  engine::Log::Capture log;
  stats().NormalRead();
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "NormalData.xml is unreadable: a directory; kept as NormalData.xml.bad.1,"), 1);
  EXPECT_TRUE(fs::exists(dir / "NormalData.xml.bad.1" / "inside"));
  EXPECT_EQ(Read(dir / "NormalData.xml.bad"), "an older damaged copy");
  EXPECT_TRUE(fs::is_regular_file(dir / "NormalData.xml"));
}

TEST_F(StatsTest, TheGameEndKeepsTheNewestFiveAndTheStreaks) {
  GameConstThisGame::gameMode = GameMode::Spades;
  struct Game {
    bool win;
    const char* results;
    int current, longest;
  };
  // The newest result stands last. The loss sets the current streak to 0 and leaves the longest at
  // 2; the sixth game pushes out the oldest W, so WWLWW becomes WLWWW, and its three wins in a row
  // raise the longest to 3.
  const Game games[] = {{true, "W", 1, 1}, {true, "WW", 2, 2}, {false, "WWL", 0, 2}, {true, "WWLW", 1, 2},
                        {true, "WWLWW", 2, 2}, {true, "WLWWW", 3, 3}};
  for (const Game& g : games) {
    GC().playerWin = g.win;
    stats().UpdateGameEndData();
    const AchievementBlock& s = Of(GameMode::Spades);
    EXPECT_EQ(Results(s), g.results);
    EXPECT_EQ(s.CurrentWinningStreak, g.current) << g.results;
    EXPECT_EQ(s.LongestWinningStreak, g.longest) << g.results;
  }
  EXPECT_EQ(Of(GameMode::Spades).GamePlay, 6);
  EXPECT_EQ(Of(GameMode::Spades).GameWon, 5);
  // The total runs over the modes; with games in Spades alone it equals that record's 6.
  EXPECT_EQ(stats().GetAllGameCount(), 6);
  EXPECT_EQ(Of(GameMode::Normal).GamePlay, 0);

  guide.running = true;
  const AchievementBlock before = Of(GameMode::Spades);
  stats().UpdateGameEndData();
  EXPECT_EQ(Of(GameMode::Spades), before) << "the guided game counts nothing";
}

TEST_F(StatsTest, EachRoundCountsInTheRunningModesRecord) {
  // What a round leaves behind for AddInfoInRound, then the highest score and the average expected
  // after it. The records are not cleared between rows, so rows of one mode build on each other.
  struct Round {
    GameMode mode;
    int points;
    int declarer;
    bool goal;
    int humanBid, humanTricks;
    int highest;
    float average;
  };
  // Normal: -13 is the highest of a first round, -20 does not beat it. Fixed, whose count runs from
  // minus the target: the human takes all sixteen as the third player (target 3) and as the first
  // mover (target 8), whose bid holds his trump estimate by the round's end.
  const Round rounds[] = {
      {GameMode::Normal, -13, 0, false, 5, 0, -13, -13.f},       {GameMode::Normal, -20, 1, false, 0, 2, -13, -16.5f},
      {GameMode::Normal, 13, 0, true, 5, 13, 13, -6.6666665f},   {GameMode::Fixed, 6, 0, true, 12, 6, 6, 6.f},
      {GameMode::Fixed, 13, 1, true, -3, 13, 13, 9.5f},          {GameMode::Fixed, 8, 0, true, 13, 8, 13, 9.f},
  };
  // The average is the mean over the mode's own rounds. Normal: -13, then -33/2 = -16.5, then
  // -20/3 = -6.67. Fixed: 6, then 19/2 = 9.5, then 27/3 = 9.
  for (const Round& r : rounds) {
    Seat(r.mode);
    GC().trumpPlayerIndex = r.declarer;
    Player(0)->bidNumber = r.humanBid;
    Player(0)->getCardTrick = r.humanTricks;
    FinishGameManger::aTeamPoints = r.points;
    RoundManager::isAchieveGoal = r.goal;
    RoundManager::GetInstance()->AddInfoInRound();
    EXPECT_EQ(Of(r.mode).HighestRoundScore, r.highest) << r.points;
    EXPECT_FLOAT_EQ(Of(r.mode).AverageRoundScore, r.average) << r.points;
  }
  const AchievementBlock& n = Of(GameMode::Normal);
  // Three rounds, one goal reached, two rounds with the human as declarer, and one with all
  // thirteen tricks.
  EXPECT_EQ((std::array{n.RoundPlay, n.RoundWon, n.BidNum, n.GetAllTricks}), (std::array{3, 1, 2, 1}));
  const AchievementBlock& f = Of(GameMode::Fixed);
  // The tricks taken plus the target give the shut-outs: 13 + 3 and 8 + 8 make sixteen, while the
  // first Fixed round reaches 6 + 8 = 14 and does not count.
  EXPECT_EQ((std::array{f.RoundPlay, f.RoundWon, f.BidNum, f.GetAllTricks}), (std::array{3, 3, 0, 2}))
      << "Fixed keeps no bid count; all sixteen tricks taken are a shut-out";
  // Called once a round, won or lost: six calls, though four rounds reached their goal.
  EXPECT_EQ(wins.logged, 6);
  EXPECT_EQ(stats().GetAllRoundCount(), 6);
  EXPECT_EQ(stats().GetAllRoundWon(), 4);

  // Part: the declaring team's tricks together; the defenders' never count.
  Seat(GameMode::Part);
  // Declarer 2 is the human's partner, so 6 + 7 = 13 tricks count as a shut-out. With declarer 1
  // the same thirteen belong to the defenders, and the count stays at 1.
  for (int declarer : {2, 1}) {
    GC().trumpPlayerIndex = declarer;
    Player(0)->getCardTrick = 6;
    Player(2)->getCardTrick = 7;
    RoundManager::GetInstance()->AddInfoInRound();
  }
  EXPECT_EQ(Of(GameMode::Part).GetAllTricks, 1);
  EXPECT_EQ(Of(GameMode::Part).BidNum, 0);

  guide.running = true;
  RoundManager::GetInstance()->AddInfoInRound();
  EXPECT_EQ(Of(GameMode::Part).RoundPlay, 2);
  // Six rounds above and two of Part; the guided round adds no call.
  EXPECT_EQ(wins.logged, 8);
}
