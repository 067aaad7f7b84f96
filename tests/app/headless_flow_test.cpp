// The real executable, headless and in quick game: the game scene starts the
// game flow, which runs through a whole round into the next deal.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/run_support.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

TEST(HeadlessFlow, TheMachineRunsFromTheMenuThroughARoundIntoTheNextDeal) {
  fs::path dir = fs::temp_directory_path() / ("quelt_flow_" + std::to_string(::getpid()));
  // Must come before the settings are written, since it deletes everything in the directory,
  // including leftovers from an earlier process with the same id.
  fs::remove_all(dir);
  WriteGameSetting(dir, 'N', true);
  engine::Log::Capture cap;
  engine::Log::setConsole(false);
  // The frame budget has to cover a whole round plus the next deal, because the state after
  // finishGame is checked below.
  ASSERT_EQ(runQuelt({"--headless", "--autoplay", "--frames", "3600", "--seed", "11", "--data-dir", dir.string()}), 0);
  engine::Log::setConsole(true);

  std::vector<std::string> states;
  // Keeps only entries that start with the 18-character prefix, so "GameStateMachine: inGame"
  // yields "inGame", in log order.
  for (auto& e : cap.entries())
    if (e.text.rfind("GameStateMachine: ", 0) == 0) states.push_back(e.text.substr(18));
  ASSERT_GE(states.size(), 4u);
  EXPECT_EQ(states[0], "gameMenu");
  EXPECT_EQ(states[1], "chooseBid");
  EXPECT_EQ(states[2], "inGame");
  auto finish = std::find(states.begin(), states.end(), "finishGame");
  ASSERT_NE(finish, states.end());
  // The range stops at the first finishGame, so tricks of a following round are not counted.
  EXPECT_EQ(std::count(states.begin(), finish, "checkMaxCard"), 13) << "a whole round of thirteen tricks";
  // Guards the dereference below when the run stopped right at finishGame.
  ASSERT_NE(finish + 1, states.end());
  EXPECT_EQ(*(finish + 1), "chooseBid") << "the score sheet's close deals again";
  EXPECT_EQ(cap.count(engine::LogLevel::Error, "还有玩家没有出牌"), 0);
  EXPECT_TRUE(fs::exists(dir / "GameSetting.xml"));
  fs::remove_all(dir);
}
