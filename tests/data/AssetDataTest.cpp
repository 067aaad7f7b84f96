// The asset path table, the sprite tables and the generated pictures against
// each other and against the names the game uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "data/DataScan.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/locale/DeviceLocale.h"
#include "engine/ui/Texture.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/JsonParseManager.h"
#include "framework/assets/SpriteDataTable.h"
#include "framework/assets/SpriteManger.h"
#include "framework/localization/LanguageService.h"
#include "framework/tool/SystemDefine.h"

namespace fs = std::filesystem;
using Korvane::Quelt::SpriteManger;
using json = nlohmann::ordered_json;

namespace {

// Every template the game loads by name: its UI modules and its effect templates.
const std::vector<std::string> kTemplates = {
    "LobbyModule", "GameModule", "PointModule", "SettingModule", "QuitGameModule", "NewGameModule",
    "RewardSwapModule", "SwapCardsModule", "SelectTrumpSuitModule", "BidModule_Normal", "BidModule_Part",
    "BidModule_Gommeli", "BidModule_Spades", "StatisticModule", "ChangeThemModule", "BasicRulesModule", "RuleAttentionModule", "RateDialog",
    "RewatchGuideModule", "GameModeModule", "PlayGuideModule_Entrance", "PlayGuideModule_Tip",
    "PlayGuideModule_LongTip", "PlayGuide_FirstScore", "PlayGuide_FirstDrop", "PlayGuide_FollowSuit",
    "PlayGuide_FirstWinner", "PlayGuide_FirstTrump", "PlayGuide_TrumpBroken", "PlayGuide_FirstBid",
    "PlayGuide_SelectTrump", "PlayGuide_GameBtn", "PlayGuide_ForeCards", "HeadModule", "SkipBtnModule",
    "SkipGuideModule", "CardObj", "Happy", "Sad", "nilFinesText", "NilSuccessText", "RoundComplete", "FlyTextObj",
    "SBroke", "WhiteEdge", "TipsTextObj", "GuideSystem"};

// Indexed by the suit number passed to GetSuitSprite; the names only label failures.
constexpr const char* kSuits[4] = {"Spade", "Heart", "Diamond", "Club"};

// Builds a fresh engine for each test with English as the device language, and undoes the
// process-wide settings afterwards, since the sprite manager, the language override and the log
// console are static and outlive the engine.
class AssetData : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::setConsole(false);
    // Set before the engine is built, so that nothing it starts can pick up the language of the
    // machine running the tests.
    engine::DeviceLocale::setLanguageOverride("en");
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    engine_.reset();
    // The tests register lambdas that hold their own local variables by reference. Those locals
    // are gone once the test body returns, so the providers must be dropped here, before another
    // test could call them.
    SpriteManger::SetCardStyleProvider(nullptr, nullptr);
    engine::DeviceLocale::setLanguageOverride("");
    engine::Log::setConsole(true);
  }
  std::unique_ptr<engine::Engine> engine_;
};

