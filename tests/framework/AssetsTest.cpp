// The asset path table, the sprite tables and the user pictures.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/locale/DeviceLocale.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/LoadImageToolkit.h"
#include "framework/assets/SpriteDataTable.h"
#include "framework/assets/SpriteManger.h"
#include "framework/assets/TextAsset.h"
#include "framework/localization/LanguageService.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using Korvane::Quelt::AssetManager;
using Korvane::Quelt::LoadImageToolkit;
using Korvane::Quelt::SpriteManger;
using Korvane::Quelt::TextAsset;

namespace {

// Makes the folders on the way and replaces an existing file. The stream is a temporary, so the
// file is complete and closed when the call returns.
void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// One entry of a sprite table: "Logo" gets the texture "Art/Logo" and the rectangle 0, 0, 10, 10.
std::string sprite(const std::string& name, int w = 10, int h = 10) {
  return R"({"name": ")" + name + R"(", "texture": "Art/)" + name + R"(", "rect": [0, 0, )" + std::to_string(w) +
         ", " + std::to_string(h) + "]}";
}

// Joins the entries with commas and keeps repeated names, which the test of twice named sprites
// relies on.
std::string table(std::initializer_list<std::string> names) {
  std::string list;
  for (auto& n : names) list += (list.empty() ? "" : ", ") + sprite(n);
  return R"({"list": [)" + list + "]}";
}

// Builds a small resource tree on disk for each test. The engine is not made in SetUp but by
// start(), so a test can first change or remove files that are read at loading.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs that go on at the same time out of each other's
    // folders; the removal below clears what an earlier run with the same id left behind.
    root_ = fs::temp_directory_path() / ("quelt-assets-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    res_ = root_ / "res";
    writeFile(res_ / "LocalizationConfig.json", R"({"en": "English", "tr": "Turkish"})");
    writeFile(res_ / "Localization/English/Common.json", R"({"Pass": "Pass"})");
    writeFile(res_ / "Localization/Turkish/Common.json", R"({"Pass": "Pas"})");
    writeFile(res_ / "Configurations/AssetPathConfiguration.json",
              R"({"AssetPathConfiguration": [{"AssetName": "GameModule", "AssetPath": "UI/GameModule"},
                                            {"AssetName": "Notes", "AssetPath": "Data/notes"}]})");
    writeFile(res_ / "Data/notes.txt", "hello");
    writeFile(res_ / "SpriteTable/MultiThemeSprite.json", table({"BGImage0", "Back_Normal", "Back_Christmas"}));
    writeFile(res_ / "SpriteTable/MultiSuitSprite.json", table({"Logo", "Logo_Heart", "LeftFullText_Heart_0",
                                                                "LeftFullText_Heart_1"}));
    // The language tables hold the same sprite under different ids: WIN_0 for language 0 and WIN_1
    // for language 1. The suit table above holds both ids of LeftFullText in one file.
    writeFile(res_ / "SpriteTable/0_en.json", table({"WIN_0"}));
    writeFile(res_ / "SpriteTable/1_tu.json", table({"WIN_1"}));
    // Both card sets give s14 the same texture, so a test that must tell them apart rewrites one
    // of them.
    writeFile(res_ / "SpriteTable/CardTexture_Normal.json", table({"s14"}));
    writeFile(res_ / "SpriteTable/CardTexture_Christmas.json", table({"s14"}));
    engine::Log::setConsole(false);
    // Fixes the language, so that results do not depend on the machine the tests run on.
    engine::DeviceLocale::setLanguageOverride("en");
  }
  void TearDown() override {
    engine_.reset();
    // The providers a test sets capture its local variables by reference, and those are gone by
    // now. Left in place, they would be called with dangling references in a later test.
    SpriteManger::SetCardStyleProvider(nullptr, nullptr);
    engine::DeviceLocale::setLanguageOverride("");
    engine::Log::setConsole(true);
    fs::remove_all(root_);
  }
  // Call it after the files are prepared and before any lookup, since the resource root is set
  // only here. To start twice in one test, reset engine_ first: the assignment builds the new
  // engine before it destroys the old one.
  engine::Engine& start() {
    engine::EngineConfig config;
    config.dataDir = root_ / "data";
    fs::create_directories(config.dataDir);
    engine_ = std::make_unique<engine::Engine>(config);
    engine_->resources().setRoots({res_});
    return *engine_;
  }
  fs::path root_, res_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AssetsTest, AssetPathTableLookups) {
  start();
  auto* assets = AssetManager::GetInstance();
  // The table is read by the first lookup, not when the manager is made.
  EXPECT_FALSE(assets->assetPathDictionary.has_value());
  EXPECT_EQ(assets->GetAssetPathByName("GameModule"), "UI/GameModule");
  // An unknown name throws, while a listed name with no file behind it gives null, as the last
  // line of this test shows.
  EXPECT_THROW(assets->GetAssetPathByName("NoSuchModule"), engine::LookupError);
  auto notes = assets->GetAssetByName<TextAsset>("Notes");
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->text, "hello");
  EXPECT_EQ(assets->GetAssetByName<TextAsset>("Notes"), notes);  // held for the run
  EXPECT_EQ(assets->GetAssetByName<TextAsset>("GameModule"), nullptr);  // listed, but nothing there
}

