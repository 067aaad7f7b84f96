// The language service, its two template components and the first-start choice of language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/Culture.h"
#include "engine/locale/DeviceLocale.h"
#include "framework/localization/DictionaryActive.h"
#include "framework/localization/LanguageService.h"
#include "framework/localization/LanguageText.h"

namespace fs = std::filesystem;
using engine::LogLevel;

namespace {

// Parent folders are made first because ofstream does not create them. Binary mode keeps the UTF-8
// bytes and line ends as given. The stream is a temporary, so the file is closed and complete on
// return, and an existing file is replaced as a whole.
void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// An engine whose only resources are a small English/Turkish set written for the test.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders. The removal below clears what a broken-off run with the same name may have left.
    root_ = fs::temp_directory_path() / ("quelt-loc-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    res_ = root_ / "res";
    writeFile(res_ / "LocalizationConfig.json", R"({"english": "English", "turkish": "Turkish"})");
    // "Shared" stands in both English files with different texts, so a lookup shows which file it
    // came from. The Turkish set has it in A_Common only.
    writeFile(res_ / "Localization/English/A_Common.json", R"({"Pass": "Pass", "Round": "Round", "Shared": "from A"})");
    writeFile(res_ / "Localization/English/B_More.json", R"({"Shared": "from B", "Title": "title"})");
    writeFile(res_ / "Localization/Turkish/A_Common.json", R"({"Pass": "Pas", "Round": "El", "Shared": "A'dan"})");
    writeFile(res_ / "Localization/Turkish/B_More.json", R"({"Title": "başlık"})");
    writeFile(res_ / "LanguageFile/English/BasicRules.txt", "Rules in English");
    writeFile(res_ / "LanguageFile/Turkish/BasicRules.txt", "Türkçe kurallar");
    // Many tests provoke warnings and errors on purpose, so console output is off until TearDown.
    engine::Log::setConsole(false);
  }
  void TearDown() override {
    // The engine goes first, while its resource and data folders still exist; the folders go last.
    engine_.reset();
    // The override, the label binder and the console switch are static and outlive the engine, so
    // each is reset by hand or it would leak into the next test.
    engine::DeviceLocale::setLanguageOverride("");
    LanguageText::SetLabelBinder(nullptr);
    engine::Log::setConsole(true);
    fs::remove_all(root_);
  }
  // Starts the game with the given stored preferences.
  engine::Engine& start(const std::string& prefsJson = "") {
    // The preferences have to be on disk before the engine is built on that data folder.
    if (!prefsJson.empty()) writeFile(root_ / "data/prefs.json", prefsJson);
    engine::EngineConfig config;
    config.dataDir = root_ / "data";
    engine_ = std::make_unique<engine::Engine>(config);
    // The service finds its files through these roots, so they are set before a test first asks
    // for LanguageService::Instance().
    engine_->resources().setRoots({res_});
    return *engine_;
  }
  fs::path root_, res_;
  std::unique_ptr<engine::Engine> engine_;
};

// Each case is a complete start of the game: a stored language wins, then the mark of an earlier
// start gives English, and only then does the device decide.
TEST_F(LocalizationTest, FirstStartFollowsTheDevice) {
  struct Case {
    const char* device;
    const char* prefs;
    int language;
  } cases[] = {
      {"tr", "", 1},                                           // a first start on a Turkish device
      {"en", "", 0},
      {"de", "", 0},                                           // any other language is English
      {"tr", R"({"IsNewPlayer_Quelt": 1})", 0},                // started an older version before
      {"en", R"({"Language_Quelt": 1})", 1},                   // the stored choice wins
      {"tr", R"({"Language_Quelt": 7})", 1},                   // out of range: the nearest id
      {"tr", R"({"Language_Quelt": -2})", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + c.prefs);
    // Without this a case could read the language stored by the one before: "tr" stores 1, and the
    // following "en" case would then start in Turkish.
    fs::remove_all(root_ / "data");
    engine::DeviceLocale::setLanguageOverride(c.device);
    auto& e = start(c.prefs);
    auto* service = LanguageService::Instance();
    EXPECT_EQ(service->CurrentLanguage(), c.language);
    // The language is written back even when it was derived or corrected: a stored 7 becomes 1.
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(e.prefs().getInt("Language_Quelt", -1), c.language);
    EXPECT_EQ(service->GetStringByKey("Pass", "Not Found"), c.language == 1 ? "Pas" : "Pass");
    // The old engine must be gone before its data folder is removed. Assigning in start() alone
    // would build the new engine while the old one still lives.
    engine_.reset();
  }
}

// GetStringByKey searches the merged table of all files, GetFromFile only the named one. Both hand
// back the caller's default on a miss, but their warnings differ, and only the first names the
// language.
TEST_F(LocalizationTest, LookupsAndTheirWarnings) {
  engine::DeviceLocale::setLanguageOverride("en");
  start();
  engine::Log::Capture log;
  auto* s = LanguageService::Instance();
  EXPECT_EQ(s->GetStringByKey("Round", "Not Found"), "Round");
  EXPECT_EQ(s->GetStringByKey("Nope", "Not Found"), "Not Found");
  EXPECT_TRUE(log.contains("Localization Key Not Found English : Nope "));
  EXPECT_EQ(s->GetFromFile("B_More", "Title", "x"), "title");
  EXPECT_EQ(s->GetFromFile("B_More", "Pass", "x"), "x");  // in another file only
  EXPECT_TRUE(log.contains("Localization Key Not Found : Pass"));
  EXPECT_EQ(s->GetFromFile("Nowhere", "Pass", "x"), "x");
  EXPECT_TRUE(log.contains("Localization File Not Found : Nowhere"));
  EXPECT_EQ(s->GetBasicRulesStr(), "Rules in English");
  // Names come without extension and in alphabetical order, the order in which a key found in two
  // files is decided.
  EXPECT_EQ((std::vector<std::string>{"A_Common", "B_More"}), s->Files);
}

TEST_F(LocalizationTest, KeyInTwoFilesKeepsTheFirst) {
  engine::DeviceLocale::setLanguageOverride("en");
  // The capture starts before the engine so that warnings raised while the files load are caught
  // as well.
  engine::Log::Capture log;
  start();
  auto* s = LanguageService::Instance();
  EXPECT_EQ(s->GetStringByKey("Shared", "Not Found"), "from A");
  EXPECT_EQ(s->GetFromFile("B_More", "Shared", "x"), "from B");  // each file keeps its own
  // One warning for the whole load: "Shared" is the only key that both English files hold, and the
  // message names the later file.
  EXPECT_EQ(log.count(LogLevel::Warning, "Duplicate string : "), 1);
  EXPECT_TRUE(log.contains("Duplicate string : B_More : Shared"));
}

TEST_F(LocalizationTest, SwitchReloadsAndTellsListeners) {
  engine::DeviceLocale::setLanguageOverride("en");
  auto& e = start();
  auto* s = LanguageService::Instance();
  std::vector<std::string> heard;
  // The listener looks up a text inside the event, so "El" below proves that the Turkish tables
  // are in place before listeners are told.
  s->ChangeLanguageEvent.add([&] { heard.push_back(s->GetStringByKey("Round", "Not Found")); });

  s->CurrentLanguage(0);  // the present language: nothing happens
  EXPECT_TRUE(heard.empty());

  s->CurrentLanguage(1);
  EXPECT_EQ(heard, std::vector<std::string>{"El"});
  EXPECT_EQ(e.prefs().getInt("Language_Quelt"), 1);
  EXPECT_EQ(s->GetLanguageName(), "tu");
  EXPECT_EQ(s->GetBasicRulesStr(), "Türkçe kurallar");
  // "from A" here would mean that an English entry had outlived the switch.
  EXPECT_EQ(s->GetStringByKey("Shared", "Not Found"), "A'dan");  // nothing of English is left

  // The first id leaves Turkish. The others have no language of their own, and the name falls back
  // to "en" for them. The capture keeps their log entries out of the way.
  for (int id : {0, 2, -1, 5}) {
    engine::Log::Capture quiet;
    s->CurrentLanguage(id);
    EXPECT_EQ(s->GetLanguageName(), "en") << id;
  }
}

TEST_F(LocalizationTest, BrokenFileFailsTheSwitchWithoutEvent) {
  // Valid JSON of the wrong shape: an array where an object is needed. The name sorts after
  // A_Common and B_More, so both are read before the load fails.
  writeFile(res_ / "Localization/Turkish/C_Broken.json", R"(["not", "an", "object"])");
  engine::DeviceLocale::setLanguageOverride("en");
  start();
  auto* s = LanguageService::Instance();
  int raised = 0;
  s->ChangeLanguageEvent.add([&] { ++raised; });
  engine::Log::Capture log;
  s->CurrentLanguage(1);
  // The event is raised only after a complete load; a failed one leaves a single error in the log.
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  // What was read before the broken file stays.
  EXPECT_EQ(s->GetStringByKey("Pass", "Not Found"), "Pas");

  // A fresh capture, so the error of the second switch is counted apart from the first.
  engine::Log::Capture log2;
  s->CurrentLanguage(3);  // no folder for this id
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(log2.count(LogLevel::Error), 1);
  // The setter does not pull an unknown id into range as the start does with a stored one. The old
  // entries are dropped before the load, so nothing is left when it finds no folder.
  EXPECT_TRUE(s->LanguageKeyValue.empty());
}

TEST_F(LocalizationTest, EmptyFolderIsReported) {
  // The language stays in the config and only its folder is gone, so the warning can still name
  // it.
  fs::remove_all(res_ / "Localization/Turkish");
  engine::DeviceLocale::setLanguageOverride("en");
  start();
  engine::Log::Capture log;
  LanguageService::Instance()->CurrentLanguage(1);
  EXPECT_TRUE(log.contains("Localization Files Not Found : Turkish"));
}

// A stand-in label: the text each object shows.
struct Labels {
  // Keyed by the object's address, so a test can set and read a label's text without a real text
  // component.
  std::map<const engine::Object*, std::string> text;
  // The binder hands LanguageText a getter and a setter for one object. Both keep a pointer to
  // this Labels, so it must outlive every use of the labels.
  void install() {
    LanguageText::SetLabelBinder([this](engine::Object& o) -> std::optional<LanguageText::LabelAccess> {
      auto* key = &o;
      return LanguageText::LabelAccess{[this, key] { return text[key]; },
                                       [this, key](const std::string& t) { text[key] = t; }};
    });
  }
};

TEST_F(LocalizationTest, LanguageTextFollowsTheLanguage) {
  engine::DeviceLocale::setLanguageOverride("en");
  auto& e = start();
  Labels labels;
  labels.install();
  // File, Key and isToUpper are set after the component is added; the text appears with the next
  // step or language switch. The template is stored first because it is what a missing key leaves
  // on show.
  auto make = [&](const char* key, const char* templateText, bool upper = false) {
    auto* o = e.createObject(key);
    labels.text[o] = templateText;
    auto* t = o->addComponent<LanguageText>();
    t->File = "A_Common";
    t->Key = key;
    t->isToUpper = upper;
    return o;
  };
  auto* round = make("Round", "template");
  auto* missing = make("Missing", "template text");
  engine::Log::Capture quiet;
  e.step();
  EXPECT_EQ(labels.text[round], "Round");
  EXPECT_EQ(labels.text[missing], "template text");

  // A missing key leaves whatever the label shows at that moment; the template text is not brought
  // back.
  labels.text[missing] = "shown before";
  LanguageService::Instance()->CurrentLanguage(1);
  // No step is needed here: the switch raises the event and the label is rewritten inside it.
  EXPECT_EQ(labels.text[round], "El");
  EXPECT_EQ(labels.text[missing], "shown before");

  // Upper case by the process culture: the Turkish i.
  engine::Culture::setCurrent(engine::Culture::trTR());
  auto* title = make("Shared", "x", true);
  e.step();
  EXPECT_EQ(labels.text[title], "A'DAN");
  auto* pass = make("Pass", "x", true);
  (void)pass;
  writeFile(res_ / "Localization/Turkish/A_Common.json", R"({"Pass": "kapalı iş"})");
  // Setting the present language does nothing, so the changed file is read only by going to
  // English and back.
  LanguageService::Instance()->CurrentLanguage(0);
  LanguageService::Instance()->CurrentLanguage(1);
  e.step();
  EXPECT_EQ(labels.text[pass], "KAPALI İŞ");

  // A destroyed label no longer listens.
  e.destroy(round);
  e.step();
  LanguageService::Instance()->CurrentLanguage(0);
  // Four labels were made and one destroyed; "Missing", "Shared" and "Pass" still listen.
  EXPECT_EQ(LanguageService::Instance()->ChangeLanguageEvent.size(), 3u);
}

TEST_F(LocalizationTest, DictionaryActiveShowsOnlyInEnglish) {
  engine::DeviceLocale::setLanguageOverride("en");
  auto& e = start();
  auto* o = e.createObject("EnglishOnly");
  o->addComponent<DictionaryActive>();
  e.step();
  EXPECT_EQ(o->transform().localScale, engine::Vec3(1, 1, 1));
  LanguageService::Instance()->CurrentLanguage(1);
  // Hiding is done by a zero scale. The object stays active, as the check below shows, and the
  // switch back restores the scale.
  EXPECT_EQ(o->transform().localScale, engine::Vec3(0, 0, 0));
  EXPECT_TRUE(o->activeSelf());
  LanguageService::Instance()->CurrentLanguage(0);
  EXPECT_EQ(o->transform().localScale, engine::Vec3(1, 1, 1));
}

}  // namespace
