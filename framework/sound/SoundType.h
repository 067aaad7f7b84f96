#pragma once
// The indexes of the game's sound table. The clip of each member is the file
// "Sound/<member name>.wav" among the generated resources.
#include <array>
#include <string_view>

namespace Korvane::Quelt {

enum class SoundType : int {
  CommonBtnClick = 0,
  OpenView = 1,
  GameComplete = 2,
  SpadesBroken = 3,
  GiveCard = 4,
  Bid = 5,
  SwitchBtn = 6,
  DropCard = 7,
  GetCardTrick = 8,
  LevelUp = 9,
  GetExp = 10,
  Tips = 11,
  BidOVer = 12,
  GameWin = 13,
  GameLose = 14,
  RankUp = 15,
  RankDown = 16,
  ViewCard = 17,
  BagPenalty = 18,
  LevelUp_New = 19,
  TextFly = 20,
};

inline constexpr int SoundTypeCount = 21;

inline constexpr std::array<std::string_view, SoundTypeCount> SoundTypeNames = {
    "CommonBtnClick", "OpenView",     "GameComplete", "SpadesBroken", "GiveCard",   "Bid",         "SwitchBtn",
    "DropCard",       "GetCardTrick", "LevelUp",      "GetExp",       "Tips",       "BidOVer",     "GameWin",
    "GameLose",       "RankUp",       "RankDown",     "ViewCard",     "BagPenalty", "LevelUp_New", "TextFly",
};

// The member name, or "" for a value outside the enumeration.
constexpr std::string_view SoundTypeName(SoundType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < SoundTypeCount ? SoundTypeNames[static_cast<size_t>(i)] : std::string_view();
}

}  // namespace Korvane::Quelt