TEST_F(AssetsTest, NameListedTwiceFailsTheWholeTableOnce) {
  writeFile(res_ / "Configurations/AssetPathConfiguration.json",
            R"({"AssetPathConfiguration": [{"AssetName": "A", "AssetPath": "UI/A"},
                                          {"AssetName": "B", "AssetPath": "UI/B"},
                                          {"AssetName": "A", "AssetPath": "UI/A2"}]})");
  start();
  engine::Log::Capture log;
  auto* assets = AssetManager::GetInstance();
  // B is listed once and is still refused, because the second A spoils the whole table.
  EXPECT_THROW(assets->GetAssetPathByName("B"), engine::LookupError);  // never a half-built table
  EXPECT_THROW(assets->GetAssetPathByName("A"), engine::LookupError);
  // Two lookups failed but there is one error: the bad table is reported once, not at every
  // lookup.
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_TRUE(log.contains("A"));
}

TEST_F(AssetsTest, MalformedAssetPathTableIsReported) {
  // The texts are JSON that ends too early, an entry without its path, and a list where an object
  // is expected.
  for (const char* text : {"{", R"({"AssetPathConfiguration": [{"AssetName": "A"}]})", R"([])"}) {
    SCOPED_TRACE(text);
    writeFile(res_ / "Configurations/AssetPathConfiguration.json", text);
    start();
    engine::Log::Capture log;
    EXPECT_THROW(AssetManager::GetInstance()->GetAssetPathByName("A"), engine::LookupError);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    // Ends this engine before the next round, so that the new text is read and gives its own
    // single error.
    engine_.reset();
  }
}

TEST_F(AssetsTest, SpriteTableWithTwiceNamedSpriteStaysEmpty) {
  std::string why;
  // Parse() takes repeated names, as the text is well formed; Init(), which builds the lookup by
  // name, is what refuses them.
  auto t = SpriteDataTable::Parse("T", table({"a", "b", "a", "b"}), &why);
  ASSERT_TRUE(t) << why;
  engine::Log::Capture log;
  EXPECT_FALSE(t->Init());
  // Nothing is kept from a refused table, not even the first sprite of each name.
  EXPECT_TRUE(t->nameSpriteDir.empty());
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  // One message names all the repeated sprites, so they can be corrected together.
  EXPECT_TRUE(log.contains("a, b"));

  auto good = SpriteDataTable::Parse("T", R"({"list": [{"name": "x", "texture": "Art/x", "rect": [1, 2, 30, 40],
      "border": [4, 5, 6, 7], "pivot": [0, 1], "pixelsPerUnit": 200}]})", &why);
  ASSERT_TRUE(good && good->Init());
  const auto& x = good->nameSpriteDir.at("x");
  EXPECT_EQ(x.rect.width, 30);
  // The border's four numbers differ so that a mixed-up order shows: the top is the last of them.
  EXPECT_EQ(x.border.top, 7);
  EXPECT_EQ(x.pivot, engine::Vec2(0, 1));
  // 30 x 40 pixels at 200 pixels per unit show at half their size, 15 x 20.
  EXPECT_EQ(x.nativeSize(), engine::Vec2(15, 20));

  // No rectangle, a rectangle of zero width, a name that is a number, and no list at all: these
  // already fail in Parse(), which returns null.
  for (const char* bad : {R"({"list": [{"name": "x", "texture": "t"}]})",
                          R"({"list": [{"name": "x", "texture": "t", "rect": [0, 0, 0, 5]}]})",
                          R"({"list": [{"name": 3, "texture": "t", "rect": [0, 0, 1, 1]}]})", R"({"sprites": []})"}) {
    EXPECT_EQ(SpriteDataTable::Parse("T", bad, &why), nullptr) << bad;
  }
}

