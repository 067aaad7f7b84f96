#pragma once
// The lucky deal: a player who is new, or behind on the match totals, now and
// then gets a hand rich in high cards. How often grows with the deficit and
// with the streak of rounds after which he was not first.
#include <string>

#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class AILevelAndLuckyStrategy {
 public:
  static constexpr const char* LosingStreakCount_Key = "LosingStreakCount_Key";

  static void Init();
  static int LosingStreakCount() { return _losingStreakCount; }
  // Stores and writes the key, only when the value changes.
  static void LosingStreakCount(int value);

  static bool IsDealLuckyCard();
  // The threshold scaled by the games played: x0.75 below 25, x1.25 from 50.
  static float LevelUpdate(float threshold);
  static float Threshold(GameMode mode);

  static void Reset();

 private:
  static inline int _losingStreakCount = -1;
};

}  // namespace Korvane::Quelt
