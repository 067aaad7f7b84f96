// Preferences, storage, resources and random numbers.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include <sys/stat.h>

#include "engine/core/Engine.h"
#include "engine/core/Storage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Checks that preferences and files read back as they were written, and that damaged or odd input
// is refused without losing the rest; resource lookup and seeded random numbers follow. File tests
// begin in a directory emptied and made anew under the system's temporary folder, with the process
// id in its name to keep parallel runs apart. Persistence is shown by two engines in turn on one
// directory: the first sits in an inner block, so it is gone before the second loads. Damaged
// files are written by hand before the engine is constructed, because loading happens during
// construction.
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
  // No temporary file may remain beside the finished one.
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

TEST(Prefs, UnreadableFileIsKeptAsideAndDefaultsUsed) {
  // The explicit length 9 keeps the leading zero byte, at which a plain C string would end and
  // leave the case empty. The last entry is a single byte over the size limit.
  for (std::string bad : {std::string("{\"a\": 1, \"b\""), std::string("\x00\x01garbage", 9), std::string("[1,2]"),
                          std::string("{\"a\": [1]}"), std::string("{\"a\": 1e400}"),
                          "{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}",
                          std::string(Prefs::kFileLimit + 1, ' ')}) {
    auto dir = freshDir("badprefs");
    { std::ofstream(dir / "prefs.json", std::ios::binary) << bad; }
    Log::Capture cap;
    Engine e(EngineConfig{}.withDataDir(dir));
    EXPECT_EQ(cap.count(LogLevel::Warning, "prefs.json.bad"), 1) << bad;
    EXPECT_EQ(e.prefs().size(), 0u);
    // Passing the text's own size as the limit lets the copy be read whole, even in the case that
    // exceeds Prefs::kFileLimit.
    EXPECT_EQ(*Storage::readFile(dir / "prefs.json.bad", bad.size()), bad);
    e.prefs().setInt("k", 2);
    // Read while the engine is still alive, so setInt must have brought the value to disk without
    // waiting for shutdown.
    EXPECT_TRUE(Storage::readFile(dir / "prefs.json")->find("\"k\":2") != std::string::npos);
  }
}

// A value that does not fit its type is damage of that value alone: it is
// dropped with a warning, the file kept aside, and the others stay.
TEST(Prefs, ValuesThatDoNotFitAreDroppedAlone) {
  auto dir = freshDir("rangeprefs");
  // Twelve values, of which a, s, x and max fit. big and neg lie just one step outside a 32-bit
  // int, while max is exactly the largest float and must be accepted.
  const std::string text =
      R"({"a":1,"big":2147483648,"neg":-2147483649,"u":18446744073709551615,"f":1e39,"g":-3.5e38,)"
      R"("arr":[1],"b":true,"n":null,"s":"x","x":0.5,"max":3.4028234663852886e38})";
  { std::ofstream(dir / "prefs.json", std::ios::binary) << text; }
  {
    Log::Capture cap;
    Engine e(EngineConfig{}.withDataDir(dir));
    EXPECT_EQ(e.prefs().size(), 4u);
    EXPECT_EQ(e.prefs().getInt("a"), 1);
    EXPECT_EQ(e.prefs().getString("s"), "x");
    EXPECT_EQ(e.prefs().getFloat("x"), 0.5f);
    EXPECT_EQ(e.prefs().getFloat("max"), FLT_MAX);
    EXPECT_FALSE(e.prefs().hasKey("big"));
    EXPECT_EQ(cap.count(LogLevel::Warning, "'big' beyond the range of a whole number"), 1);
    EXPECT_EQ(cap.count(LogLevel::Warning, "'f' beyond the range of a float"), 1);
    // Eight values are dropped; the warning names five and sums up the remaining 3, so its length
    // stays bounded.
    EXPECT_EQ(cap.count(LogLevel::Warning, "and 3 more; kept as prefs.json.bad, the other values kept"), 1);
    // The file kept aside is the original byte for byte, dropped values included.
    EXPECT_EQ(*Storage::readFile(dir / "prefs.json.bad"), text);
  }
  // Created before the engine, or the warnings given while loading would be missed.
  Log::Capture cap;
  Engine e(EngineConfig{}.withDataDir(dir));
  EXPECT_EQ(cap.count(LogLevel::Warning), 0) << "what was written back reads cleanly";
  EXPECT_EQ(e.prefs().size(), 4u);
}