TEST_F(AssetsTest, SpriteLookupsByThemeSuitAndLanguage) {
  start();
  LanguageService::Instance();
  SpriteManger::Init();
  EXPECT_EQ(SpriteManger::GetThemeSprite("BGImage0").texture, "Art/BGImage0");
  EXPECT_EQ(SpriteManger::GetAllSuitLogo().name, "Logo");
  // The key is the name plus the suit, here suit 1 as Heart. With the last argument true the
  // language id is added, as in LeftFullText_Heart_0.
  EXPECT_EQ(SpriteManger::GetSuitSprite("Logo", 1, false).name, "Logo_Heart");
  EXPECT_EQ(SpriteManger::GetSuitSprite("LeftFullText", 1, true).name, "LeftFullText_Heart_0");
  EXPECT_EQ(SpriteManger::GetLanguageSprite("WIN").name, "WIN_0");
  EXPECT_EQ(SpriteManger::GetCardBackSprite().name, "Back_Normal");
  EXPECT_THROW(SpriteManger::GetThemeSprite("BGImage9"), engine::LookupError);
  // Suit 4 throws instead of falling back to the plain Logo.
  EXPECT_THROW(SpriteManger::GetSuitSprite("Logo", 4, false), engine::LookupError);

  // After a switch the keys carry the new id; the table follows only on InitLanguageSprite.
  LanguageService::Instance()->CurrentLanguage(1);
  EXPECT_EQ(SpriteManger::GetSuitSprite("LeftFullText", 1, true).name, "LeftFullText_Heart_1");
  // The key is now WIN_1 but the loaded table holds only WIN_0. The suit lookup above works at
  // once because its table has the sprites of both ids.
  EXPECT_THROW(SpriteManger::GetLanguageSprite("WIN"), engine::LookupError);
  SpriteManger::InitLanguageSprite();
  EXPECT_EQ(SpriteManger::GetLanguageSprite("WIN").name, "WIN_1");
}

TEST_F(AssetsTest, CardFaceSetsLoadWhenFirstNeeded) {
  int face = 0, back = 0;
  // Both providers read the locals by reference, so the assignments further down act as a player
  // changing the style in a running game.
  SpriteManger::SetCardStyleProvider([&] { return face; }, [&] { return back; });
  writeFile(res_ / "SpriteTable/CardTexture_Christmas.json",
            R"({"list": [{"name": "s14", "texture": "Art/festive/s14", "rect": [0, 0, 1, 1]}]})");
  start();
  LanguageService::Instance();
  SpriteManger::Init();
  // Init() loads only the face set in use, here set 0; the other waits for the first lookup that
  // needs it.
  EXPECT_TRUE(SpriteManger::normalCardFaceDic.has_value());
  EXPECT_FALSE(SpriteManger::christmasCardFaceDic.has_value());
  face = 1;
  back = 1;
  EXPECT_EQ(SpriteManger::GetCardFaceSprite("s14").texture, "Art/festive/s14");
  EXPECT_EQ(SpriteManger::GetCardBackSprite().name, "Back_Christmas");
  // Back to the classic set: the table loaded before is used, not read again.
  fs::remove(res_ / "SpriteTable/CardTexture_Normal.json");
  face = 0;
  EXPECT_EQ(SpriteManger::GetCardFaceSprite("s14").texture, "Art/s14");
  EXPECT_THROW(SpriteManger::GetCardFaceSprite("s15"), engine::LookupError);
}

TEST_F(AssetsTest, MissingSpriteTableLeavesLookupsFailing) {
  fs::remove(res_ / "SpriteTable/MultiSuitSprite.json");
  start();
  LanguageService::Instance();
  engine::Log::Capture log;
  SpriteManger::Init();
  EXPECT_TRUE(log.contains("SpriteTable/MultiSuitSprite"));
  // Init() goes on past the missing table: only the lookups that need it throw, and the theme
  // sprites still work.
  EXPECT_THROW(SpriteManger::GetAllSuitLogo(), engine::LookupError);
  EXPECT_EQ(SpriteManger::GetThemeSprite("BGImage0").name, "BGImage0");
}

