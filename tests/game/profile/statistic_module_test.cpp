// The statistics screen over the table, opened from the settings dialog: it
// reads the files again and starts on the running match's mode (the declarer
// row hidden in Spades and Fixed), hides the settings while open and gives
// them back when closed; each row's text with its "-" rules in the English and
// Turkish number formats; a tab of the mode shown does nothing. With pictures
// of the screen with data in both languages.
#include "game/profile/ProfileFixture.h"

#include <unistd.h>

#include <filesystem>

#include "engine/locale/Culture.h"
#include "framework/localization/LanguageService.h"
#include "game/profile/PlayerAchievement.h"
#include "game/profile/StatisticModule.h"

using namespace profiletest;
using tabletest::artifact;
namespace fs = std::filesystem;

namespace {

constexpr const char* kRows[] = {"Last5Game#",        "GamePlayed#",          "GameWon#",
                                 "RoundsCompleted#",  "BidNumber#",           "HighRoundScore#",
                                 "AverageRoundScore#", "CurrentWinningStreak#", "LongestWinningStreak#",
                                 "Shutouts#"};
using Rows = std::array<std::string, 10>;

AchievementBlock Played(std::u16string last, int played, int won, int rounds, int bids, int highest, float average,
                        int streak, int longest, int shutouts) {
  AchievementBlock b;
  b.LastFiveGames.assign(last.begin(), last.end());
  b.GamePlay = played;
  b.GameWon = won;
  b.RoundPlay = rounds;
  b.BidNum = bids;
  b.HighestRoundScore = highest;
  b.AverageRoundScore = average;
  b.CurrentWinningStreak = streak;
  b.LongestWinningStreak = longest;
  b.GetAllTricks = shutouts;
  return b;
}

struct StatisticTest : ProfileTest {
  explicit StatisticTest(bool render = false) : ProfileTest(render) {}
  StatisticModule* stats = nullptr;

  void SetUp() override {
    dataDir_ = fs::temp_directory_path() / ("quelt_stats_" + std::to_string(::getpid()));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    ProfileTest::SetUp();
    Seat(GameConstThisGame::gameMode);
    RoundStartTable();
  }
  void TearDown() override {
    engine::Culture::setCurrent(engine::Culture::invariant());
    ProfileTest::TearDown();
    fs::remove_all(dataDir_);
  }
  static PlayerAchievement& Stats() { return *PlayerAchievement::GetInstance(); }
  // Stored as the score sheet stores it, so that the opening reads it back.
  void Store(GameMode mode, const AchievementBlock& b) {
    *Stats().Block(mode) = b;
    Stats().Save(mode);
  }
  // The settings dialog from the table, then its statistics button.
  StatisticModule* OpenFromSettings() {
    Tap(W("SettingBtn#")->object());
    Seconds(0.4f);
    Tap(ui().FindModule("SettingModule")->object()->findDeep("StatisticBtn"));
    Seconds(0.4f);
    stats = dynamic_cast<StatisticModule*>(ui().FindModule("StatisticModule"));
    EXPECT_TRUE(stats && stats->object()->activeInHierarchy());
    return stats;
  }
  Rows Shown() {
    Rows out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = TextIn(stats, kRows[i]);
    return out;
  }
  bool Active(const char* widget) { return stats->FindWidget(widget)->object()->activeSelf(); }
  void TapTab(const char* tab) { Tap(stats->FindWidget(tab)->object()); }
};

}  // namespace

TEST_F(StatisticTest, OpensOnTheRunningModeFromTheFilesAndGivesTheSettingsBack) {
  GameConstThisGame::gameMode = GameMode::Fixed;
  Store(GameMode::Fixed, Played(u"WL", 2, 1, 9, 0, 40, 12.5f, 0, 1, 1));
  // What memory holds is not what the screen shows: it reads the files again.
  *Stats().Block(GameMode::Fixed) = AchievementBlock{};
  OpenFromSettings();
  EXPECT_EQ(stats->selectMode, GameMode::Fixed);
  EXPECT_EQ(TextIn(stats, "ModeText#"), "3-5-8");
  EXPECT_EQ(TextIn(stats, "GamePlayed#"), "2");
  EXPECT_EQ(TextIn(stats, "Last5Game#"), "L W ");
  EXPECT_FALSE(Active("BidNum#"));
  for (const char* h : {"SelectNormal#", "SelectSpade#", "SelectPartner#", "SelectGommeli#"}) EXPECT_FALSE(Active(h)) << h;
  EXPECT_TRUE(Active("SelectFixed#"));
  auto* setting = ui().FindModule("SettingModule");
  EXPECT_FALSE(setting->object()->activeSelf());
  EXPECT_EQ(OpenDialogs(), 2u);

  // The back key closes the screen first; the settings are the top dialog again.
  const int sounds = Plays("OpenView");
  BackKey();
  EXPECT_EQ(Plays("OpenView"), sounds + 1);
  EXPECT_TRUE(setting->object()->activeSelf());
  EXPECT_EQ(OpenDialogs(), 1u);
  Seconds(0.45f);
  EXPECT_FALSE(stats->object()->activeSelf());

  // Each opening starts on the running mode again, whatever tab was shown.
  OpenFromSettings();
  TapTab("NormalButton#");
  engine::InputInjector(eng()).tap(engine::Vec2{270.f, 40.f});  // the backdrop above the panel
  Seconds(0.45f);
  EXPECT_FALSE(stats->object()->activeSelf());
  Tap(setting->object()->findDeep("StatisticBtn"));
  Seconds(0.4f);
  EXPECT_EQ(stats->selectMode, GameMode::Fixed);
}