// Parses the table directly to look for duplicates, then asks the asset manager for each name in
// kTemplates, so both the file and the lookup built on it are covered.
TEST_F(AssetData, AssetPathTableNamesEveryTemplateOnce) {
  auto text = engine_->resources().loadText(KorvaneFrame::Tool::SystemDefine::AssetPathConfiguration);
  ASSERT_TRUE(text);
  std::string why;
  auto config = KorvaneFrame::Tool::JsonParseManager::ParseAssetPathText(*text, &why);
  ASSERT_TRUE(config) << why;
  std::set<std::string> names, paths;
  for (const auto& e : config->AssetPathConfiguration) {
    // insert().second is false when the set already holds the string, which is how a repeated name
    // or path is caught.
    EXPECT_TRUE(names.insert(e.AssetName).second) << "name twice: " << e.AssetName;
    EXPECT_TRUE(paths.insert(e.AssetPath).second) << "path twice: " << e.AssetPath;
    // With a start position of 0, rfind can match only at the very beginning: "UI/X" gives 0,
    // while "Art/UI/X" gives npos and fails.
    EXPECT_EQ(e.AssetPath.rfind("UI/", 0), 0u) << e.AssetPath << ": templates live under UI/";
  }
  engine::Log::Capture log;
  auto* assets = Korvane::Quelt::AssetManager::GetInstance();
  for (const auto& t : kTemplates) EXPECT_NO_THROW(assets->GetAssetPathByName(t)) << t;
  // A lookup that logs an error without throwing would pass the loop above; the count catches it.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// Paths in the table carry no extension, so the search adds .xml.
TEST_F(AssetData, EveryAssetPathResolves) {
  auto* assets = Korvane::Quelt::AssetManager::GetInstance();
  for (const auto& t : kTemplates) {
    std::string path = assets->GetAssetPathByName(t);
    EXPECT_TRUE(engine_->resources().find(path, {".xml"})) << t << ": " << path << " is not authored";
  }
}

// Every sprite name the game asks for, in every table it asks.
TEST_F(AssetData, EverySpriteNameTheGameUsesExists) {
  int face = 0, back = 0;
  // The lambdas read face and back afresh at each call, so changing the variable switches the card
  // set without registering again.
  SpriteManger::SetCardStyleProvider([&] { return face; }, [&] { return back; });
  auto* language = LanguageService::Instance();
  // The capture has to exist before Init runs, or errors logged while the tables load would go
  // uncounted.
  engine::Log::Capture log;
  SpriteManger::Init();
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

  for (int theme = 0; theme < 3; ++theme) EXPECT_NO_THROW(SpriteManger::GetThemeSprite("BGImage" + std::to_string(theme)));
  // The loop counter is the captured variable itself, so each pass asks for another back.
  for (back = 0; back < 2; ++back) EXPECT_NO_THROW(SpriteManger::GetCardBackSprite());
  EXPECT_NO_THROW(SpriteManger::GetAllSuitLogo());

  // Names found as literal arguments are joined by a hand-written list; a name that is not written
  // literally at the call has to be added to that list.
  std::set<std::string> code = datatest::literalArguments({"GetLanguageSprite"});
  for (const char* n : {"FINISHED", "Attention", "CONTINUE", "TutorialComplete", "WIN"}) code.insert(n);
  std::set<std::string> suitBases = datatest::literalArguments({"GetSuitSprite"});
  for (const char* n : {"Logo", "BGBroke", "BGFull"}) suitBases.insert(n);
  const std::set<std::string> localisedBases = {"LeftFullText", "RightFullText", "LeftBrokeText", "RightBrokeText"};
  for (int id : {0, 1}) {
    language->CurrentLanguage(id);
    // The language sprites are loaded again after each switch, before any lookup, so that the
    // names are checked against the language just chosen.
    SpriteManger::InitLanguageSprite();
    for (const auto& n : code) EXPECT_NO_THROW(SpriteManger::GetLanguageSprite(n)) << n << " in language " << id;
    for (int s = 0; s < 4; ++s) {
      // The last argument says whether the base is a localised one: "Logo" passes false,
      // "LeftFullText" passes true.
      for (const auto& b : suitBases)
        EXPECT_NO_THROW(SpriteManger::GetSuitSprite(b, s, localisedBases.count(b) > 0)) << b << " " << kSuits[s];
      // Checks the localised bases even when no literal call names them, so some may be looked up
      // twice, harmlessly.
      for (const auto& b : localisedBases) EXPECT_NO_THROW(SpriteManger::GetSuitSprite(b, s, true)) << b << " " << id;
    }
  }
  for (const auto& n : datatest::literalArguments({"GetThemeSprite"})) EXPECT_NO_THROW(SpriteManger::GetThemeSprite(n)) << n;

  const char letters[4] = {'s', 'h', 'd', 'c'};
  // Thirteen numbers for four letters make 52 names per set, 104 lookups over both values of face.
  for (face = 0; face < 2; ++face)
    for (char l : letters)
      for (int number = 2; number <= 14; ++number) {
        // A char plus a std::string joins as text, so 's' and 14 give "s14".
        std::string name = l + std::to_string(number);
        EXPECT_NO_THROW(SpriteManger::GetCardFaceSprite(name)) << name << " in set " << face;
      }
  for (const auto& n : datatest::literalArguments({"GetCardFaceSprite"})) EXPECT_NO_THROW(SpriteManger::GetCardFaceSprite(n));

  // Templates name sprites as "Table/Name".
  for (const auto& [sprite, where] : datatest::templateSprites()) {
    auto slash = sprite.find('/');
    // Must stop the test here: with npos, slash + 1 wraps to 0 and the whole string would be
    // looked up as the sprite name.
    ASSERT_NE(slash, std::string::npos) << sprite << " in " << where;
    auto dic = SpriteManger::ReadSprite(sprite.substr(0, slash));
    EXPECT_TRUE(dic.count(sprite.substr(slash + 1))) << sprite << " in " << where;
  }
}

// The size a picture's file declares, as the game reads it (0 x 0 when it cannot).
std::array<int, 2> pictureSize(const fs::path& file) {
  // The zero size makes a failed load show up as a failed size comparison in the callers.
  auto tex = engine::Texture::load(file);
  return tex ? std::array<int, 2>{tex->width(), tex->height()} : std::array<int, 2>{0, 0};
}

// Checks both ways: from the tables to the picture files, then from the manifest back to the
// tables, with the map of declared pictures joining the two halves.
TEST_F(AssetData, EveryGeneratedPictureExistsAtItsDeclaredSize) {
  // Sprite tables -> pictures: each sprite's picture exists, its rect lies inside,
  // and a sprite from the origin covers the whole picture.
  std::map<std::string, std::string> declared;  // picture -> table/sprite
  fs::path tables = datatest::sourceRoot() / "resources" / "SpriteTable";
  int count = 0;
  for (const auto& entry : fs::directory_iterator(tables)) {
    std::string name = entry.path().stem().string();
    auto text = engine_->resources().loadText("SpriteTable/" + name);
    ASSERT_TRUE(text);
    std::string why;
    auto table = SpriteDataTable::Parse(name, *text, &why);
    ASSERT_TRUE(table) << name << ": " << why;
    engine::Log::Capture log;
    EXPECT_TRUE(table->Init()) << name;
    for (const auto& s : table->list) {
      SCOPED_TRACE(name + "/" + s.name);
      auto file = engine_->resources().find(s.texture, {".png", ".jpg"});
      ASSERT_TRUE(file) << s.texture << " was not generated";
      auto [w, h] = pictureSize(*file);
      EXPECT_LE(s.rect.x + s.rect.width, w);
      EXPECT_LE(s.rect.y + s.rect.height, h);
      // For a 200 x 50 picture, a 100 x 50 sprite at x = 100 passes since 100 + 100 fits in 200,
      // but the same sprite at the origin fails because it leaves half uncovered.
      if (s.rect.x == 0 && s.rect.y == 0) {
        EXPECT_EQ(s.rect.width, w);
        EXPECT_EQ(s.rect.height, h);
      }
      // Sprites sharing a picture overwrite each other's entry; that is fine, since only the key
      // is looked up later.
      declared[s.texture] = name + "/" + s.name;
      ++count;
    }
  }
  // A lower bound, so that an empty or shrunken table directory cannot pass merely because the
  // loop had little to check.
  EXPECT_GE(count, 104 + 5);
  // Pictures -> tables: everything the generator drew is listed, at the size it drew.
  auto manifestText = engine_->resources().loadText("Art/manifest");
  ASSERT_TRUE(manifestText) << "the art generator has not run";
  for (const auto& m : json::parse(*manifestText)) {
    std::string path = m["path"];
    // Relies on the first half having filled the map, so the table loop must run first.
    EXPECT_TRUE(declared.count(path)) << path << " is in no sprite table";
    auto file = engine_->resources().find(path, {".png", ".jpg"});
    ASSERT_TRUE(file) << path;
    auto size = pictureSize(*file);
    EXPECT_EQ(size[0], m["width"].get<int>()) << path;
    EXPECT_EQ(size[1], m["height"].get<int>()) << path;
  }
}

TEST_F(AssetData, CardFacesAreCardSized) {
  int face = 0;
  SpriteManger::SetCardStyleProvider([&] { return face; }, [] { return 0; });
  LanguageService::Instance();
  SpriteManger::Init();
  // One card stands for its whole set here; the tolerance of 0.5 accepts widths from 195.7 to
  // 196.7.
  for (face = 0; face < 2; ++face) {
    auto size = SpriteManger::GetCardFaceSprite("s14").nativeSize();
    EXPECT_NEAR(size.x, 196.2f, 0.5f);
    EXPECT_NEAR(size.y, 271.8f, 0.5f);
  }
  auto back = SpriteManger::GetCardBackSprite().nativeSize();
  EXPECT_NEAR(back.x, 196.2f, 0.5f);
  auto bg = SpriteManger::GetThemeSprite("BGImage0").nativeSize();
  // Compared exactly, unlike the cards, whose expected sizes are fractional.
  EXPECT_EQ(bg, engine::Vec2(1080, 1920));
}

}  // namespace
