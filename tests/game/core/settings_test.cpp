// The settings file, the running match's rules, the stored flags and keys,
// and the interstitial strategy file.
#include "CoreFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "game/core/AILevelAndLuckyStrategy.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameData.h"
#include "game/core/GameLinks.h"
#include "game/core/GameStrategyManager.h"

using namespace Korvane::Quelt;
namespace fs = std::filesystem;

namespace {

using coretest::FreshDir;

// The marker is no valid settings text, so one string comparison can check both the contents of a
// file and its absence.
std::string Read(const fs::path& p) { return engine::Storage::readFile(p).value_or("<missing>"); }
// Binary mode keeps line ends and odd bytes as given, which the byte comparisons need. The
// temporary stream is closed at the end of the statement, so the text is on disk before the next
// call reads it.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

const char* kFresh =
    "<GameSetting>\n"
    "  <gameMode>N</gameMode>\n"
    "  <roundNum>5</roundNum>\n"
    "  <aiType>J</aiType>\n"
    "  <GameSpeed>False</GameSpeed>\n"
    "  <soundsOpen>True</soundsOpen>\n"
    "  <isLeftHandModel>False</isLeftHandModel>\n"
    "  <gameThemeIndex>0</gameThemeIndex>\n"
    "  <CardFaceIndex>0</CardFaceIndex>\n"
    "  <cardBackIndex>0</cardBackIndex>\n"
    "  <showSuit>False</showSuit>\n"
    "</GameSetting>\n";

// Values are matched to names by place, so there may be at most ten; fewer give a file that ends
// early. The result is one line without indentation, unlike what the game writes, so any rewrite
// shows up as changed bytes.
std::string Setting(const std::vector<std::string>& values) {
  const char* names[] = {"gameMode",       "roundNum",      "aiType",        "GameSpeed", "soundsOpen", "isLeftHandModel",
                         "gameThemeIndex", "CardFaceIndex", "cardBackIndex", "showSuit"};
  std::string s = "<GameSetting>";
  for (size_t i = 0; i < values.size(); ++i) s += std::string("<") + names[i] + ">" + values[i] + "</" + names[i] + ">";
  return s + "</GameSetting>";
}

struct Volume : FrameworkLink {
  // A real volume lies between 0 and 1, so -1 means that SetListenerVolume was not called.
  float volume = -1.f;
  void SetListenerVolume(float v) override { volume = v; }
};

}  // namespace

struct SettingsTest : ::testing::Test {
  // Members are built in the order declared: dir must have its value before the engine's
  // configuration and the file path use it.
  fs::path dir = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::Engine engine{Config(dir)};
  fs::path file = dir / "GameSetting.xml";
  Volume volume;
  SettingsTest() { GameLinks::Set(&volume); }
  ~SettingsTest() override { fs::remove_all(dir); }
  // Static because it runs while the fixture is still being built, when most members do not exist
  // yet.
  static engine::EngineConfig Config(const fs::path& d) {
    engine::EngineConfig c;
    c.dataDir = d;
    return c;
  }
};

// ---------------------------------------------------------------------------
// GameSetting.xml

TEST_F(SettingsTest, AFreshFileHoldsTheDefaultsByteForByte) {
  GameConst::LoadSetting();
  EXPECT_EQ(Read(file), kFresh);
  EXPECT_EQ(engine.time().timeScale(), 1.f);
  EXPECT_EQ(volume.volume, -1.f) << "a missing file does not touch the engine";
}

struct LoadCase {
  const char* what;
  std::vector<std::string> values;
  GameMode mode;
  int rounds;
  AiTpye level;
  bool quick, sound, left;
  int theme, face, back;
  bool suit;
  // True when at least one value could not be used. Then one warning is logged, the file is
  // written anew and the old bytes go to GameSetting.xml.bad; otherwise the file stays untouched.
  bool rewritten;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.what; }

