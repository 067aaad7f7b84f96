// Every stored counter at the top of what its reader accepts, a round played
// over them, and the next start: the counts stay at their bounds (no sum
// overflows), and nothing the round wrote is refused or kept aside.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "framework/bookkeeping/TimerManager.h"
#include "game/core/AILevelAndLuckyStrategy.h"
#include "game/core/GameData.h"
#include "game/core/SPointRoundInfo.h"
#include "run_support.h"
#include "services/AdjustLogManger.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using namespace Korvane::Quelt;

namespace {

constexpr int kCounts = 100'000'000;      // the statistics files' bound
constexpr int kPoints = 1'000'000;        // the round history's bound
constexpr float kSeconds = 2147483520.f;  // the largest float a stored play time may hold

std::string Read(const fs::path& p) { return engine::Storage::readFile(p).value_or(""); }

// A Normal statistics file with every count at the bound.
std::string FullStatistics() {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NormalData>\n  <nLastFiveGamesX>WLWLW</nLastFiveGamesX>\n";
  for (const char* name : {"nGamePlayX", "nGameWonX", "nRoundPlayX", "nRoundWonX", "nBidNumX"})
    s += std::string("  <") + name + ">" + std::to_string(kCounts) + "</" + name + ">\n";
  s += "  <nHighestRoundScoreX>" + std::to_string(kPoints) + "</nHighestRoundScoreX>\n";
  s += "  <nAverageRoundScoreX>999999.5</nAverageRoundScoreX>\n";
  for (const char* name : {"nCurrentWinningStreakX", "nLongestWinningStreakX", "nGetAllTricksX"})
    s += std::string("  <") + name + ">" + std::to_string(kCounts) + "</" + name + ">\n";
  return s + "</NormalData>\n";
}

// One Normal round played, whose totals stand at 999,999 for everyone.
std::string HistoryAtTheTop() {
  json record = json::object();
  for (const auto& f : SPointRoundInfo::Fields()) record[f.name] = 0;
  for (const char* team : {"A", "B", "C", "D"}) {
    record[std::string("now") + team + "TeamLastPoints"] = kPoints - 10;
    record[std::string(1, static_cast<char>(team[0] - 'A' + 'a')) + "TeamPoints"] = 9;
  }
  return json{{"PCeachRoundInfos", json::array()}, {"SeachRoundInfos", json::array({record})}}.dump();
}

int RoundsStored(const fs::path& data) {
  const auto j = nlohmann::json::parse(Read(data / "RoundInfo.json"), nullptr, false);
  return j.is_object() && j.contains("SeachRoundInfos") ? static_cast<int>(j["SeachRoundInfos"].size()) : 0;
}

TEST(StoredCounters, AtTheirBoundsARoundWritesWhatTheNextStartReads) {
  const fs::path data = fs::temp_directory_path() / ("quelt_counters_" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  // A later login date than today keeps the day's count.
  std::ofstream(data / "prefs.json")
      << R"({"IsNewPlayer_Quelt":1,"guideStepIndex_Key_0":1,"playGuide_Key_0":1,"LastLoginTime_Quelt":"01/01/2100",)"
      << R"("IsThisRoundOver_Key_0":0,"todayRoundCount_Key_0":2147483647,"LosingStreakCount_Key":2147483647,)"
      << R"("LevelCompleteCount_KEY_en":2147483647,"Key_Game_Has_Spend_Time":2147483520.0,)"
      << R"("Key_Round_Has_Spend_Time":2147483520.0})";
  WriteGameSetting(data, 'N', true);
  std::ofstream(data / "NormalData.xml") << FullStatistics();
  std::ofstream(data / "RoundInfo.json") << HistoryAtTheTop();
  engine::Log::setConsole(false);

  {
    engine::Log::Capture log;
    engine::Engine eng(HeadlessGameConfig(data, 12));
    StartGame(eng);
    AutoPlay::enabled = true;
    // The score sheet saves the history, the statistics and the day's count as it opens.
    for (int i = 0; i < 20000 && RoundsStored(data) < 2; ++i) eng.step();
    AutoPlay::enabled = false;
    ASSERT_EQ(RoundsStored(data), 2) << "the round never reached its score sheet";
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    auto& prefs = eng.prefs();
    EXPECT_EQ(prefs.getInt(GameData::todayRoundCountKey), INT_MAX);
    const int streak = prefs.getInt(AILevelAndLuckyStrategy::LosingStreakCount_Key);
    EXPECT_TRUE(streak == INT_MAX || streak == 0) << streak;
    EXPECT_EQ(prefs.getInt(AdjustLogManger::winCount_Key), INT_MAX);
    EXPECT_LE(prefs.getFloat(TimerManager::Key_Game_Has_Spend_Time), kSeconds);
  }

  const std::string statistics = Read(data / "NormalData.xml");
  EXPECT_NE(statistics.find("<nRoundPlayX>100000000</nRoundPlayX>"), std::string::npos) << statistics;
  const auto history = nlohmann::json::parse(Read(data / "RoundInfo.json"));
  for (const char* total : {"nowATeamLastPoints", "nowBTeamLastPoints", "nowCTeamLastPoints", "nowDTeamLastPoints"})
    EXPECT_LE(std::abs(history["SeachRoundInfos"][1][total].get<int>()), kPoints) << total;

  // The next start reads all of it as written.
  engine::Log::Capture log;
  engine::Engine eng(HeadlessGameConfig(data, 12));
  StartGame(eng);
  for (int i = 0; i < 2000 && !log.contains("GameStateMachine: chooseBid"); ++i) eng.step();
  ASSERT_TRUE(log.contains("GameStateMachine: chooseBid"));
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
  for (const auto& e : fs::directory_iterator(data))
    EXPECT_EQ(e.path().filename().string().find(".bad"), std::string::npos) << e.path();
  EXPECT_EQ(eng.prefs().getInt(GameData::todayRoundCountKey), INT_MAX);
  EXPECT_EQ(RoundsStored(data), 2);
  engine::Log::setConsole(true);
  if (!HasFailure()) fs::remove_all(data);
}

}  // namespace
