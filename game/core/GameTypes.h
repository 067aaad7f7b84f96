#pragma once
// The small vocabularies every part of the game shares: modes, suits, computer
// levels, seats and snapshot kinds. Values are stored in files and preferences,
// so the numbers never change.
#include <array>
#include <string>

namespace Korvane::Quelt {

enum class GameMode { Normal = 0, Spades = 1, Part = 2, Gommeli = 3, Fixed = 4 };
enum class CardSuit { Spade = 0, Heart = 1, Diamond = 2, Club = 3 };
enum class AiTpye { Junior = 0, Mediate = 1, Senior = 2 };
enum class SeatNumber { Zero = 0, One = 1, Two = 2, Three = 3 };
enum class CancelType { CallBid = 0, RewardSwapCard = 1, SelectTrump = 2, SwapCard = 3, DropCard = 4 };
// The one-shot tips; the member name is also the tip's language key.
enum class GuideTipType {
  FollowSampleSuit = 0,
  BiggerSampleSuit = 1,
  FollowTrumpSuit = 2,
  BiggerTrumpSuit = 3,
  DropBiggerCard = 4,
  ForeLeaveCards = 5,
  FirstSpadesMode = 6,
  SpadesScore = 7,
  SpadesSelectNil = 8,
  FixedModePoints = 9,
  FixedSwapHandCards = 10,
  PartOpenHandCards = 11,
  GameBtnGuide = 12,
  FirstNilBusted = 13
};

inline constexpr std::array<CardSuit, 4> kAllSuits{CardSuit::Spade, CardSuit::Heart, CardSuit::Diamond,
                                                   CardSuit::Club};

constexpr int ToInt(CardSuit s) { return static_cast<int>(s); }
constexpr bool IsSuitValue(int v) { return v >= 0 && v <= 3; }

// "s", "h", "d", "c": the letter that starts a card's name.
constexpr char SuitLetter(CardSuit s) {
  switch (s) {
    case CardSuit::Spade: return 's';
    case CardSuit::Heart: return 'h';
    case CardSuit::Diamond: return 'd';
    case CardSuit::Club: return 'c';
  }
  return 's';
}

// The names of the modes and levels as the game's texts and records write them.
constexpr const char* ModeName(GameMode m) {
  switch (m) {
    case GameMode::Normal: return "Normal";
    case GameMode::Spades: return "Spades";
    case GameMode::Part: return "Part";
    case GameMode::Gommeli: return "Gommeli";
    case GameMode::Fixed: return "Fixed";
  }
  return "?";
}

constexpr const char* LevelName(AiTpye t) {
  switch (t) {
    case AiTpye::Junior: return "Junior";
    case AiTpye::Mediate: return "Mediate";
    case AiTpye::Senior: return "Senior";
  }
  return "?";
}

// Gommeli and Fixed seat three players with sixteen cards each and a kitty of four.
constexpr bool IsThreePlayerMode(GameMode m) { return m == GameMode::Gommeli || m == GameMode::Fixed; }

// The tricks a player must take in Fixed: 8 for the round's first mover, then
// 5 and 3 for the next two player indexes.
constexpr int FixedTarget(int playerIndex, int firstMover) {
  constexpr int targets[3] = {8, 5, 3};
  return targets[((playerIndex - firstMover) % 3 + 3) % 3];
}

}  // namespace Korvane::Quelt
