#pragma once
// What the game core reads of the statistics (the lucky deal's experience,
// the interstitial strategy's round count).
namespace Korvane::Quelt {

class IPlayerAchievement {
 public:
  virtual ~IPlayerAchievement() = default;
  virtual int GetAllRoundWon() const { return 0; }
  virtual int GetAllGameCount() const { return 0; }
  // Rounds completed over all modes and runs.
  virtual int GetAllRoundCount() const { return 0; }
};

}  // namespace Korvane::Quelt