// Values that no parser can hold are damage of that value alone too, whatever
// their form; the key is named and the other values are kept.
TEST(Prefs, ValuesThatCannotBeParsedAreDroppedAlone) {
  // The second member is the literal text set after the key, so cases that stand for a string
  // bring their own quotes. Raw literals pass the backslashes on to the JSON reader.
  const std::pair<const char*, std::string> cases[] = {
      {"a number beyond a double", "1e400"},
      {"a whole number beyond 64 bits", "-18446744073709551616"},
      {"a 30-digit whole number", "100000000000000000000000000000"},
      {"a list deeper than the parser goes", std::string(17, '[') + std::string(17, ']')},
      {"a lone surrogate escape", R"("\ud800")"},
      {"a broken escape", R"("\x41")"},
      {"bytes that are not UTF-8", "\"a\xff\""},
  };
  for (const auto& [what, value] : cases) {
    SCOPED_TRACE(what);
    auto dir = freshDir("unparsedprefs");
    // The bad value stands between two good ones: finding s shows that the reader got past the
    // damage and went on, rather than keeping only what came before.
    const std::string text = R"({"a":1,"bad":)" + value + R"(,"s":"x"})";
    { std::ofstream(dir / "prefs.json", std::ios::binary) << text; }
    Log::Capture cap;
    Engine e(EngineConfig{}.withDataDir(dir));
    EXPECT_EQ(e.prefs().size(), 2u);
    EXPECT_EQ(e.prefs().getInt("a"), 1);
    EXPECT_EQ(e.prefs().getString("s"), "x");
    EXPECT_EQ(cap.count(LogLevel::Warning, "dropped 'bad' "), 1);
    EXPECT_EQ(*Storage::readFile(dir / "prefs.json.bad"), text);
  }
  // A key that is not valid text goes with its value; the log shows it as written.
  auto dir = freshDir("unparsedkey");
  { std::ofstream(dir / "prefs.json", std::ios::binary) << R"({"k\ud800":1,"a":2})"; }
  Log::Capture cap;
  Engine e(EngineConfig{}.withDataDir(dir));
  EXPECT_EQ(e.prefs().size(), 1u);
  // The log shows the key's escape undecoded, since it has no valid decoded form.
  EXPECT_EQ(cap.count(LogLevel::Warning, R"(dropped 'k\ud800' is a key that is not valid text)"), 1);
}

