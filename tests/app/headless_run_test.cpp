// The real executable's path through main, headless.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A data directory the game cannot use is one line and 1 before anything
// starts: one that cannot be made, one that takes no files, and one the game
// may not enter. Root may enter any, so that one is tried by the executable
// started as nobody.
TEST(HeadlessRun, ADataDirectoryTheGameCannotUseStopsTheStart) {
  for (const std::string dir : {"/proc/quelt-no-such-dir", "/proc/self"}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(runQuelt({"--headless", "--frames", "1", "--data-dir", dir}), 1) << dir;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("quelt: cannot use data directory " + dir + ": ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }

  const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
  const fs::path dir = fs::temp_directory_path() / ("quelt_no_search_" + std::to_string(::getpid()));
  const fs::path out = fs::temp_directory_path() / ("quelt_no_search_" + std::to_string(::getpid()) + ".log");
  fs::create_directories(dir);
  ASSERT_EQ(::chown(dir.c_str(), user, static_cast<gid_t>(-1)), 0);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_write);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(user) != 0)) ::_exit(126);
    ::execl(QUELT_EXECUTABLE, "quelt", "--headless", "--frames", "30", "--data-dir", dir.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  std::ifstream in(out);
  const std::string err((std::istreambuf_iterator<char>(in)), {});
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << err;
  EXPECT_EQ(err, "quelt: cannot use data directory " + dir.string() + ": cannot create a temporary file: Permission denied\n");
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(dir)) << "nothing was written";
  fs::remove_all(dir);
  fs::remove(out);
}

TEST(HeadlessRun, ExitCodes) {
  EXPECT_EQ(runQuelt({"--frames"}), 2);
  EXPECT_EQ(runQuelt({"--headless", "--frames", "1", "--data-dir", "/proc/quelt-no-such-dir"}), 1);
  // No display in tests: a windowed start says so and fails cleanly.
  EXPECT_EQ(runQuelt({"--frames", "1", "--data-dir", fs::temp_directory_path().string()}), 1);
}
