// The real executable's path through main, headless.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/run_support.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

TEST(HeadlessRun, GoesFromTheStartSceneIntoGameAndWritesAScreenshot) {
  fs::path dir = fs::temp_directory_path() / ("quelt_run_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::path shot = fs::path(QUELT_TEST_ARTIFACTS) / "headless_run.png";
  fs::remove(shot);
  engine::Log::Capture cap;
  ASSERT_EQ(runQuelt({"--headless", "--frames", "120", "--screenshot", shot.string(), "--data-dir", dir.string()}), 0);
  EXPECT_TRUE(cap.contains("scene \"Start\" loaded"));
  EXPECT_TRUE(cap.contains("scene \"Game\" loaded"));
  EXPECT_TRUE(fs::is_directory(dir));
  // The loading screen's analytics reach the started event service; the app analytics check answers.
  EXPECT_TRUE(cap.contains("[Flurry] 0GameState{ScreenSize: 540*960}"));
  std::ifstream journal(dir / "platform" / "journal.jsonl");
  std::vector<std::string> events;
  int checks = 0;
  for (std::string line; std::getline(journal, line);) {
    const auto entry = nlohmann::json::parse(line);
    if (entry["service"] == "events") events.push_back(entry["operation"].get<std::string>());
    if (entry["service"] == "appAnalytics") checks += entry["result"] == "Available" ? 1 : 0;
  }
  // A first start: the screen size, then the seven first settings.
  EXPECT_EQ(events, (std::vector<std::string>{"build", "logEvent", "logEvent", "logEvent", "logEvent", "logEvent",
                                              "logEvent", "logEvent", "logEvent"}));
  EXPECT_TRUE(cap.contains("Switch_GameSpead"));
  EXPECT_EQ(checks, 1);
  SDL_Surface* img = IMG_Load(shot.c_str());
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 540);
  EXPECT_EQ(img->h, 960);
  SDL_FreeSurface(img);
}

TEST(HeadlessRun, ExitCodes) {
  EXPECT_EQ(runQuelt({"--frames"}), 2);
  EXPECT_EQ(runQuelt({"--headless", "--frames", "1", "--data-dir", "/proc/quelt-no-such-dir"}), 1);
  // No display in tests: a windowed start says so and fails cleanly.
  EXPECT_EQ(runQuelt({"--frames", "1", "--data-dir", fs::temp_directory_path().string()}), 1);
}