class SettingLoad : public SettingsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingLoad, ReadsByPositionAndMendsWhatItCannotRead) {
  const LoadCase& c = GetParam();
  const std::string text = Setting(c.values);
  Write(file, text);
  // The capture has to exist before the load, since the warning is logged during it.
  engine::Log::Capture cap;
  GameConst::LoadGameSetting();
  EXPECT_EQ(GameConst::gameMode, c.mode);
  EXPECT_EQ(GameConst::roundNum, c.rounds);
  EXPECT_EQ(GameConst::aiType, c.level);
  EXPECT_EQ(GameConst::quickGame, c.quick);
  EXPECT_EQ(GameConst::soundsOpen, c.sound);
  EXPECT_EQ(GameConst::isLeftHandModel, c.left);
  EXPECT_EQ(GameConst::gameThemeIndex, c.theme);
  EXPECT_EQ(GameConst::cardFaceIndex, c.face);
  EXPECT_EQ(GameConst::cardBackIndex, c.back);
  EXPECT_EQ(GameConst::showSuit, c.suit);
  // One warning covers the whole file, however many of its values were bad.
  EXPECT_EQ(cap.count(engine::LogLevel::Warning, "GameSetting.xml"), c.rewritten ? 1 : 0);
  EXPECT_EQ(Read(file) != text, c.rewritten);
  EXPECT_EQ(Read(dir / "GameSetting.xml.bad"), c.rewritten ? text : "<missing>") << "the damaged bytes are kept aside";
  EXPECT_EQ(engine.time().timeScale(), c.quick ? 2.f : 1.f);
  // Unlike a missing file, one that was read sets the volume in either case, even when it had to
  // be mended.
  EXPECT_EQ(volume.volume, c.sound ? 1.f : 0.f);
}

// Letters must be capitals, while True and False are read in any case. An index out of range is
// clamped without a rewrite: theme 7 becomes 2, face 2 becomes 1, back -3 becomes 0. A value that
// cannot be read keeps the current one and causes a rewrite, as "yes" and "1" do for a flag.
// Rounds from 1 to 99 are used as stored, while 0 and 100 become 5 and are rewritten.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingLoad,
    ::testing::Values(
        LoadCase{"everything set", {"F", "11", "S", "true", "FALSE", "True", "2", "1", "1", "TRUE"},
                 GameMode::Fixed, 11, AiTpye::Senior, true, false, true, 2, 1, 1, true, false},
        LoadCase{"indexes clamped", {"P", "3", "M", "False", "True", "False", "7", "2", "-3", "False"},
                 GameMode::Part, 3, AiTpye::Mediate, false, true, false, 2, 1, 0, false, false},
        LoadCase{"unknown letters keep the current values", {"X", "1", "Q", "False", "True", "False", "0", "0", "0", "False"},
                 GameMode::Normal, 1, AiTpye::Junior, false, true, false, 0, 0, 0, false, true},
        LoadCase{"a small letter, a digit", {"s", "3", "2", "False", "True", "False", "0", "0", "0", "False"},
                 GameMode::Normal, 3, AiTpye::Junior, false, true, false, 0, 0, 0, false, true},
        LoadCase{"no letter, bytes that are not UTF-8", {"", "3", "\xff\xfe", "True", "True", "False", "0", "0", "0", "False"},
                 GameMode::Normal, 3, AiTpye::Junior, true, true, false, 0, 0, 0, false, true},
        // A length the dialogs do not offer plays as stored; one no match can run with reads as five.
        LoadCase{"four rounds used unchanged", {"S", "4", "J", "False", "True", "False", "1", "0", "0", "False"},
                 GameMode::Spades, 4, AiTpye::Junior, false, true, false, 1, 0, 0, false, false},
        LoadCase{"the longest match", {"S", "99", "J", "False", "True", "False", "1", "0", "0", "False"},
                 GameMode::Spades, 99, AiTpye::Junior, false, true, false, 1, 0, 0, false, false},
        LoadCase{"no rounds read as five", {"S", "0", "J", "False", "True", "False", "1", "0", "0", "False"},
                 GameMode::Spades, 5, AiTpye::Junior, false, true, false, 1, 0, 0, false, true},
        LoadCase{"a hundred rounds read as five", {"S", "100", "J", "False", "True", "False", "1", "0", "0", "False"},
                 GameMode::Spades, 5, AiTpye::Junior, false, true, false, 1, 0, 0, false, true},
        LoadCase{"the largest int read as five", {"S", "2147483647", "J", "False", "True", "False", "1", "0", "0", "False"},
                 GameMode::Spades, 5, AiTpye::Junior, false, true, false, 1, 0, 0, false, true},
        LoadCase{"numbers beyond an int keep the current values",
                 {"S", "2147483648", "J", "False", "True", "False", "-2147483649", "1e400", "0", "False"},
                 GameMode::Spades, 5, AiTpye::Junior, false, true, false, 0, 0, 0, false, true},
        LoadCase{"values of the wrong kind", {"G", "five", "M", "yes", "False", "False", "x", "1", "0", "1"},
                 GameMode::Gommeli, 5, AiTpye::Mediate, false, false, false, 0, 1, 0, false, true},
        LoadCase{"fewer than ten settings", {"P", "7", "S", "True"},
                 GameMode::Part, 7, AiTpye::Senior, true, true, false, 0, 0, 0, false, true}));

