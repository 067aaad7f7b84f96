#pragma once
// What the game core asks of the table screen (the module "GameModule"). The
// table registers itself in GameLinks; without it every call does nothing.
#include <string>

#include "engine/core/Transform.h"

namespace engine {
class Object;
}

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class IGameModule {
 public:
  virtual ~IGameModule() = default;
  // Widgets by their "#" names; nothing when the table is not there.
  virtual engine::Object* FindWidgetObject(const std::string& /*widget*/) { return nullptr; }
  virtual engine::Vec3 WidgetWorldPosition(const std::string& /*widget*/) { return {}; }
  // Whether the widget's canvas group takes touches.
  virtual void SetTouchable(const std::string& /*widget*/, bool /*on*/) {}
  virtual void SetWidgetAlpha(const std::string& /*widget*/, float /*alpha*/) {}

  virtual void SetGameModeBtnState(bool /*show*/, bool /*interactable*/) {}
  virtual void SetCardSuitBg() {}
  virtual void SetAiHeadToken() {}
  virtual void PlayLastGameInit() {}
  // A resumed round laid out from its restored state, without animation: the
  // computer hands face down (the partner's face up where it lies open), the
  // trick on its spots, the human's hand on its arc, the bid bubbles of the
  // players who have bid (all, or the computer players only), the kitty row.
  virtual void RestoreClosedHands(bool /*openPartnerHand*/) {}
  virtual void RestoreCurrentTrick() {}
  virtual void RestoreHumanHand() {}
  virtual void RestoreBidBubbles(bool /*allPlayers*/) {}
  virtual void RestoreKitty() {}
  virtual void SetShowBidBoard(bool /*showAnime*/, bool /*roundEnd*/) {}
  virtual void SetHIntBtnState(bool /*on*/) {}
  // The human's turn: legal suits, idle hint, greying, the card played.
  virtual void SetRightCards() {}
  virtual void DropCardTip() {}
  virtual void StopDropCardTip() {}
  virtual void BackCardLightEndTurn() {}
  virtual void BackCardLightEndTurn(PlayerInfo* /*player*/) {}
  virtual void DropCard(CardInstance* /*card*/) {}
  virtual void ClearUnLegalCards() {}
  // The table's share of the resets before a deal.
  virtual void SetShowBidBoardInit() {}
  virtual void ClearSuggestCard() {}
  virtual void SetGoalText() {}
  virtual void UpdateBtnState() {}
  virtual void ResetGameLogo(bool /*isCancel*/) {}
  virtual void SetTieColor() {}
  virtual void SetScoreText() {}
  // A new game was started: the next scoring numbers its round 0. Reading clears the flag.
  virtual bool TakeRoundIdNeedReturnZero() { return false; }
  // The points a Spades nil bidder without a trick earns, flying from his seat onto his score.
  virtual void ShowNilSuccessText(int /*playerID*/, int /*point*/) {}
};

}  // namespace Korvane::Quelt
