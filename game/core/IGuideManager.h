#pragma once
// What the rest of the game asks of the guided first game and its one-shot
// tips (the guide layer). Without one registered there is no guided game and
// no tip ever shows.
#include <string>

#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class IGuideManager {
 public:
  virtual ~IGuideManager() = default;
  // The guided game is pending or running, and its step (1 to 10 while it runs).
  virtual bool shouldShowPlayGuide() const { return false; }
  virtual int playGuideStepIndex() const { return 0; }
  // Once in the start-up sequence.
  virtual void InitGuideState(bool /*isNewUser*/) {}

  // The entrance window at the first deal of a guided game.
  virtual bool IsGuideEntrance() const { return false; }
  virtual void ShowPlayerGuide_Entrance() {}
  // Step windows; each does nothing unless the guided game stands at its step.
  virtual void ShowPlayGuide_FirstBid() {}
  virtual void ShowPlayGuide_SelectTrump() {}
  virtual void ShowPlayGuide_FirstScore() {}
  virtual void ShowPlayGuide_FirstDrop() {}
  virtual void ShowPlayGuide_FollowSuit() {}
  virtual void ShowPlayGuide_FirstWinner() {}
  virtual bool IsFirstTrumpGuide() const { return false; }
  virtual void ShowPlayGuide_FirstTrump() {}
  virtual bool IsTrumpBrokenGuide() const { return false; }
  virtual void ShowPlayGuide_TrumpBroken() {}
  virtual bool IsTutorialCompleteGuide() const { return false; }
  // Ends the guided game (closeTip: the one-shot tips too).
  virtual void ClosePlayGuide(bool /*closeTip*/) {}
  // Starts the guided game again from its second step, every tip available.
  virtual void ReStartPlayGuide() {}

  // One-shot tips: due when tips are on, no tip window is open and this tip
  // was never shown.
  virtual bool ShouldShowThisTipGuide(GuideTipType /*tipType*/) const { return false; }
  virtual void ShowPlayGuide_Tip(GuideTipType /*tipType*/, const std::string& /*extraInfo*/) {}
  // The spotlight over the table cards of the three-player modes.
  virtual void ShowPlayGuide_SpecialTip_ForeCards(GuideTipType /*tipType*/) {}
  // Closes the long-tip window if it is open.
  virtual void CloseShowGuideTip() {}
  // Moves the guided game to a step (the score sheet's step past the last one).
  virtual void SetPlayGuideStepIndex(int /*step*/) {}
};

}  // namespace Korvane::Quelt
