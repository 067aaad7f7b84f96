#pragma once
// Placeholder: the table's animation service. Its timings stand in for the
// animations (the deal 1.2 s, a card's flight 0.2 s, a trick's collection
// 0.48 s); what happens when they end is kept: the landing judges a full trick
// and passes the turn, the collection's end asks for the round end. Cards are
// put in their places at once: the hands and the kitty at the deal and after
// the trump choice, a played card on its seat's spot. The bidding half
// (AnimationManagerBid.cpp) names a declarer and a trump.
#include <memory>
#include <vector>

#include "engine/core/Transform.h"

#include "framework/tool/CoroutineHandler.h"
#include "framework/tool/Singleton.h"
#include "game/core/GameTypes.h"
#include "game/core/IAnimationManager.h"

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class AnimationManager : public KorvaneFrame::Tool::Singleton<AnimationManager>, public IAnimationManager {
 public:
  int nowFinishedAnimaCards = 0;
  bool isOnBid = false;
  // The rest positions of the four bid badges, recorded by the table screen.
  std::vector<engine::Vec3> bidPosList;

  void AnimationInit() override;
  void TryShowGameBeginAnimation() override;
  // The panels hidden, the side seats placed and the counters emptied before a hand.
  void BeforeNewGameAnime();
  // The human's hand (or the open top hand) with the legal cards lit and spread wider.
  void IncreaseDisLegalCards() override;
  void IncreaseDisLegalCards(PlayerInfo* player) override;
  void GameBeginAnimation();
  void DropThisCardAnim(CardInstance* cardInstance, SeatNumber seatNumber);
  void AfterDropThisCard(CardInstance* cardInstance);
  void GetCardTrickAnimation() override;
  // Every hand, and one hand, laid out on its slots (after the trump choice).
  void ReTideCardsSortInHand();
  void TideCardsInHand(PlayerInfo* player);
  void PutOutLeaveCards();
  void SetNowFinishedAnimaCards(int count) override { nowFinishedAnimaCards = count; }

  // Bidding.
  void CallBidAnim();
  void SelectTrumpSuit();

 private:
  friend class KorvaneFrame::Tool::Singleton<AnimationManager>;
  AnimationManager() = default;
};

}  // namespace Korvane::Quelt
