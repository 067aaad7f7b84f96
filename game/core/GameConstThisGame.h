#pragma once
// The rules of the match being played, copied from the stored choices of
// GameConst whenever a new match begins.
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class GameConstThisGame {
 public:
  static inline GameMode gameMode = GameMode::Normal;
  static inline int roundNum = 5;
  static inline AiTpye aiTpye = AiTpye::Senior;

  // Copies mode, rounds and level from GameConst, then saves the settings file.
  static void SetRuleThisGame();
  static void Reset();
};

}  // namespace Korvane::Quelt
