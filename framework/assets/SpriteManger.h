#pragma once
// The sprite tables of the game: table themes and card backs, suit pictures,
// the pictures with words of the current language, and the two card-face sets;
// plus the two optional user pictures. Lookups of a name a table lacks throw
// engine::LookupError: there are no placeholder sprites.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/assets/SpriteRecord.h"

namespace Korvane::Quelt {

class SpriteManger {
 public:
  using SpriteDic = std::unordered_map<std::string, SpriteRecord>;

  // The card face and back settings belong to the game's settings; the game
  // names them at start-up (both read 0 until then).
  static void SetCardStyleProvider(std::function<int()> cardFaceIndex, std::function<int()> cardBackIndex);

  // Start-up: theme, suit and language tables, the card faces of the current
  // setting, then the user pictures from the private files directory.
  static void Init();
  // The dictionary of "SpriteTable/<name>"; empty (with an error) when the table
  // is missing or not well formed.
  static SpriteDic ReadSprite(const std::string& name);
  static void InitCardFaceTable();
  static void InitLanguageSprite();
  // "0_en" or "1_tu": the language id and its language name.
  static std::string LanguageTableName();

  static const SpriteRecord& GetThemeSprite(const std::string& spriteName);
  static const SpriteRecord& GetAllSuitLogo();
  // name + "_" + suit name ("Spade", "Heart", "Diamond", "Club" for CardSuit
  // 0 to 3), and + "_" + language id when localised.
  static const SpriteRecord& GetSuitSprite(const std::string& spriteName, int suit, bool isLocalizition);
  static const SpriteRecord& GetLanguageSprite(const std::string& spriteName);
  static const SpriteRecord& GetCardFaceSprite(const std::string& spriteName);
  static const SpriteRecord& GetCardBackSprite();

  static const SpriteRecord* GetCustomBgSprite();
  static const SpriteRecord* GetCustomCardBackSprite();
  static void SetCustomBg(std::optional<SpriteRecord> sprite);
  static void SetCustomCardBack(std::optional<SpriteRecord> sprite);

  static constexpr float kCustomBgWidth = 1080, kCustomBgHeight = 1920;
  static constexpr float kCustomCardBackWidth = 1080, kCustomCardBackHeight = 1470;

  // Null (absent) until loaded.
  static std::optional<SpriteDic> normalCardFaceDic;
  static std::optional<SpriteDic> christmasCardFaceDic;
  static std::optional<SpriteDic> themeSpriteDic;
  static std::optional<SpriteDic> suitSpriteDic;
  static std::optional<SpriteDic> languageSpriteDic;
  static std::optional<SpriteRecord> customCardBack;
  static std::optional<SpriteRecord> customBg;

 private:
  static void ReadCustomSprite();
  static const SpriteRecord& Find(const std::optional<SpriteDic>& dic, const char* table, const std::string& name);
};

}  // namespace Korvane::Quelt
