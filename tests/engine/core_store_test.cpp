// Preferences, storage, resources and random numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Storage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
fs::path freshDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("quelt_test_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}
}  // namespace

TEST(Prefs, TypedValuesPersistAcrossRuns) {
  auto dir = freshDir("prefs");
  {
    Engine e(EngineConfig{}.withDataDir(dir));
    e.prefs().setInt("IsThisTurnOver_Key_0", 1);
    e.prefs().setFloat("vol", 0.5f);
    e.prefs().setString("Language_Quelt", "Türkçe ♠");
    e.prefs().setInt("gone", 3);
    e.prefs().deleteKey("gone");
  }
  Engine e(EngineConfig{}.withDataDir(dir));
  EXPECT_EQ(e.prefs().getInt("IsThisTurnOver_Key_0"), 1);
  EXPECT_FLOAT_EQ(e.prefs().getFloat("vol"), 0.5f);
  EXPECT_EQ(e.prefs().getString("Language_Quelt"), "Türkçe ♠");
  EXPECT_FALSE(e.prefs().hasKey("gone"));
  // A value read as another type gives the fallback.
  EXPECT_EQ(e.prefs().getInt("vol", -1), -1);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

TEST(Prefs, UnreadableFileIsKeptAsideAndDefaultsUsed) {
  for (std::string bad : {std::string("{\"a\": 1, \"b\""), std::string("\x00\x01garbage", 9), std::string("[1,2]"),
                          std::string("{\"a\": [1]}")}) {
    auto dir = freshDir("badprefs");
    { std::ofstream(dir / "prefs.json", std::ios::binary) << bad; }
    Log::Capture cap;
    Engine e(EngineConfig{}.withDataDir(dir));
    EXPECT_EQ(cap.count(LogLevel::Warning, "prefs.json.bad"), 1) << bad;
    EXPECT_EQ(e.prefs().size(), 0u);
    EXPECT_EQ(*Storage::readFile(dir / "prefs.json.bad"), bad);
    e.prefs().setInt("k", 2);
    EXPECT_TRUE(Storage::readFile(dir / "prefs.json")->find("\"k\":2") != std::string::npos);
  }
}

TEST(Storage, AtomicWriteReplacesWholeFile) {
  auto dir = freshDir("atomic");
  ASSERT_TRUE(Storage::writeAtomic(dir / "sub" / "f.txt", "first version, long"));
  ASSERT_TRUE(Storage::writeAtomic(dir / "sub" / "f.txt", "second"));
  EXPECT_EQ(*Storage::readFile(dir / "sub" / "f.txt"), "second");
  std::string why;
  EXPECT_FALSE(Storage::ensureDir("/proc/quelt-cannot-be-here", &why));
  EXPECT_FALSE(why.empty());
}

TEST(Resources, FindsByNameAndNeverLeavesItsRoots) {
  auto dir = freshDir("res");
  fs::create_directories(dir / "Data");
  std::ofstream(dir / "Data" / "local_spades_config.json") << "{}";
  Resources r;
  r.setRoots({dir});
  EXPECT_EQ(*r.loadText("Data/local_spades_config"), "{}");
  EXPECT_FALSE(r.loadText("Data/missing"));
  EXPECT_FALSE(r.find("../" + dir.filename().string() + "/Data/local_spades_config.json"));
  EXPECT_FALSE(r.find((dir / "Data" / "local_spades_config.json").string()));
}

TEST(Random, SeededRangesHoldTheirBounds) {
  Random a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int x = a.range(0, 4);
    EXPECT_EQ(x, b.range(0, 4));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 4);  // upper bound excluded
    seen.insert(x);
    float f = a.range(1.f, 2.f);
    b.range(1.f, 2.f);
    EXPECT_GE(f, 1.f);
    EXPECT_LE(f, 2.f);
    EXPECT_EQ(a.value(), b.value());
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(a.range(5, 5), 5);
  Random c(43);
  EXPECT_NE(Random(42).next(), c.next());
}
