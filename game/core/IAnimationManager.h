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
// bidding and the trick's animations stood. The service holds it as its own
// state and the snapshot copies it whole, in two parts by phase.

// The deal and the bidding: kept by the snapshots of the bidding phases only
// (a card-play snapshot leaves them as they stand).
struct AnimationBidState {
  // The player whose bidding turn it is; after the bidding, the declarer.
  int playerIndex = 0;
  // Kept with the round's decision snapshots.
  int cardIndex = 0;
  bool isFirst = false;
  bool isEndGiveCards = false;
  // The end rule of Normal, Part or Gommeli holds (the per-hand reset lowers it).
  bool isEndBid = false;
  // Turns taken in this round's bidding (the per-hand reset zeroes it).
  int turnIndex = 0;
};

// The trick: kept by every snapshot.
struct AnimationTrickState {
  // Cards of the current trick whose flight has ended.
  int nowFinishedAnimaCards = 0;
  bool hasBeenPlaySBrokeEmotion = false;
  // The first player to reach his bid has not been greeted yet this hand.
  bool firstAchieveGoalBid = false;
};

struct AnimationSnapshotState : AnimationBidState, AnimationTrickState {};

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