// Whatever the game stores reads back the same on the next start.
TEST(Prefs, ExtremeValuesRoundTrip) {
  auto dir = freshDir("extremeprefs");
  const std::vector<std::pair<std::string, Prefs::Value>> values = {
      {"intMin", INT_MIN},          {"intMax", INT_MAX},
      {"floatMax", FLT_MAX},        {"floatLowest", -FLT_MAX},
      {"floatTiny", FLT_TRUE_MIN},  {"floatMinusZero", -0.f},
      {"floatTenth", 0.1f},         {"quotes", std::string("\"\\\x01\n")},
      {"notUtf8", std::string("a\xff\xfe")}, {std::string("key\xc3"), 7},
  };
  {
    Engine e(EngineConfig{}.withDataDir(dir));
    // The type held in the variant picks the setter, so each value is stored as the type it is
    // later read back as.
    for (auto& [k, v] : values) std::visit([&](auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, int>) e.prefs().setInt(k, x);
        else if constexpr (std::is_same_v<T, float>) e.prefs().setFloat(k, x);
        else e.prefs().setString(k, x);
      }, v);
    Log::Capture cap;
    // Aimed at a key that already holds FLT_MAX: the refused write must leave the old value in
    // place, which the loop below confirms.
    e.prefs().setFloat("floatMax", std::numeric_limits<float>::infinity());
    e.prefs().setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(cap.count(LogLevel::Warning, "not a finite number; not stored"), 2);
  }
  Log::Capture cap;
  Engine e(EngineConfig{}.withDataDir(dir));
  EXPECT_EQ(cap.count(LogLevel::Warning), 0);
  EXPECT_FALSE(e.prefs().hasKey("nan"));
  for (auto& [k, v] : values) {
    // These two do not come back byte for byte; they are checked after the loop.
    if (k == "notUtf8" || k == "key\xc3") continue;
    SCOPED_TRACE(k);
    if (auto* f = std::get_if<float>(&v)) {
      // The fallback 1 equals none of the stored floats, so a missing key cannot pass for a match.
      EXPECT_EQ(e.prefs().getFloat(k, 1.f), *f);
      // Minus zero compares equal to zero, so the sign needs a check of its own.
      EXPECT_EQ(std::signbit(e.prefs().getFloat(k)), std::signbit(*f));
    } else if (auto* i = std::get_if<int>(&v)) {
      EXPECT_EQ(e.prefs().getInt(k, 1), *i);
    } else {
      EXPECT_EQ(e.prefs().getString(k), std::get<std::string>(v));
    }
  }
  // Bytes that are no UTF-8 come back replaced, never as a file that fails to parse.
  EXPECT_EQ(e.prefs().getString("notUtf8"), "a\xef\xbf\xbd\xef\xbf\xbd");
  // Keys are treated like values: the one invalid byte became one replacement character, three
  // bytes long in UTF-8.
  EXPECT_EQ(e.prefs().getInt("key\xef\xbf\xbd"), 7);
}

