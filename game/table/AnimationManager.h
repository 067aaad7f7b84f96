#pragma once
// Placeholder: the table's animation service. Its timings stand in for the
// animations (the deal 1.2 s, a card's flight 0.2 s, a trick's collection
// 0.48 s); what happens when they end is kept: the landing judges a full trick
// and passes the turn, the collection's end asks for the round end. The
// bidding half (AnimationManagerBid.cpp) names a declarer and a trump.
#include <memory>

#include "framework/tool/CoroutineHandler.h"
#include "framework/tool/Singleton.h"
#include "game/core/GameTypes.h"
#include "game/core/IAnimationManager.h"

namespace Korvane::Quelt {

class CardInstance;

class AnimationManager : public KorvaneFrame::Tool::Singleton<AnimationManager>, public IAnimationManager {
 public:
  int nowFinishedAnimaCards = 0;
  bool isOnBid = false;

  void AnimationInit() override;
  void TryShowGameBeginAnimation() override;
  void GameBeginAnimation();
  void DropThisCardAnim(CardInstance* cardInstance, SeatNumber seatNumber);
  void AfterDropThisCard(CardInstance* cardInstance);
  void GetCardTrickAnimation() override;
  void SetNowFinishedAnimaCards(int count) override { nowFinishedAnimaCards = count; }

  // Bidding.
  void CallBidAnim();
  void SelectTrumpSuit();

 private:
  friend class KorvaneFrame::Tool::Singleton<AnimationManager>;
  AnimationManager() = default;
};

}  // namespace Korvane::Quelt
