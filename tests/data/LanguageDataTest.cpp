// The language files against the keys the game uses: every key in both
// languages, the same placeholders in both, and the rules of every mode.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "data/DataScan.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/Culture.h"
#include "engine/locale/DeviceLocale.h"
#include "framework/localization/LanguageService.h"

namespace {

// The keys that the game looks up by name, grouped by where they are used.
const std::vector<std::string>& keysTheGameUses() {
  // Built once, on the first call; later calls return the same vector, so iterators from separate
  // calls belong together.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {
        // table caption, score sheet, bid bubbles and dialogs, statistics
        "Tutorial", "Round", "Player", "Team", "GoalText", "TeamGoalText", "NextGame", "Continue", "Pass", "Bid",
        "Bust", "Nil", "W", "L",
        // settings switches
        "Normal", "Quick", "ON", "OFF", "Language_English", "Language_Turkey",
        // rating dialog
        "Not now", "Cancel",
        // toasts
        "CardPlayingHint", "ButtonUnavailable", "BidTips", "SandbagHint", "Tips_notBiggerCard", "Tips_NoADS",
        "Tips_Unlock", "FollowSampleSuit_Tips", "BiggerSampleSuit_Tips", "FollowTrumpSuit_Tips",
        "BiggerTrumpSuit_Tips", "UnlegalSpadeTips",
        // the game-button guide window
        "Guide_Button_GameMode", "Guide_Button_Settings"};
    // Adds GameMode_1 to GameMode_5, the same range that the rules test walks.
    for (int m = 1; m <= 5; ++m) k.push_back("GameMode_" + std::to_string(m));
    // The one-shot tips: each tip's member name is its key.
    for (const char* tip : {"FollowSampleSuit", "BiggerSampleSuit", "FollowTrumpSuit", "BiggerTrumpSuit",
                            "DropBiggerCard", "ForeLeaveCards", "FirstSpadesMode", "SpadesScore", "SpadesSelectNil",
                            "FixedModePoints", "FixedSwapHandCards", "PartOpenHandCards", "GameBtnGuide",
                            "FirstNilBusted"})
      k.push_back(tip);
    return k;
  }();
  return keys;
}

// Placeholders a text must carry, by key; every other key has none.
const std::map<std::string, std::set<std::string>> kPlaceholders = {
    {"GoalText", {"{0}"}},
    {"TeamGoalText", {"{0}"}},
    {"Tips_notBiggerCard", {"{0}"}},
    {"FollowSampleSuit_Tips", {"{0}"}},
    {"BiggerSampleSuit_Tips", {"{0}"}},
    {"FollowTrumpSuit_Tips", {"{0}", "{1}"}},
    {"BiggerTrumpSuit_Tips", {"{0}", "{1}"}},
    {"UnlegalSpadeTips", {"{0}"}},
    {"Unlock_Progress", {"{0}", "{1}"}},
};

// Returns a set, so order and repetition do not count: "{1}, {0}, {0}" gives {0} and {1}. A
// translation may therefore reorder its placeholders. Only bare numbers match; a form such as
// {0:N1} is not collected.
std::set<std::string> placeholdersOf(const std::string& text) {
  std::set<std::string> out;
  std::regex p(R"(\{\d+\})");
  for (std::sregex_iterator it(text.begin(), text.end(), p), end; it != end; ++it) out.insert(it->str());
  return out;
}

// The game's real resources in each language.
class LanguageData : public ::testing::Test {
 protected:
  // The override comes before the engine is constructed, so whatever asks for the device language
  // from then on gets English, whichever machine runs the test.
  void SetUp() override {
    engine::Log::setConsole(false);
    engine::DeviceLocale::setLanguageOverride("en");
    engine_ = std::make_unique<engine::Engine>();
  }
  // The override and the console switch are static state that outlives the fixture, so both are
  // put back for the tests that follow, after the engine is gone.
  void TearDown() override {
    engine_.reset();
    engine::DeviceLocale::setLanguageOverride("");
    engine::Log::setConsole(true);
  }
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LanguageData, BothLanguagesLoadCleanly) {
  // Capturing starts before the service is first touched here, so the warning and error counts
  // below cover both language switches.
  engine::Log::Capture log;
  auto* s = LanguageService::Instance();
  ASSERT_EQ(s->LanguageNames.size(), 2u);
  std::map<int, decltype(s->GetValueByFile)> files;
  for (int id : {0, 1}) {
    s->CurrentLanguage(id);
    EXPECT_FALSE(s->LanguageKeyValue.empty()) << id;
    // Copied, because the same member is read again after the next switch and both languages are
    // needed side by side below.
    files[id] = s->GetValueByFile;
  }
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0) << "duplicate keys or missing files";
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  // Same files, same keys in each, same placeholders, no empty text.
  ASSERT_EQ(files[0].size(), files[1].size());
  // With equal file counts, finding each English file among the Turkish ones proves that the two
  // sets of files are the same. The fatal assertions also guard the at() calls that follow them.
  for (const auto& [file, en] : files[0]) {
    ASSERT_TRUE(files[1].count(file)) << file << " has no Turkish file";
    const auto& tr = files[1].at(file);
    for (const auto& [key, text] : en) {
      SCOPED_TRACE(file + " : " + key);
      ASSERT_TRUE(tr.count(key)) << "no Turkish text";
      EXPECT_FALSE(text.empty());
      EXPECT_FALSE(tr.at(key).empty());
      EXPECT_EQ(placeholdersOf(text), placeholdersOf(tr.at(key)));
      // A key without an entry in kPlaceholders is expected to have no placeholders, so a text
      // that gains one needs an entry there too. Comparing the languages alone would miss a
      // placeholder added to both.
      auto expected = kPlaceholders.count(key) ? kPlaceholders.at(key) : std::set<std::string>{};
      EXPECT_EQ(placeholdersOf(text), expected);
    }
    // The loop above finds keys missing from Turkish; this one finds keys missing from English.
    for (const auto& [key, text] : tr) EXPECT_TRUE(en.count(key)) << file << " : " << key << " is only in Turkish";
  }
}

