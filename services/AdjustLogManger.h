#pragma once
// The win counter behind the attribution milestones: a round the human side
// won (by the statistics' goal test, RoundManager::IsGoalAchieved) adds one to
// the count stored under "LevelCompleteCount_KEY_en", over all runs; reaching
// 10, 20, 50, 120, 250 or 500 sends that milestone's event token (from the
// account resource) to the attribution service, once per passage. The game reaches it through the link
// GameLinks::adjustLogManger(); main thread only.
#include <array>

#include "game/core/IAdjustLogManger.h"

namespace Korvane::Quelt {

class AdjustLogManger : public IAdjustLogManger {
 public:
  static constexpr const char* winCount_Key = "LevelCompleteCount_KEY_en";
  static constexpr std::array<int, 6> kMilestones = {10, 20, 50, 120, 250, 500};

  static AdjustLogManger& Link();

  static int WinCount() { return _winCount; }
  // Stores the key every time.
  static void WinCount(int value);

  void InitCount() override;
  void LogWinCount() override;
  // The win test of the round just played; when it holds, the count has grown by one.
  static bool TryUpdateWinCount();

  static void Reset() { _winCount = 0; }

 private:
  static inline int _winCount = 0;
};

}  // namespace Korvane::Quelt
