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
};

}  // namespace Korvane::Quelt