TEST_F(SettingsTest, AnUnreadableFileKeepsTheDefaultsAndIsRebuilt) {
  // Each damaged file is kept at the next free name, which the warning gives.
  const char* texts[] = {"<GameSetting><gameMode>S</gameMode", "", "<Other/>"};
  const char* kept[] = {"GameSetting.xml.bad", "GameSetting.xml.bad.1", "GameSetting.xml.bad.2"};
  for (int i = 0; i < 3; ++i) {
    Write(file, texts[i]);
    // The settings are static and would carry over from one pass to the next; Reset makes the
    // defaults the current values again.
    GameConst::Reset();
    engine::Log::Capture cap;
    GameConst::LoadGameSetting();
    EXPECT_EQ(GameConst::gameMode, GameMode::Normal) << texts[i];
    // The comma after the name matters: without it "kept as GameSetting.xml.bad" would also match
    // the message for GameSetting.xml.bad.1.
    EXPECT_EQ(cap.count(engine::LogLevel::Warning, std::string("kept as ") + kept[i] + ","), 1) << texts[i];
    EXPECT_EQ(Read(dir / kept[i]), texts[i]);
    EXPECT_EQ(Read(file), kFresh) << texts[i];
  }
  // A directory in its place is moved aside too, so the file can be written.
  fs::remove(file);
  // The rebuilt file from the last pass had to go first, because a directory cannot be created
  // below a regular file. Three names are taken by now, so this one must land at .bad.3.
  fs::create_directories(file / "inside");
  GameConst::Reset();
  engine::Log::Capture cap;
  GameConst::LoadGameSetting();
  EXPECT_EQ(cap.count(engine::LogLevel::Warning, "is unreadable: a directory; kept as GameSetting.xml.bad.3"), 1);
  // The inner folder is still there, so the directory was moved with its contents and not deleted.
  EXPECT_TRUE(fs::is_directory(dir / "GameSetting.xml.bad.3" / "inside"));
  EXPECT_EQ(Read(file), kFresh);
}

TEST_F(SettingsTest, SavingKeepsTheNamesFoundAndRebuildsADamagedFile) {
  // The ten settings stand in their usual order under other names, followed by an element the game
  // does not know. Saving finds them by position: the first element gets G whatever it is called,
  // and the eleventh is written back unchanged.
  Write(file, "<GameSetting><m>N</m><r>5</r><a>J</a><q>False</q><s>True</s><l>False</l><t>0</t><f>0</f><b>0</b>"
              "<h>False</h><extra>kept</extra></GameSetting>");
  GameConst::gameMode = GameMode::Gommeli;
  GameConst::roundNum = 9;
  GameConst::showSuit = true;
  GameConst::SaveGameSetting();
  EXPECT_EQ(Read(file),
            "<GameSetting>\n  <m>G</m>\n  <r>9</r>\n  <a>J</a>\n  <q>False</q>\n  <s>True</s>\n  <l>False</l>\n"
            "  <t>0</t>\n  <f>0</f>\n  <b>0</b>\n  <h>True</h>\n  <extra>kept</extra>\n</GameSetting>\n");
  // With fewer than ten settings there are no positions to fill, so saving drops the file's own
  // names and writes the complete standard file.
  Write(file, "<GameSetting><m>N</m></GameSetting>");
  // Without this the rebuilt file would hold Gommeli, nine rounds and the shown suit from above,
  // not the defaults.
  GameConst::Reset();
  GameConst::SaveGameSetting();
  EXPECT_EQ(Read(file), kFresh);
}

