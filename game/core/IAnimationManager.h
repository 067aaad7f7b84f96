#pragma once
// What the game core asks of the table's animation service (deal, card play,
// trick collection and the bidding loop's routine).
#include <memory>

namespace KorvaneFrame::Tool::Extend {
class CoroutineHandler;
}

namespace Korvane::Quelt {

class PlayerInfo;

class IAnimationManager {
 public:
  using Routine = std::shared_ptr<KorvaneFrame::Tool::Extend::CoroutineHandler>;
  virtual ~IAnimationManager() = default;
  virtual void AnimationInit() {}
  virtual void TryShowGameBeginAnimation() {}
  virtual void IncreaseDisLegalCards() {}
  virtual void IncreaseDisLegalCards(PlayerInfo* /*player*/) {}
  virtual void GetCardTrickAnimation() {}
  virtual void SetNowFinishedAnimaCards(int /*count*/) {}
  // The bidding loop and the table's opening routine, for the restart clean-up.
  virtual Routine CallBidCoroutine() { return nullptr; }
  virtual Routine GameInitAnimCor() { return nullptr; }
  // The players' bubbles at the end of a round, by the mode's rule (the round-end check calls it).
  virtual void EndTurnEmotion() {}
};

}  // namespace Korvane::Quelt
