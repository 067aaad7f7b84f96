#pragma once
// What the game core asks of the guided first game.
namespace Korvane::Quelt {

class IGuideManager {
 public:
  virtual ~IGuideManager() = default;
  // The guided game is pending or running.
  virtual bool shouldShowPlayGuide() const { return false; }
  virtual void ShowPlayGuide_FirstScore() {}
  virtual void ShowPlayGuide_FirstDrop() {}
  virtual void ShowPlayGuide_FollowSuit() {}
  // The guided game is at its first-trump step, and that step's window.
  virtual bool IsFirstTrumpGuide() const { return false; }
  virtual void ShowPlayGuide_FirstTrump() {}
  // The guided game is at its trump-broken step, and that step's window.
  virtual bool IsTrumpBrokenGuide() const { return false; }
  virtual void ShowPlayGuide_TrumpBroken() {}
};

}  // namespace Korvane::Quelt
