// The avatars' model: four different avatars for the four players whatever is
// chosen, the free avatars and the watch counts, both lists kept in the
// preference store and read back at the next start (through the start-up
// sequence), and stored texts that are not what the game writes falling back
// to the first-start values with a warning.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameConst.h"
#include "game/core/LobbyModule.h"
#include "game/profile/HeadInfoManger.h"

using namespace Korvane::Quelt;
namespace fs = std::filesystem;

namespace {

using Heads = std::array<int, 4>;

// Gives each test its own engine over a temporary data directory that is named after the process.
// The engine sits in an optional so that Start can replace it while the directory stays, and a
// test can then look at what one run left for the next.
struct HeadInfoTest : ::testing::Test {
  void SetUp() override {
    // Some tests provoke warnings on purpose, so the console stays quiet until TearDown turns it
    // back on.
    engine::Log::setConsole(false);
    dir = fs::temp_directory_path() / ("quelt_heads_" + std::to_string(::getpid()));
    // A directory left by an earlier process with the same id would hold stored preferences, and
    // the first-start expectations would then fail.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Start();
  }
  void TearDown() override {
    engine.reset();
    GameConst::Reset();
    fs::remove_all(dir);
    engine::Log::setConsole(true);
  }
  // A (new) run of the game on the same data directory.
  void Start() {
    // The old engine is gone before the new one is built, so two engines never share the
    // directory.
    engine.reset();
    engine::EngineConfig config;
    config.dataDir = dir;
    engine.emplace(config);
  }
  engine::Prefs& prefs() { return engine->prefs(); }
  // The fallback text tells a key that was never written from one that holds a value.
  std::string Stored(const std::string& key) { return prefs().getString(key, "<absent>"); }
  // Usable avatars in ascending order, so expected lists must be sorted too; progress of 1 or more
  // counts as unlocked.
  static std::vector<int> Unlocked() {
    std::vector<int> out;
    for (int i = 0; i < HeadInfoManger::kHeadCount; ++i)
      if (HeadInfoManger::GetHeadItemProgress(i) >= 1.f) out.push_back(i);
    return out;
  }

  fs::path dir;
  std::optional<engine::Engine> engine;
};

TEST_F(HeadInfoTest, FirstStartShowsTheFourFreeAvatarsAndStoresNothing) {
  HeadInfoManger::LoadHeadInfo();
  // The position is the player and the value is the avatar: player 3 shows avatar 1.
  EXPECT_EQ(HeadInfoManger::PlayerHeadIndex, (Heads{0, 4, 8, 1}));
  EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);
  EXPECT_EQ(Unlocked(), (std::vector<int>{0, 1, 4, 8}));
  EXPECT_EQ(HeadInfoManger::GetHeadItemProgress(5), 0.f);
  // 16 is one past the last avatar, and asking for it gives 0 progress.
  EXPECT_EQ(HeadInfoManger::GetHeadItemProgress(16), 0.f);
  EXPECT_FALSE(prefs().hasKey(HeadInfoManger::CurHeadItemIndexKey));
  EXPECT_FALSE(prefs().hasKey(HeadInfoManger::HeadIconInfoKey));
}