TEST_F(StatisticTest, EachRowFollowsItsZeroRuleInTheCulturesNumbers) {
  struct Case {
    const char* what;
    const engine::Culture& culture;
    AchievementBlock block;
    Rows rows;
  } cases[] = {
      {"never played", engine::Culture::enUS(), AchievementBlock{}, {"-", "-", "-", "-", "-", "-", "-", "0", "0", "0"}},
      {"two of three, newest first, a best score of 0", engine::Culture::enUS(),
       Played(u"LWW", 3, 2, 14, 5, 0, 12.25f, 2, 2, 1), {"W W L ", "3", "2(66.7%)", "14", "5", "-", "12.3", "2", "2", "1"}},
      {"a negative best, no declarer round yet", engine::Culture::enUS(),
       Played(u"L", 1, 0, 1, 0, -13, -13.f, 0, 0, 0), {"L ", "1", "0(0.0%)", "1", "-", "-13", "-13.0", "0", "0", "0"}},
      {"Turkish numbers", engine::Culture::trTR(), Played(u"WWWWW", 3, 2, 1500, 1200, 250, 1234.56f, 5, 7, 0),
       {"W W W W W ", "3", "2(66,7%)", "1500", "1200", "250", "1.234,6", "5", "7", "0"}},
  };
  OpenFromSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Culture::setCurrent(c.culture);
    *Stats().Block(GameMode::Normal) = c.block;
    stats->SetRankInfo(GameMode::Normal);
    EXPECT_EQ(Shown(), c.rows);
    EXPECT_TRUE(Active("BidNum#"));
  }

  // In Turkish the results' own letters.
  LanguageService::Instance()->CurrentLanguage(1);
  *Stats().Block(GameMode::Normal) = Played(u"LWW", 3, 2, 0, 0, 0, 0.f, 0, 0, 0);
  stats->SetRankInfo(GameMode::Normal);
  EXPECT_EQ(TextIn(stats, "Last5Game#"), "G G M ");
  EXPECT_EQ(TextIn(stats, "ModeText#"), "Solo");
  // Beyond the five modes nothing changes.
  stats->SetRankInfo(static_cast<GameMode>(5));
  EXPECT_EQ(TextIn(stats, "Last5Game#"), "G G M ");
}

TEST_F(StatisticTest, ATabSwitchesTheRecordFromTheTopAndTheShownTabDoesNothing) {
  *Stats().Block(GameMode::Spades) = Played(u"W", 1, 1, 4, 0, 60, 30.f, 1, 1, 0);
  OpenFromSettings();
  Stats().Block(GameMode::Normal)->GamePlay = 9;  // in memory only: a redraw would show it

  const int switches = Plays("SwitchBtn");
  TapTab("NormalButton#");
  EXPECT_EQ(Plays("SwitchBtn"), switches);
  EXPECT_EQ(TextIn(stats, "GamePlayed#"), "-");

  TapTab("SpadeButton#");
  EXPECT_EQ(Plays("SwitchBtn"), switches + 1);
  EXPECT_EQ(stats->selectMode, GameMode::Spades);
  EXPECT_EQ(TextIn(stats, "ModeText#"), "Spades");
  EXPECT_EQ(TextIn(stats, "GameWon#"), "1(100.0%)");
  EXPECT_FALSE(Active("BidNum#"));
  EXPECT_TRUE(Active("SelectSpade#"));
  EXPECT_FALSE(Active("SelectNormal#"));

  TapTab("PartnerButton#");
  EXPECT_TRUE(Active("BidNum#"));
}

struct StatisticPictures : StatisticTest {
  StatisticPictures() : StatisticTest(true) {}
};

TEST_F(StatisticPictures, TheScreenWithDataInBothLanguages) {
  GameConstThisGame::gameMode = GameMode::Part;
  Store(GameMode::Part, Played(u"LWWLW", 12, 7, 60, 18, 96, 31.4375f, 1, 4, 2));
  struct Language {
    int id;
    const engine::Culture& culture;
    const char* file;
    const char* won;
  } languages[] = {{0, engine::Culture::enUS(), "statistics_en_540x960.png", "7(58.3%)"},
                   {1, engine::Culture::trTR(), "statistics_tr_540x960.png", "7(58,3%)"}};
  for (const Language& l : languages) {
    SCOPED_TRACE(l.file);
    LanguageService::Instance()->CurrentLanguage(l.id);
    engine::Culture::setCurrent(l.culture);
    OpenFromSettings();
    EXPECT_EQ(TextIn(stats, "GameWon#"), l.won);
    EXPECT_TRUE(backend_->saveScreenshot(artifact(l.file)));
    BackKey();
    Seconds(0.45f);
    BackKey();
    Seconds(0.45f);
  }
}
