#pragma once
// The player's stored choices (mode, rounds and computer level of the next
// game, quick game, sound, left-hand layout, theme, card face and back, suit
// hints), kept in "GameSetting.xml" in the private data directory, and the
// per-round suit bookkeeping of the table. The running match's rules are in
// GameConstThisGame, so a dialog's change waits for the next match.
#include <array>
#include <cstddef>
#include <filesystem>

#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class GameConst {
 public:
  // Cards of each suit played this round, indexed by CardSuit.
  static inline std::array<int, 4> dropCardCountList{};
  // Per player (row) and CardSuit (column): the player may still hold the suit.
  static inline std::array<std::array<bool, 4>, 4> playerCardStateList{};

  static inline GameMode gameMode = GameMode::Normal;
  static inline int roundNum = 5;
  // The longest match a stored settings file may ask for. The dialogs offer 1
  // to 11 rounds; the round history of 99 still fits its file limit with room
  // to spare (a round's record takes up to about 600 bytes of 64 KB).
  static constexpr int kMaxRoundNum = 99;
  static inline AiTpye aiType = AiTpye::Junior;
  static inline int gameThemeIndex = 0;
  static inline int cardFaceIndex = 0;
  static inline int cardBackIndex = 0;
  static inline bool soundsOpen = true;
  static inline bool showSuit = false;
  static inline bool quickGame = false;
  static inline bool isLeftHandModel = false;

  static void LoadSetting();
  static void LoadGameSetting();
  static void SaveGameSetting();
  // Time scale 2 in quick game, else 1; listener volume 1 with sound, else 0.
  static void GameConfigSetting();
  static void InitCardSuitInfo();

  // Ten short elements fill a few hundred bytes; anything far larger is damage.
  static constexpr std::size_t kFileLimit = 64 * 1024;

  // The settings file; empty when the engine keeps no data directory.
  static std::filesystem::path SettingPath();
  // The defaults, as the static constructor sets them.
  static void Reset();
};

}  // namespace Korvane::Quelt