TEST_F(SettingsTest, TheRunningMatchKeepsItsRulesUntilANewMatch) {
  GameConst::LoadSetting();
  EXPECT_EQ(GameConstThisGame::aiTpye, AiTpye::Junior);
  GameConst::gameMode = GameMode::Part;
  GameConst::roundNum = 3;
  GameConst::aiType = AiTpye::Mediate;
  EXPECT_EQ(GameConstThisGame::gameMode, GameMode::Normal);
  // This copies mode, rounds and level into the running match and also saves the settings. The
  // assertions at the end depend on that saving.
  GameConstThisGame::SetRuleThisGame();
  EXPECT_EQ(GameConstThisGame::gameMode, GameMode::Part);
  EXPECT_EQ(GameConstThisGame::roundNum, 3);
  EXPECT_EQ(GameConstThisGame::aiTpye, AiTpye::Mediate);
  // Clearing the values in memory leaves the file as the only place from which Part and Mediate
  // can come back.
  GameConst::Reset();
  GameConst::LoadGameSetting();
  EXPECT_EQ(GameConst::gameMode, GameMode::Part) << "the file holds the copied values";
  EXPECT_EQ(GameConst::aiType, AiTpye::Mediate);
}

TEST(SettingsWithoutDataDir, TouchNoFile) {
  engine::Engine engine;
  fs::path cwdFile = fs::current_path() / "GameSetting.xml";
  // The working directory may already hold such a file, so the test compares before and after
  // instead of demanding that there is none.
  const bool existed = fs::exists(cwdFile);
  GameConst::LoadSetting();
  GameConst::SaveGameSetting();
  EXPECT_EQ(fs::exists(cwdFile), existed);
}

// ---------------------------------------------------------------------------
// Stored flags and keys

TEST_F(SettingsTest, FlagsAreWrittenThroughUnderTheirKeys) {
  auto& prefs = engine.prefs();
  // The keys are written out as literals because stored values are found by them: a changed key
  // would make a player's existing entries unreachable.
  EXPECT_EQ(GameData::isTurnOverKey, "IsThisTurnOver_Key_0");
  EXPECT_EQ(GameData::isInvariantCultureUser_Key, "is_Invariant_CultureUser_Key_0");
  EXPECT_EQ(GameData::shouldNewGameModuleDialogKey, "shouldNewGameModuleDialog_Key_0");
  EXPECT_EQ(GameData::curVersionLoginKey, "curVersionLogin_Key_0");
  // Only the {0} is replaced; the _0 at the end belongs to the key and stays.
  EXPECT_EQ(GameData::FormatKey("TipGuide_Key_{0}_0"), "TipGuide_Key_0_0");

  // Raised, the flag is stored once the round's snapshots are, whichever
  // comes first: until then a start would find the snapshots of the round before.
  for (bool snapshotsFirst : {false, true}) {
    // Both conditions are lowered first so that each pass starts alike. The stored value runs
    // opposite to the flag: 0 means a round is in play, 1 means there is none.
    GameData::RoundSnapshotsStored(false);
    GameData::isPlayingLastGame(false);
    if (snapshotsFirst) GameData::RoundSnapshotsStored(true);
    EXPECT_EQ(prefs.getInt("IsThisTurnOver_Key_0", -1), 1);
    GameData::isPlayingLastGame(true);
    // With the snapshots already stored, raising the flag writes 0 at once. Without them the 1
    // stays until RoundSnapshotsStored(true) arrives.
    EXPECT_EQ(prefs.getInt("IsThisTurnOver_Key_0", -1), snapshotsFirst ? 0 : 1);
    GameData::RoundSnapshotsStored(true);
    EXPECT_EQ(prefs.getInt("IsThisTurnOver_Key_0", -1), 0);
    // Lowering the flag waits for nothing: the 1 is stored straight away, although the snapshots
    // are still marked as stored.
    GameData::isPlayingLastGame(false);
    EXPECT_EQ(prefs.getInt("IsThisTurnOver_Key_0", -1), 1);
  }

  GameData::todayRoundCount(4);
  EXPECT_EQ(prefs.getInt("todayRoundCount_Key_0"), 4);

  // Writing the value it holds writes nothing.
  prefs.setInt("shouldNewGameModuleDialog_Key_0", 7);
  GameData::ShouldShowNewGameMode(false);
  EXPECT_EQ(prefs.getInt("shouldNewGameModuleDialog_Key_0"), 7);
  GameData::ShouldShowNewGameMode(true);
  EXPECT_EQ(prefs.getInt("shouldNewGameModuleDialog_Key_0"), 1);
  GameData::ShouldShowNewGameMode(false);
  EXPECT_EQ(prefs.getInt("shouldNewGameModuleDialog_Key_0"), 0);
}

