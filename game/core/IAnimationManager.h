#pragma once
// What the game core asks of the table's animation service (deal, card play,
// trick collection and the bidding loop's routine).
#include <memory>

namespace KorvaneFrame::Tool::Extend {
class CoroutineHandler;
}

namespace Korvane::Quelt {

class PlayerInfo;

// The animation service's share of a decision snapshot: where the deal, the
// bidding and the trick's animations stood.
struct AnimationSnapshotState {
  int cardIndex = 0;
  int playerIndex = 0;
  bool isFirst = false;
  bool isEndGiveCards = false;
  bool isEndBid = false;
  int turnIndex = 0;
  int nowFinishedAnimaCards = 0;
  bool hasBeenPlaySBrokeEmotion = false;
  bool firstAchieveGoalBid = false;
};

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
  // A resumed round: the state above read and written back, the bidding
  // continued from it, the trump choice asked again, the trick's best card lit.
  virtual AnimationSnapshotState GetSnapshotState() { return {}; }
  virtual void SetSnapshotState(const AnimationSnapshotState& /*state*/) {}
  virtual void CallBidAnim(bool /*isCancel*/) {}
  virtual void SelectTrumpSuit() {}
  virtual void SetMaxCardBright(bool /*isCancel*/) {}
};

}  // namespace Korvane::Quelt
