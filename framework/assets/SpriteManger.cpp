/*
 * Keeps the sprite dictionaries in static optionals and answers lookups by name from them. Init
 * fills the theme, suit and language dictionaries and the user pictures, while a card-face set is
 * read when the setting first asks for it. The getters for table sprites end in Find, which throws
 * when the dictionary or the name is absent. The card style comes through callbacks, so a changed
 * setting takes effect at the next lookup; a language change needs InitLanguageSprite, because
 * that dictionary holds one language's table at a time.
 */
#include "framework/assets/SpriteManger.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/core/StaticResets.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/LoadImageToolkit.h"
#include "framework/assets/SpriteDataTable.h"
#include "framework/localization/LanguageService.h"

namespace Korvane::Quelt {
namespace {
struct Providers {
  std::function<int()> cardFace;
  std::function<int()> cardBack;
};
// A function-local static is built on the first call, so the callbacks can be set or read whatever
// order static objects are initialised in.
Providers& providers() {
  static Providers p;
  return p;
}
int cardFaceIndex() { return providers().cardFace ? providers().cardFace() : 0; }
int cardBackIndex() { return providers().cardBack ? providers().cardBack() : 0; }

constexpr const char* kSuitNames[4] = {"Spade", "Heart", "Diamond", "Club"};
}  // namespace

std::optional<SpriteManger::SpriteDic> SpriteManger::normalCardFaceDic;
std::optional<SpriteManger::SpriteDic> SpriteManger::christmasCardFaceDic;
std::optional<SpriteManger::SpriteDic> SpriteManger::themeSpriteDic;
std::optional<SpriteManger::SpriteDic> SpriteManger::suitSpriteDic;
std::optional<SpriteManger::SpriteDic> SpriteManger::languageSpriteDic;
std::optional<SpriteRecord> SpriteManger::customCardBack;
std::optional<SpriteRecord> SpriteManger::customBg;

// Returns the dictionaries and user pictures to the unloaded state; the card style callbacks stay
// registered.
static engine::StaticReset gResetSprites([] {
  SpriteManger::normalCardFaceDic.reset();
  SpriteManger::christmasCardFaceDic.reset();
  SpriteManger::themeSpriteDic.reset();
  SpriteManger::suitSpriteDic.reset();
  SpriteManger::languageSpriteDic.reset();
  SpriteManger::customCardBack.reset();
  SpriteManger::customBg.reset();
});

void SpriteManger::SetCardStyleProvider(std::function<int()> cardFace, std::function<int()> cardBack) {
  providers().cardFace = std::move(cardFace);
  providers().cardBack = std::move(cardBack);
}

SpriteManger::SpriteDic SpriteManger::ReadSprite(const std::string& name) {
  auto table = AssetManager::GetInstance()->GetAssetByPath<SpriteDataTable>("SpriteTable/" + name);
  if (!table) {
    engine::Log::error("sprite table SpriteTable/" + name + " not found");
    return {};
  }
  // The result can be ignored: a repeated name leaves nameSpriteDir empty, and that empty
  // dictionary is what the caller gets.
  table->Init();
  return table->nameSpriteDir;
}

std::string SpriteManger::LanguageTableName() {
  auto* language = LanguageService::Instance();
  return std::to_string(language->CurrentLanguage()) + "_" + language->GetLanguageName();
}

void SpriteManger::Init() {
  themeSpriteDic = ReadSprite("MultiThemeSprite");
  suitSpriteDic = ReadSprite("MultiSuitSprite");
  languageSpriteDic = ReadSprite(LanguageTableName());
  InitCardFaceTable();
  ReadCustomSprite();
}

// Index 1 picks the Christmas set and every other value the normal one. A set already held is not
// read again, and an empty dictionary from a failed read counts as held too.
void SpriteManger::InitCardFaceTable() {
  if (cardFaceIndex() == 1) {
    if (!christmasCardFaceDic) christmasCardFaceDic = ReadSprite("CardTexture_Christmas");
  } else if (!normalCardFaceDic) {
    normalCardFaceDic = ReadSprite("CardTexture_Normal");
  }
}

void SpriteManger::InitLanguageSprite() { languageSpriteDic = ReadSprite(LanguageTableName()); }

void SpriteManger::ReadCustomSprite() {
  const auto& dir = engine::Engine::current().dataDir();
  if (dir.empty()) return;
  // With an error code, exists reports a failed check as false instead of throwing, so an
  // unreadable path is skipped like an absent picture.
  std::error_code ec;
  if (auto bg = dir / "CustomBg"; std::filesystem::exists(bg, ec))
    customBg = LoadImageToolkit::LoadSprite(bg.string(), kCustomBgWidth, kCustomBgHeight);
  if (auto back = dir / "CustomCardBack"; std::filesystem::exists(back, ec))
    customCardBack = LoadImageToolkit::LoadSprite(back.string(), kCustomCardBackWidth, kCustomCardBackHeight);
}

// The reference points into the dictionary itself, so it is valid only until that dictionary is
// assigned again or reset.
const SpriteRecord& SpriteManger::Find(const std::optional<SpriteDic>& dic, const char* table, const std::string& name) {
  if (!dic) throw engine::LookupError(std::string("sprite table ") + table + " is not loaded (looking for '" + name + "')");
  auto it = dic->find(name);
  if (it == dic->end()) throw engine::LookupError(std::string("sprite '") + name + "' is not in " + table);
  return it->second;
}

const SpriteRecord& SpriteManger::GetThemeSprite(const std::string& spriteName) {
  return Find(themeSpriteDic, "MultiThemeSprite", spriteName);
}

const SpriteRecord& SpriteManger::GetAllSuitLogo() { return Find(suitSpriteDic, "MultiSuitSprite", "Logo"); }

const SpriteRecord& SpriteManger::GetSuitSprite(const std::string& spriteName, int suit, bool isLocalizition) {
  if (suit < 0 || suit > 3)
    throw engine::LookupError("suit sprite '" + spriteName + "' asked for suit " + std::to_string(suit));
  // Suit 1 with the name "Big" gives "Big_Heart", and "Big_Heart_1" when localised under language
  // 1.
  std::string key = spriteName + "_" + kSuitNames[suit];
  if (isLocalizition) key += "_" + std::to_string(LanguageService::Instance()->CurrentLanguage());
  return Find(suitSpriteDic, "MultiSuitSprite", key);
}

// The key takes the language id of the moment, so after a language change InitLanguageSprite must
// run first; otherwise the new id is looked up in the old language's table.
const SpriteRecord& SpriteManger::GetLanguageSprite(const std::string& spriteName) {
  return Find(languageSpriteDic, "the language sprite table",
              spriteName + "_" + std::to_string(LanguageService::Instance()->CurrentLanguage()));
}

const SpriteRecord& SpriteManger::GetCardFaceSprite(const std::string& spriteName) {
  InitCardFaceTable();
  if (cardFaceIndex() == 1) return Find(christmasCardFaceDic, "CardTexture_Christmas", spriteName);
  return Find(normalCardFaceDic, "CardTexture_Normal", spriteName);
}

// Card backs live in the theme table, so Init must have run; index 1 is the only one that gives
// the Christmas back.
const SpriteRecord& SpriteManger::GetCardBackSprite() {
  return GetThemeSprite(cardBackIndex() == 1 ? "Back_Christmas" : "Back_Normal");
}

const SpriteRecord* SpriteManger::GetCustomBgSprite() { return customBg ? &*customBg : nullptr; }
const SpriteRecord* SpriteManger::GetCustomCardBackSprite() { return customCardBack ? &*customCardBack : nullptr; }
void SpriteManger::SetCustomBg(std::optional<SpriteRecord> sprite) { customBg = std::move(sprite); }
void SpriteManger::SetCustomCardBack(std::optional<SpriteRecord> sprite) { customCardBack = std::move(sprite); }

}  // namespace Korvane::Quelt