// ---------------------------------------------------------------------------
// The strategy file

struct StrategyTest : SettingsTest {
  fs::path resources = dir / "res";
  // The base fixture is complete when this body runs, so the engine is there to take the new
  // resource root. The folder lies inside dir and goes away with it.
  StrategyTest() {
    fs::create_directories(resources / "Data");
    engine.resources().setRoots({resources});
    // The three probabilities differ (10, 20, 30), so a mix-up between the strategies shows in the
    // result. The two raw strings join into one JSON text.
    Write(resources / "Data" / "local_spades_config.json",
          R"({"nextRoundFullADStrategy":{"showProbability":10,"notShowRoundCount":1,"everyDayNotShowRoundCount":2,"showTimeRange":3},)"
          R"("newGameFullAdStrategy":{"showProbability":20},"gameModeFullADStrategy":{"showProbability":30}})");
  }
  std::optional<StrategyConfig> Load() {
    auto* m = GameStrategyManager::Instance();
    // The manager is a single shared instance. Without the reset, a load that fails could return
    // the configuration of an earlier one and look successful.
    m->strategyConfig.reset();
    m->InitAllStrategy();
    return m->strategyConfig;
  }
};

TEST_F(StrategyTest, TheBuiltInTextServesWithoutAFile) {
  engine::Log::Capture cap;
  auto c = Load();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->nextRoundFullADStrategy, (ADShowStrategy{10, 1, 2, 3}));
  EXPECT_EQ(c->gameModeFullADStrategy.showProbability, 30);
  // This message is logged at Error level on a load that succeeds, so an Error line here is no
  // sign of failure.
  EXPECT_EQ(cap.count(engine::LogLevel::Error, "Has AD strategyConfig"), 1);
  EXPECT_EQ(AILevelAndLuckyStrategy::LosingStreakCount(), 0) << "the same call reads the losing streak";
}

TEST_F(StrategyTest, TheFileReplacesTheBuiltInTextLeniently) {
  const fs::path f = dir / "spades_config.json";
  Write(f, R"({"nextRoundFullADStrategy":{"showProbability":50,"colour":"red"},"unknown":1})");
  auto c = Load();
  ASSERT_TRUE(c);
  // The file is not merged with the built-in text: fields it leaves out become 0, not the built-in
  // 1, 2 and 3. Strategies it leaves out are zero throughout, and unknown names are ignored.
  EXPECT_EQ(c->nextRoundFullADStrategy, (ADShowStrategy{50, 0, 0, 0}));
  EXPECT_EQ(c->newGameFullAdStrategy, ADShowStrategy{});
  EXPECT_EQ(c->gameModeFullADStrategy, ADShowStrategy{});
  // Deleting it restores the built-in ones at the next start.
  fs::remove(f);
  EXPECT_EQ(Load()->newGameFullAdStrategy.showProbability, 20);
}

