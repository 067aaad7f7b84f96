// The saves of the stored files: kept in memory while they cannot land, and
// landing in order once they can; groups that land as one whatever save a
// kill stops them at; the temporary files and the lock of the data directory.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/SaveQueue.h"
#include "engine/core/Storage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path freshDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("quelt_saves_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string Read(const fs::path& p) { return Storage::readFile(p).value_or("<missing>"); }

// While it lives, no file may grow beyond 0 bytes: every write fails as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_);
  }

 private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};

}  // namespace

TEST(SaveQueue, SavesThatCannotLandWaitInOrderAndLandWithTheNextSaveThatCan) {
  const fs::path dir = freshDir("full");
  Log::Capture log;
  SaveQueue saves;
  EXPECT_EQ(saves.write(dir / "a", "a1"), SaveQueue::Saved::Landed);
  {
    FullDisk full;
    EXPECT_EQ(saves.write(dir / "a", "a2"), SaveQueue::Saved::Waiting);
    EXPECT_EQ(saves.write(dir / "b", "b1"), SaveQueue::Saved::Waiting);
    EXPECT_EQ(saves.write(dir / "a", "a3"), SaveQueue::Saved::Waiting);
    EXPECT_EQ(saves.waiting(), 2u);  // the newest contents of a file take its place in the line
  }
  EXPECT_EQ(Read(dir / "a"), "a1");
  EXPECT_FALSE(fs::exists(dir / "b"));
  EXPECT_EQ(log.count(LogLevel::Warning, "kept in memory"), 1);

  // Space is back: the next save writes everything that waited, then itself.
  EXPECT_EQ(saves.write(dir / "c", "c1"), SaveQueue::Saved::Landed);
  EXPECT_EQ(saves.waiting(), 0u);
  EXPECT_EQ(Read(dir / "a"), "a3");
  EXPECT_EQ(Read(dir / "b"), "b1");
  EXPECT_EQ(Read(dir / "c"), "c1");
  EXPECT_EQ(log.count(LogLevel::Info, "kept in memory are written"), 1);
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
  EXPECT_EQ(Storage::removeTemporaries(dir), 0);
}

TEST(SaveQueue, ASaveThatCanNeverLandHoldsNothingUp) {
  const fs::path dir = freshDir("blocked");
  fs::create_directories(dir / "taken");
  Log::Capture log;
  SaveQueue saves;
  EXPECT_EQ(saves.write(dir / "taken", "x"), SaveQueue::Saved::Refused);
  EXPECT_EQ(saves.write(dir / "free", "y"), SaveQueue::Saved::Landed);
  EXPECT_EQ(saves.waiting(), 0u);
  EXPECT_EQ(log.count(LogLevel::Warning, "taken cannot be saved (a directory stands at the path)"), 1);
}

// A group of three files and a preference killed at each of its saves: the
// next start finds the group either not begun or whole.
TEST(SaveQueue, AGroupKilledAtAnySaveIsFoundNotBegunOrWhole) {
  const fs::path dir = freshDir("group");
  auto begin = [&] {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json") << R"({"day":1})";
    std::ofstream(dir / "history.json") << "h1";
    std::ofstream(dir / "stats.xml") << "s1";
    std::ofstream(dir / "old.json") << "o1";
  };
  auto runGroupUntil = [&](const std::string& point) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("QUELT_CRASH_POINT", point.c_str(), 1);
      Log::setConsole(false);
      Engine e(EngineConfig{}.withDataDir(dir));
      {
        SaveQueue::Group group(e.saves());
        e.prefs().setInt("day", 2);
        e.saves().write(dir / "history.json", "h2");
        e.saves().write(dir / "stats.xml", "s2");
        e.saves().remove(dir / "old.json");
      }
      std::_Exit(0);  // not reached: the crash point stops the process within the group's saves
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  };
  int whole = 0, notBegun = 0;
  // The preference file carrying the others, the three files, the preferences without them.
  for (int n = 1; n <= 5; ++n) {
    for (const char* when : {"before:", "after:"}) {
      const std::string point = when + std::to_string(n);
      SCOPED_TRACE(point);
      begin();
      ASSERT_TRUE(runGroupUntil(point));
      Storage::removeTemporaries(dir);
      Engine e(EngineConfig{}.withDataDir(dir));
      const bool done = e.prefs().getInt("day") == 2;
      (done ? whole : notBegun)++;
      EXPECT_EQ(Read(dir / "history.json"), done ? "h2" : "h1");
      EXPECT_EQ(Read(dir / "stats.xml"), done ? "s2" : "s1");
      EXPECT_EQ(fs::exists(dir / "old.json"), !done);
      EXPECT_FALSE(e.prefs().hasKey(SaveQueue::kCarriedKey));
    }
  }
  // Only a kill before the first save leaves the group not begun.
  EXPECT_EQ(notBegun, 1);
  EXPECT_EQ(whole, 9);
}

TEST(SaveQueue, CarriedFilesAreWrittenOnlyWithinTheDataDirectory) {
  const fs::path dir = freshDir("carried");
  const fs::path outside = dir.parent_path() / ("quelt_saves_outside_" + std::to_string(::getpid()));
  fs::remove(outside);
  std::ofstream(dir / "prefs.json") << R"({"PendingSaves":"{\"ok.json\":\"x\",\"../)" << outside.filename().string()
                                    << R"(\":\"y\"}","kept":3})";
  Log::Capture log;
  Engine e(EngineConfig{}.withDataDir(dir));
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(dir / "ok.json"));  // a carry that is not all fit writes nothing
  EXPECT_FALSE(e.prefs().hasKey(SaveQueue::kCarriedKey));
  EXPECT_EQ(e.prefs().getInt("kept"), 3);
  EXPECT_EQ(log.count(LogLevel::Warning, "not a list of files"), 1);
}

TEST(Storage, OnlyTheTemporaryFilesOfWritesWhoseWriterIsGoneAreRemoved) {
  const fs::path dir = freshDir("tmp");
  fs::create_directories(dir / "platform" / "outbox");
  const pid_t gone = ::fork();
  if (gone == 0) std::_Exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone), alive = std::to_string(::getppid());
  const std::vector<std::string> removed = {"prefs.json.tmp." + dead + ".0", "platform/outbox/m.eml.tmp." + dead + ".41"};
  const std::vector<std::string> kept = {"prefs.json", "notes.tmp", "a.tmp." + dead, "a.tmp.x.1", ".tmp." + dead + ".2",
                                         "b.tmp." + dead + ".2x", "c.json.tmp." + alive + ".3"};
  for (const auto& n : removed) std::ofstream(dir / n) << "t";
  for (const auto& n : kept) std::ofstream(dir / n) << "k";
  fs::create_directories(dir / ("d.tmp." + dead + ".2"));  // not a file
  EXPECT_EQ(Storage::removeTemporaries(dir), 2);
  for (const auto& n : removed) EXPECT_FALSE(fs::exists(dir / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir / n)) << n;
  EXPECT_TRUE(fs::is_directory(dir / ("d.tmp." + dead + ".2")));
}

TEST(Storage, ADirectoryIsLockedForOneHolderAtATime) {
  const fs::path dir = freshDir("lock");
  std::string why;
  {
    Storage::DirLock first = Storage::lockDir(dir, &why);
    ASSERT_TRUE(first) << why;
    EXPECT_FALSE(Storage::lockDir(dir, &why));
    EXPECT_EQ(why, "in use");
  }
  why.clear();
  EXPECT_TRUE(Storage::lockDir(dir, &why));
  EXPECT_EQ(why, "");
}
