#pragma once
// What the game core and the table ask of the per-mode statistics (the
// profile layer): the totals the lucky deal, the ads and the round analytics
// read, the running mode's record the round end counts in, and the saves the
// score sheet triggers. Without one registered there are no statistics.
#include <deque>

#include "engine/core/StoredCount.h"
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

// One mode's record. The game names its fields by the mode's letter and these
// base names (nGamePlay, sRoundWon, pBidNum...). BidNum is counted in Normal,
// Part and Gommeli only.
struct AchievementBlock {
  std::deque<char16_t> LastFiveGames;  // 'W' or 'L', oldest first, at most five
  int GamePlay = 0;
  int GameWon = 0;
  int RoundPlay = 0;
  int RoundWon = 0;
  int BidNum = 0;
  int HighestRoundScore = 0;
  float AverageRoundScore = 0.f;
  int CurrentWinningStreak = 0;
  int LongestWinningStreak = 0;
  int GetAllTricks = 0;

  static constexpr bool CountsBids(GameMode m) { return m != GameMode::Spades && m != GameMode::Fixed; }
  // No lifetime of play comes near a hundred million rounds: the files' reader
  // takes counts up to this bound, and counting stops there. Within it the five
  // modes' counts and their sums stay inside an int.
  static constexpr int kCountLimit = 100'000'000;
  static constexpr int Counted(int count) { return engine::StoredCount::Add(count, 1, 0, kCountLimit); }
  bool operator==(const AchievementBlock&) const = default;
};

class IPlayerAchievement {
 public:
  virtual ~IPlayerAchievement() = default;
  virtual int GetAllRoundWon() const { return 0; }
  virtual int GetAllGameCount() const { return 0; }
  virtual int GetAllRoundCount() const { return 0; }
  // The record of a mode; nothing without statistics.
  virtual AchievementBlock* Block(GameMode /*mode*/) { return nullptr; }
  // On the running match's mode.
  virtual void UpdateShurouts() {}
  virtual void UpdateGameEndData() {}
  virtual void SaveAchievement() {}
  // The five files, at start-up.
  virtual void LoadData() {}
};

}  // namespace Korvane::Quelt