TEST(LoadImageToolkitCrop, LargestCentredPartOfTheTargetRatio) {
  // w and h are the picture, tw and th the target, and the rest is the expected rectangle. For
  // 1080 x 1080 and a target of 1080 x 1470 the full height is kept, the width is 1080 * 1080 /
  // 1470 = 793.47, and half of the remaining 286.53 is cut on each side.
  struct Case {
    int w, h;
    float tw, th;
    float x, y, cw, ch;
  } cases[] = {
      {1080, 2400, 1080, 1920, 0, 240, 1080, 1920},   // tall: cut from the middle
      {1200, 1920, 1080, 1920, 60, 0, 1080, 1920},    // wide: cut from the middle
      {540, 960, 1080, 1920, 0, 0, 540, 960},         // exactly the ratio: whole
      {1080, 1080, 1080, 1470, 143.2653f, 0, 793.4694f, 1080},
      {300, 200, 0, 1920, 0, 0, 300, 200},            // no target: whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto r = LoadImageToolkit::CropRect(c.w, c.h, c.tw, c.th);
    EXPECT_NEAR(r.x, c.x, 1e-3);
    EXPECT_NEAR(r.y, c.y, 1e-3);
    EXPECT_NEAR(r.width, c.cw, 1e-3);
    EXPECT_NEAR(r.height, c.ch, 1e-3);
  }
}

TEST_F(AssetsTest, CustomPicturesAreReadOnlyWhenPresentAndReadable) {
  start();
  LanguageService::Instance();
  auto dir = root_ / "data";
  // A real 1080 x 2400 picture as CustomBg; a file that is no picture as CustomCardBack.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 2400, 32, SDL_PIXELFORMAT_RGBA32);
  // The opaque fill has a green of 120, which the check of rgba[1] below finds again after saving,
  // loading and cropping.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 120, 40, 255));
  // The file name has no extension, so the format has to be found from the content.
  ASSERT_EQ(IMG_SavePNG(s, (dir / "CustomBg").c_str()), 0);
  SDL_FreeSurface(s);
  writeFile(dir / "CustomCardBack", "not a picture");

  engine::Log::Capture log;
  SpriteManger::Init();
  const auto* bg = SpriteManger::GetCustomBgSprite();
  ASSERT_NE(bg, nullptr);
  // Only the middle 1080 x 1920 is kept: the sprite is all of its pixels.
  EXPECT_NEAR(bg->rect.height, 1920, 1e-3);
  // The target is 1080 x 1920, so 240 rows are cut at the top and at the bottom of the 2400 and
  // nothing is scaled.
  EXPECT_EQ(bg->nativeSize(), engine::Vec2(1080, 1920));
  EXPECT_EQ(bg->pivot, engine::Vec2(0, 0));
  ASSERT_TRUE(bg->pixels);
  EXPECT_EQ(bg->pixels->width, 1080);
  EXPECT_EQ(bg->pixels->height, 1920);
  EXPECT_EQ(bg->pixels->rgba[1], 120);
  EXPECT_TRUE(log.contains("LoadSprite texture:1080x2400"));
  EXPECT_TRUE(log.contains("url:file://" + (dir / "CustomBg").string()));
  EXPECT_EQ(SpriteManger::GetCustomCardBackSprite(), nullptr);
  // A file that is there but unreadable gives null and one warning, so the player's game goes on
  // without the picture.
  EXPECT_EQ(log.count(LogLevel::Warning, "CustomCardBack"), 1);

  engine::Log::Capture log2;
  EXPECT_FALSE(LoadImageToolkit::LoadSprite((dir / "nothing").string(), 1080, 1920).has_value());
  EXPECT_TRUE(log2.contains("Exists:False"));
  // A missing file is the normal case of a player who chose no picture; it is noted in the log but
  // is no warning.
  EXPECT_EQ(log2.count(LogLevel::Warning), 0);
}

// ---------------------------------------------------------------------------
// User pictures: checked from the header, kept at the size they are shown at

// A PNG (or JPEG) of the picture painted pixel by pixel (x, y from the top-left).
template <typename Paint>
std::string pngBytes(const fs::path& file, int w, int h, Paint paint, bool jpeg = false) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stepped by the pitch, since a surface may pad them beyond w * 4 bytes. In RGBA32
      // the bytes lie in the order red, green, blue, alpha on every platform.
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      auto c = paint(x, y);
      for (int i = 0; i < 4; ++i) p[i] = c[i];
    }
  fs::create_directories(file.parent_path());
  // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
  // void.
  EXPECT_EQ(jpeg ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
  // Returns the bytes of the file just written. The file itself stays on disk, and the caller's
  // folder clean-up removes it.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string solid(const fs::path& file, int w, int h) {
  return pngBytes(file, w, h, [](int, int) { return std::array<uint8_t, 4>{10, 120, 40, 255}; });
}