// Merges the hand-written list with the literals found in the sources, then looks each key up in
// the merged table of each language. Template labels are checked more strictly: the key must be in
// the very file that the template names.
TEST_F(LanguageData, EveryKeyTheGameUsesExistsInBothLanguages) {
  std::set<std::string> keys(keysTheGameUses().begin(), keysTheGameUses().end());
  for (auto& k : datatest::literalArguments({"GetStringByKey"})) keys.insert(k);
  // Index 1, because the key is the second argument of these calls, as in ShowNormalTips(3.5f,
  // "CardPlayingHint").
  for (auto& k : datatest::literalArguments({"ShowNormalTips", "ShowNormalTipsWithTarget", "ShowCardSuitTips"}, 1))
    keys.insert(k);
  auto* s = LanguageService::Instance();
  for (int id : {0, 1}) {
    s->CurrentLanguage(id);
    for (const auto& key : keys) EXPECT_TRUE(s->LanguageKeyValue.count(key)) << s->CurrentFolder() << " lacks " << key;
    // The file is tested first, so at() is not reached for a file that the language lacks.
    for (const auto& t : datatest::templateTexts())
      EXPECT_TRUE(s->GetValueByFile.count(t.file) && s->GetValueByFile.at(t.file).count(t.key))
          << s->CurrentFolder() << " lacks " << t.file << " : " << t.key << " (template " << t.where << ")";
  }
}

// The first scan asks for GetStringByKey alone, so the tip calls add nothing, and the call with a
// variable key must not yield its fallback "Not Found". The second scan skips one argument, once a
// plain number and once float(2.5) with its own parentheses.
TEST(DataScan, FindsLiteralKeysInCalls) {
  std::set<std::string> found;
  datatest::literalArgumentsIn(
      R"(x = svc->GetStringByKey("Round", "Not Found"); TipsManager::ShowNormalTips(3.5f, "CardPlayingHint", "", true);
         ShowNormalTipsWithTarget(float(2.5), "BidTips", nullptr, t); GetStringByKey(key, "Not Found");)",
      {"GetStringByKey"}, 0, found);
  EXPECT_EQ(found, (std::set<std::string>{"Round"}));
  found.clear();
  datatest::literalArgumentsIn(R"(ShowNormalTips(3.5f, "CardPlayingHint", "", true);
      ShowNormalTipsWithTarget(float(2.5), "BidTips", nullptr, t);)",
                               {"ShowNormalTips", "ShowNormalTipsWithTarget"}, 1, found);
  EXPECT_EQ(found, (std::set<std::string>{"CardPlayingHint", "BidTips"}));
}

TEST_F(LanguageData, RulesTextCoversEveryMode) {
  auto* s = LanguageService::Instance();
  for (int id : {0, 1}) {
    s->CurrentLanguage(id);
    std::string rules = s->GetBasicRulesStr();
    // The size is in bytes, not letters. The bound catches a rules text that is empty or cut short
    // before the headings are searched.
    ASSERT_GT(rules.size(), 2000u) << s->CurrentFolder();
    for (int m = 1; m <= 5; ++m) {
      // The heading of each mode is its name in capitals, as the language files name it.
      std::string name = s->GetStringByKey("GameMode_" + std::to_string(m), "");
      // Id 1 is Turkish, where a small i becomes İ rather than I. Upper-casing by the invariant
      // rules would produce a heading that the Turkish text does not contain.
      std::string upper = (id == 1 ? engine::Culture::trTR() : engine::Culture::invariant()).toUpper(name);
      // The name as written in the language file is accepted as well as its capitals.
      bool found = rules.find(upper) != std::string::npos || rules.find(name) != std::string::npos;
      EXPECT_TRUE(found) << s->CurrentFolder() << " rules do not name " << name;
    }
  }
}

}  // namespace