// The one reader: regular files within the limit; nothing else is opened.
TEST(Storage, ReadsOnlyRegularFilesWithinTheLimit) {
  auto dir = freshDir("read");
  { std::ofstream(dir / "ten", std::ios::binary) << "0123456789"; }
  fs::create_directories(dir / "folder");
  // Opening a pipe for reading blocks until a writer comes, so the reader has to find out what
  // stands at the path before it opens it.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  // This device never reports an end, so reading it until the end would not finish.
  fs::create_symlink("/dev/zero", dir / "endless");
  fs::create_symlink(dir / "ten", dir / "link");
  fs::create_symlink(dir / "nowhere", dir / "dangling");
  using State = Storage::ReadResult::State;
  struct Case {
    const char* name;
    // The limit is inclusive: ten bytes pass at 10 and are refused at 9.
    size_t limit;
    State state;
    const char* why;
  } cases[] = {
      {"ten", 10, State::Read, ""},
      {"link", 10, State::Read, ""},
      {"ten", 9, State::Unreadable, "unreadable: larger than the 9 bytes allowed"},
      {"missing", 10, State::Missing, "missing"},
      {"ten/below-a-file", 10, State::Missing, "missing"},
      {"dangling", 10, State::Missing, "missing"},
      {"folder", 10, State::Unreadable, "unreadable: a directory"},
      {"pipe", 10, State::Unreadable, "unreadable: a named pipe"},
      {"endless", 10, State::Unreadable, "unreadable: a character device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Storage::read(dir / c.name, c.limit);
    EXPECT_EQ(r.state, c.state);
    EXPECT_EQ(r.why, c.why);
    // A refused file yields no bytes at all, not even the part that would fit the limit.
    EXPECT_EQ(r.bytes, c.state == State::Read ? "0123456789" : "");
  }
  std::string why;
  EXPECT_FALSE(Storage::readFile(dir / "pipe", 10, &why));
  EXPECT_EQ(why, "unreadable: a named pipe");
}

TEST(Storage, AtomicWritesCannotBeBlockedByLeftovers) {
  auto dir = freshDir("blocked");
  // Occupies the likely temporary name with a directory that is not empty and so cannot simply be
  // removed or replaced; the pipe below takes the next name.
  fs::create_directories(dir / "f.txt.tmp" / "inside");
  ASSERT_EQ(::mkfifo((dir / "f.txt.tmp.0").c_str(), 0644), 0);
  ASSERT_TRUE(Storage::writeAtomic(dir / "f.txt", "saved"));
  EXPECT_EQ(*Storage::readFile(dir / "f.txt"), "saved");
  std::set<std::string> names;
  for (auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  // Both leftovers are still there: the write went round them under another name and removed
  // nothing it had not made.
  EXPECT_EQ(names, (std::set<std::string>{"f.txt", "f.txt.tmp", "f.txt.tmp.0"})) << "no temporary file left";

  fs::create_directories(dir / "d");
  std::string why;
  EXPECT_FALSE(Storage::writeAtomic(dir / "d", "x", &why));
  EXPECT_EQ(why, "a directory stands at the path");
}

TEST(Storage, KeepAsideTakesTheFirstFreeName) {
  auto dir = freshDir("aside");
  // A directory takes .bad and a file takes .bad.1, so .bad.2 is the first free name.
  fs::create_directories(dir / "p.json.bad");
  { std::ofstream(dir / "p.json.bad.1") << "older"; }
  ASSERT_EQ(::mkfifo((dir / "p.json").c_str(), 0644), 0);
  EXPECT_EQ(Storage::keepAsideNote(dir / "p.json"), "kept as p.json.bad.2");
  // Still a pipe, so it was moved and not copied; reading it to make a copy would block.
  EXPECT_TRUE(fs::is_fifo(dir / "p.json.bad.2"));
  EXPECT_EQ(*Storage::readFile(dir / "p.json.bad.1"), "older");
  // symlink_status does not follow links, so this asks whether the name itself is free.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "p.json")));
  EXPECT_EQ(Storage::keepAsideNote(dir / "p.json"), "could not be kept aside (nothing stands at the path)");
}

TEST(Storage, AtomicWriteReplacesWholeFile) {
  auto dir = freshDir("atomic");
  // The folder sub does not exist yet; writeAtomic has to create it.
  ASSERT_TRUE(Storage::writeAtomic(dir / "sub" / "f.txt", "first version, long"));
  // Shorter than the first text: writing over the old bytes in place would leave its tail behind.
  ASSERT_TRUE(Storage::writeAtomic(dir / "sub" / "f.txt", "second"));
  EXPECT_EQ(*Storage::readFile(dir / "sub" / "f.txt"), "second");
  std::string why;
  // /proc takes no new directories, so this fails whatever rights the test runs with.
  EXPECT_FALSE(Storage::ensureDir("/proc/quelt-cannot-be-here", &why));
  EXPECT_FALSE(why.empty());
}

TEST(Resources, FindsByNameAndNeverLeavesItsRoots) {
  auto dir = freshDir("res");
  fs::create_directories(dir / "Data");
  std::ofstream(dir / "Data" / "local_spades_config.json") << "{}";
  Resources r;
  r.setRoots({dir});
  // The name is given without its extension, and the .json file is found.
  EXPECT_EQ(*r.loadText("Data/local_spades_config"), "{}");
  EXPECT_FALSE(r.loadText("Data/missing"));
  // The path leads out of the root and back to a file that exists, so the refusal is due to the
  // route and not to a missing file. The absolute path below names the same file.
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
    // b must make the same draws in the same order as a; without this one the two sequences would
    // part and the later comparisons fail.
    b.range(1.f, 2.f);
    EXPECT_GE(f, 1.f);
    EXPECT_LE(f, 2.f);
    EXPECT_EQ(a.value(), b.value());
  }
  EXPECT_EQ(seen.size(), 4u);
  // An empty range gives its lower bound.
  EXPECT_EQ(a.range(5, 5), 5);
  Random c(43);
  EXPECT_NE(Random(42).next(), c.next());
}