TEST_F(StrategyTest, AMalformedFileFallsBackAndNothingReadableMeansNoInterstitials) {
  Write(dir / "spades_config.json", "{\"nextRoundFullADStrategy\": {");
  engine::Log::Capture cap;
  auto c = Load();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->newGameFullAdStrategy.showProbability, 20);
  EXPECT_EQ(cap.count(engine::LogLevel::Warning, "spades_config.json"), 1);

  // This is valid JSON but not an object, so it counts as unreadable like the cut-off text above.
  // With the built-in resource damaged too, nothing is left to fall back on and the configuration
  // stays empty.
  Write(dir / "spades_config.json", "[1, 2]");
  Write(resources / "Data" / "local_spades_config.json", "not json");
  EXPECT_FALSE(Load());
  // A missing resource gives the same result as a damaged one; the stored file still holds the
  // array.
  fs::remove(resources / "Data" / "local_spades_config.json");
  EXPECT_FALSE(Load());
}

TEST_F(StrategyTest, AWrongKindOfNumberReadsAsZero) {
  // A number in quotes and a fraction both read as 0; 2.5 is not cut down to 2. The largest and
  // smallest int are kept, and one step below the smallest is already damage.
  Write(dir / "spades_config.json",
        R"({"nextRoundFullADStrategy":{"showProbability":"50","notShowRoundCount":2.5,"showTimeRange":60},)"
        R"("newGameFullAdStrategy":{"showProbability":18446744073709551615,"notShowRoundCount":-2147483649,)"
        R"("everyDayNotShowRoundCount":2147483647,"showTimeRange":-2147483648}})");
  engine::Log::Capture cap;
  auto c = Load();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->nextRoundFullADStrategy, (ADShowStrategy{0, 0, 0, 60}));
  // Beyond an int is damage, read as 0; 2^64 - 1 must not pass as -1.
  EXPECT_EQ(c->newGameFullAdStrategy, (ADShowStrategy{0, 0, 2147483647, -2147483648}));
  // Only the two numbers too large or too small for an int are reported this way; the quoted 50
  // and the 2.5 turn into 0 without this warning.
  EXPECT_EQ(cap.count(engine::LogLevel::Warning, "beyond the range of a whole number"), 2);
}

TEST(BuiltInStrategy, TheShippedResourceHoldsAllThreeStrategies) {
  engine::Engine engine;
  auto text = engine.resources().loadText(GameStrategyManager::kBuiltInResource);
  ASSERT_TRUE(text);
  auto c = StrategyConfig::FromJson(*text);
  ASSERT_TRUE(c);
  for (const ADShowStrategy& s : {c->nextRoundFullADStrategy, c->newGameFullAdStrategy, c->gameModeFullADStrategy}) {
    // A field that is missing or misspelt in the JSON reads as 0, so this check also catches a
    // wrong name in the shipped resource.
    EXPECT_GT(s.showProbability, 0);
    EXPECT_LE(s.showProbability, 100);
  }
}

// Without a watching link the settings reach the real listener volume.
TEST_F(SettingsTest, SoundSettingSetsTheListenerVolume) {
  // This takes away the recording stub that the fixture installed. The cast gives the null pointer
  // a type, which tells Set the kind of link to clear.
  GameLinks::Set(static_cast<FrameworkLink*>(nullptr));
  // Sound off comes first, so the 1 at the end must come from the second load and cannot be a
  // volume left from before.
  Write(file, Setting({"N", "5", "J", "false", "false", "false", "0", "0", "0", "true"}));
  GameConst::LoadGameSetting();
  EXPECT_EQ(engine::Audio::volume(), 0.f);
  Write(file, Setting({"N", "5", "J", "false", "true", "false", "0", "0", "0", "true"}));
  GameConst::LoadGameSetting();
  EXPECT_EQ(engine::Audio::volume(), 1.f);
}