// The same PNG claiming another size in its header (the check must not trust what follows).
std::string withSize(std::string png, uint32_t w, uint32_t h) {
  // In a PNG the width lies at bytes 16 to 19 and the height at 20 to 23, highest byte first:
  // 40000 becomes 00 00 9C 40. The chunk's checksum and the pixel data stay as they were.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
  }
  return png;
}

// Builds binary text that may hold zero bytes, which would end a plain string literal early.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

TEST(LoadImageToolkitHeader, SizeComesFromTheHeaderAlone) {
  const fs::path dir = fs::temp_directory_path() / ("quelt-header-" + std::to_string(::getpid()));
  const std::string png = solid(dir / "p.png", 3, 2);
  // JPEG: an APP0 segment, stray fill bytes, then a progressive frame header of 640 x 480.
  const std::string jpeg = bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46, 0xFF, 0xFF, 0xC2, 0x00, 0x11, 0x08,
                                  0x01, 0xE0, 0x02, 0x80, 0x03});
  struct Case {
    const char* what;
    std::string data;
    const char* format;  // nullptr: refused
    // Wider than int, since a PNG header can claim 2^32 - 1 and the reader must report that value
    // unwrapped.
    long long w, h;
  } cases[] = {
      {"png", png, "PNG", 3, 2},
      {"png claiming 40000 x 40000", withSize(png, 40000, 40000), "PNG", 40000, 40000},
      {"png claiming 2^32 - 1 wide", withSize(png, 0xFFFFFFFFu, 1), "PNG", 0xFFFFFFFFll, 1},
      {"png cut inside its header", png.substr(0, 20), nullptr, 0, 0},
      {"jpeg", jpeg, "JPG", 640, 480},
      {"jpeg as the decoder writes it", pngBytes(dir / "p.jpg", 5, 3, [](int, int) {
         return std::array<uint8_t, 4>{200, 10, 10, 255};
       }, true), "JPG", 5, 3},
      {"jpeg whose data begins before a frame header", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}), nullptr, 0, 0},
      {"jpeg cut inside a segment", jpeg.substr(0, 8), nullptr, 0, 0},
      {"bmp", "BM" + std::string(60, '\0'), nullptr, 0, 0},
      {"text", "{\"k\": 1}", nullptr, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    auto h = LoadImageToolkit::ReadHeader(c.data, &why);
    // A refused header comes back empty. BMP is refused like plain text, and a PNG cut at 20 bytes
    // ends before its height.
    ASSERT_EQ(h.has_value(), c.format != nullptr) << why;
    if (!h) continue;
    EXPECT_STREQ(h->format, c.format);
    EXPECT_EQ(h->width, c.w);
    EXPECT_EQ(h->height, c.h);
  }
  fs::remove_all(dir);
}