TEST_F(HeadInfoTest, GivingAnAvatarSwapsItWithItsHolderAndSavesTheFour) {
  // In the first row player 0 takes avatar 8 from player 2, who gets player 0's old avatar 0,
  // hence 8,4,0,1. Choosing one's own avatar changes nothing but is still stored, while an invalid
  // avatar or player stores nothing.
  struct Case {
    const char* what;
    int player, avatar;
    Heads heads;
    const char* stored;
  } cases[] = {
      {"the human takes player 2's avatar", 0, 8, {8, 4, 0, 1}, "8,4,0,1"},
      {"an avatar nobody shows", 0, 5, {5, 4, 8, 1}, "5,4,8,1"},
      {"the avatar of player 3, unseated in three-player modes", 0, 1, {1, 4, 8, 0}, "1,4,8,0"},
      {"a computer player takes another's", 2, 4, {0, 8, 4, 1}, "0,8,4,1"},
      {"his own avatar", 0, 0, {0, 4, 8, 1}, "0,4,8,1"},
      {"no such avatar", 0, 16, {0, 4, 8, 1}, "<absent>"},
      {"no such player", 4, 2, {0, 4, 8, 1}, "<absent>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both the lists in memory and the stored text are cleared, so a stored value can only come
    // from this case's own call.
    HeadInfoManger::Reset();
    prefs().deleteAll();
    HeadInfoManger::UpdateHeadItemIndex(c.player, c.avatar);
    EXPECT_EQ(HeadInfoManger::PlayerHeadIndex, c.heads);
    EXPECT_EQ(Stored(HeadInfoManger::CurHeadItemIndexKey), c.stored);
  }
}

TEST_F(HeadInfoTest, AVideoUnlocksItsAvatarAndBothListsComeBackAtTheNextStart) {
  HeadInfoManger::UpdateWatchAdCount(5);
  EXPECT_EQ(HeadInfoManger::GetHeadItemProgress(5), 1.f);
  // Beyond the ends the count goes to the nearest avatar.
  HeadInfoManger::UpdateWatchAdCount(99);
  HeadInfoManger::UpdateWatchAdCount(-3);
  // The free avatars 0, 1, 4 and 8 start at 1. The count for -3 lands on avatar 0, making it 2,
  // and the one for 99 lands on avatar 15.
  EXPECT_EQ(HeadInfoManger::hasWatchAdCount,
            (std::vector<int>{2, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_FALSE(prefs().hasKey(HeadInfoManger::HeadIconInfoKey)) << "counting does not save";
  // Watch counts need this explicit save, whereas UpdateHeadItemIndex stores the four avatars
  // itself.
  HeadInfoManger::SaveWatchCount();
  HeadInfoManger::UpdateHeadItemIndex(0, 5);
  EXPECT_EQ(Stored(HeadInfoManger::HeadIconInfoKey), "2,1,0,0,1,1,0,0,1,0,0,0,0,0,0,1");

  Start();
  EXPECT_EQ(HeadInfoManger::PlayerHeadIndex, (Heads{0, 4, 8, 1})) << "a new run starts from the first-start values";
  // The start-up sequence reads them back through its link.
  HeadInfoManger::RegisterLinks();
  // The link has to be registered before this call, because the stored lists are read through it.
  LobbyModule::GameInit();
  EXPECT_EQ(HeadInfoManger::PlayerHeadIndex, (Heads{5, 4, 8, 1}));
  // Avatars 5 and 15 are usable from their saved counts alone.
  EXPECT_EQ(Unlocked(), (std::vector<int>{0, 1, 4, 5, 8, 15}));
}

TEST_F(HeadInfoTest, StoredTextsTheGameDoesNotWriteKeepTheFirstStartValues) {
  // A list is taken whole or not at all: a wrong length, a repeated avatar, a value out of range
  // or a piece that is not an integer rejects it with one warning. Spaces around numbers are
  // accepted, and 99999999999 is refused as too large for a 32-bit int.
  struct Case {
    const char* heads;    // null: absent
    const char* counts;   // null: absent
    Heads wantHeads;
    std::vector<int> wantUnlocked;
    int warnings;
  } cases[] = {
      {"3,2,1,0", " 0, 0,1,1,0,0,0,0,0,0,0,0,0,0,0,0 ", {3, 2, 1, 0}, {2, 3}, 0},
      {"", "", {0, 4, 8, 1}, {0, 1, 4, 8}, 0},
      {"1,2,3", nullptr, {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {"1,2,3,4,5", nullptr, {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {"0,0,1,2", nullptr, {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {"0,4,8,16", nullptr, {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {"0,-1,8,1", nullptr, {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {"0,4,8,1,", nullptr, {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {"a,b,c,d", nullptr, {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {"0,4.5,8,1", nullptr, {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {nullptr, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {nullptr, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {nullptr, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,-1", {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {nullptr, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,x", {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
      {nullptr, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,99999999999", {0, 4, 8, 1}, {0, 1, 4, 8}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heads ? c.heads : "(absent)") + " / " + (c.counts ? c.counts : "(absent)"));
    HeadInfoManger::Reset();
    prefs().deleteAll();
    // A null leaves the key unwritten, which gives no warning, so the one expected comes from the
    // other list.
    if (c.heads) prefs().setString(HeadInfoManger::CurHeadItemIndexKey, c.heads);
    if (c.counts) prefs().setString(HeadInfoManger::HeadIconInfoKey, c.counts);
    // The capture starts after the setup and is new in each pass, so it counts only this load's
    // warnings.
    engine::Log::Capture log;
    HeadInfoManger::LoadHeadInfo();
    EXPECT_EQ(HeadInfoManger::PlayerHeadIndex, c.wantHeads);
    EXPECT_EQ(Unlocked(), c.wantUnlocked);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), c.warnings);
  }

  // A value of another kind under the key, and the free avatars over a loaded list.
  HeadInfoManger::Reset();
  prefs().deleteAll();
  prefs().setInt(HeadInfoManger::CurHeadItemIndexKey, 5);
  prefs().setString(HeadInfoManger::HeadIconInfoKey, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  // The stored counts are all 0, so avatar 6 can be usable only through the free list.
  HeadInfoManger::freeIndexList = {6};
  engine::Log::Capture log;
  HeadInfoManger::LoadHeadInfo();
  EXPECT_EQ(HeadInfoManger::PlayerHeadIndex, (Heads{0, 4, 8, 1}));
  // Counts only warnings that mention this key, so the message has to name the preference it
  // rejected.
  EXPECT_EQ(log.count(engine::LogLevel::Warning, HeadInfoManger::CurHeadItemIndexKey), 1);
  EXPECT_EQ(Unlocked(), (std::vector<int>{6}));
}

}  // namespace
