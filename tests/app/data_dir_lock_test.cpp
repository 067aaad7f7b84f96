// One running game per data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/run_support.h"
#include "engine/core/Storage.h"

namespace fs = std::filesystem;

TEST(DataDirLock, ASecondGameOnADirectoryInUseSaysSoInOneLineAndExits) {
  const fs::path dir = fs::temp_directory_path() / ("quelt_lock_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ostringstream err;
  std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
  int code = 0;
  {
    // The lock a running game holds on it.
    const engine::Storage::DirLock running = engine::Storage::lockDir(dir);
    code = runQuelt({"--headless", "--frames", "5", "--data-dir", dir.string()});
  }
  std::cerr.rdbuf(saved);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(err.str(), "quelt: data directory " + dir.string() + " is in use by another running game\n");
  EXPECT_FALSE(fs::exists(dir / "prefs.json"));  // it wrote nothing there
  // Once the other game has ended, the directory is free.
  EXPECT_EQ(runQuelt({"--headless", "--frames", "5", "--data-dir", dir.string()}), 0);
  fs::remove_all(dir);
}