TEST_F(AssetsTest, PicturesAboveTheLimitAreRefusedBeforeDecoding) {
  start();
  const fs::path dir = root_ / "data";
  const std::string small = solid(dir / "small.png", 8, 4);
  // The limit per side is 4096, or the target's side where that is larger: 4500 is taken for a
  // target 5000 wide, and 4097 is refused for one of 1080.
  struct Case {
    const char* what;
    std::string data;
    float tw, th;
    const char* refusal;  // nullptr: taken
  } cases[] = {
      {"a header claiming 40000 x 40000", withSize(small, 40000, 40000), 1080, 1920,
       "a picture of 40000 x 40000 pixels, outside the 1 x 1 to 4096 x 4096 taken"},
      {"4097 pixels wide", solid(dir / "wide.png", 4097, 2), 1080, 1920, "4097 x 2 pixels"},
      {"4096 pixels wide", solid(dir / "edge.png", 4096, 2), 1080, 1920, nullptr},
      {"wider than 4096 but within its target", solid(dir / "target.png", 4500, 2), 5000, 2, nullptr},
      {"no pixels", withSize(small, 0, 4), 1080, 1920, "0 x 4 pixels"},
      {"a header that disagrees with its data", withSize(small, 16, 4), 1080, 1920, "not a picture we can read"},
      {"a directory", "", 1080, 1920, "is unreadable: a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier round leaves a file here and the last one needs a directory of the same name, so
    // the place is cleared each time.
    fs::remove_all(dir / "CustomBg");
    if (std::string(c.what) == "a directory") fs::create_directories(dir / "CustomBg");
    else writeFile(dir / "CustomBg", c.data);
    engine::Log::Capture log;
    auto sprite = LoadImageToolkit::LoadSprite((dir / "CustomBg").string(), c.tw, c.th);
    EXPECT_EQ(sprite.has_value(), c.refusal == nullptr);
    // Requiring the exact reason shows which check refused the picture: claiming 16 x 4 passes the
    // size limit and fails only when the 8 x 4 data is decoded.
    if (c.refusal) EXPECT_EQ(log.count(LogLevel::Warning, c.refusal), 1);
    else EXPECT_EQ(log.count(LogLevel::Warning), 0);
  }
}

TEST_F(AssetsTest, PicturesAreKeptAtTheSizeTheyAreShownAt) {
  start();
  const fs::path dir = root_ / "data";
  // Twice the target: left half red, right half blue, kept as 1080 x 1920 that still show at 2160 x 3840.
  const std::string big = pngBytes(dir / "big.png", 2160, 3840, [](int x, int) {
    return x < 1080 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 0, 255, 255};
  });
  writeFile(dir / "CustomBg", big);
  auto sprite = LoadImageToolkit::LoadSprite((dir / "CustomBg").string(), 1080, 1920);
  ASSERT_TRUE(sprite);
  ASSERT_EQ(sprite->pixels->width, 1080);
  ASSERT_EQ(sprite->pixels->height, 1920);
  // Half the pixels are kept in each direction, yet the sprite reports its full size, so layout
  // does not change with the scaling.
  EXPECT_EQ(sprite->nativeSize(), engine::Vec2(2160, 3840));
  const auto& px = sprite->pixels->rgba;
  EXPECT_EQ(px[0], 255);                   // top-left: red
  EXPECT_EQ(px[(1079) * 4 + 2], 255);      // top-right: blue
  // Last row, column 539, the last one of the left half. It is averaged from the source columns
  // 1078 and 1079, both red, so no blue may bleed in.
  EXPECT_EQ(px[(1919 * 1080 + 539) * 4], 255);

  // A JPEG decodes the same way: a photo of twice the card back's size.
  writeFile(dir / "CustomCardBack", pngBytes(dir / "back.jpg", 2160, 2940, [](int, int) {
    return std::array<uint8_t, 4>{200, 30, 30, 255};
  }, true));
  auto back = LoadImageToolkit::LoadSprite((dir / "CustomCardBack").string(), 1080, 1470);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels->width, 1080);
  EXPECT_EQ(back->pixels->height, 1470);
  // JPEG is lossy, so the colour may be off by a little; the alpha is exactly 255, as the format
  // has none.
  EXPECT_NEAR(back->pixels->rgba[0], 200, 4);
  EXPECT_EQ(back->pixels->rgba[3], 255);

  // Averaging weighs colour by alpha: white beside clear gives half-clear white, not grey.
  // Top row: white, clear; bottom row: clear, white.
  const std::string checker = pngBytes(dir / "checker.png", 2, 2, [](int x, int y) {
    return (x + y) % 2 == 0 ? std::array<uint8_t, 4>{255, 255, 255, 255} : std::array<uint8_t, 4>{0, 0, 0, 0};
  });
  std::string why;
  auto header = LoadImageToolkit::ReadHeader(checker, &why);
  ASSERT_TRUE(header);
  auto whole = LoadImageToolkit::Decode(checker, *header, {0, 0, 2, 2}, 1, 1, &why);
  ASSERT_TRUE(whole) << why;
  // The alpha is 2 * 255 / 4 = 127.5, rounded to 128. The clear pixels have no weight in the
  // colour, so it stays 255 where a plain average would give about 128.
  EXPECT_EQ(whole->rgba, (std::vector<uint8_t>{255, 255, 255, 128}));
  // Crop rectangles count from the bottom-left: the bottom-right pixel is white.
  auto corner = LoadImageToolkit::Decode(checker, *header, {1, 0, 1, 1}, 1, 1, &why);
  ASSERT_TRUE(corner) << why;
  EXPECT_EQ(corner->rgba, (std::vector<uint8_t>{255, 255, 255, 255}));
}

}  // namespace
