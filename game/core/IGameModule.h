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
  // ---- Widgets of the table by their names (those ending in "#"); a missing
  // one gives no object and a zero position.
  virtual engine::Object* FindWidgetObject(const std::string& /*widget*/) { return nullptr; }
  virtual engine::Vec3 WidgetWorldPosition(const std::string& /*widget*/) { return {}; }
  // Whether the widget's canvas group takes touches.
  virtual void SetTouchable(const std::string& /*widget*/, bool /*on*/) {}
  virtual void SetWidgetAlpha(const std::string& /*widget*/, float /*alpha*/) {}

  // ---- The round's start (GameFSM's table set-up) and a resumed round's layout.
  // The mode button works (interactable) or not; showAnime changes nothing.
  virtual void SetGameModeBtnState(bool /*interactable*/, bool /*showAnime*/) {}
  // The computer seats' suit panels shown or hidden by the suit-hint setting.
  virtual void SetCardSuitBg() {}
  // The seats' avatars, at a match's start.
  virtual void SetAiHeadToken() {}
  // The mode's seat and score panels shown as the match-start intro leaves them.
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

  // ---- Along the round.
  // The seats' trick counters against their bids (or targets).
  virtual void SetShowBidBoard(bool /*showAnime*/, bool /*roundEnd*/) {}
  // Raised at the human's turn, lowered at a computer's; the table shows no hint button, so nothing changes.
  virtual void SetHIntBtnState(bool /*on*/) {}

  // ---- The human's turn and his card: SetRightCards works out his legal
  // suits; DropCardTip starts the idle hint and StopDropCardTip ends it;
  // BackCardLightEndTurn greys his hand (with a player, the open partner hand
  // he plays in Part); DropCard plays his card; ClearUnLegalCards forgets the
  // turn's illegal cards at the trick's end.
  virtual void SetRightCards() {}
  virtual void DropCardTip() {}
  virtual void StopDropCardTip() {}
  virtual void BackCardLightEndTurn() {}
  virtual void BackCardLightEndTurn(PlayerInfo* /*player*/) {}
  virtual void DropCard(CardInstance* /*card*/) {}
  virtual void ClearUnLegalCards() {}

  // ---- The table's part of the resets before each deal (GameInit's small
  // and big inits): the bid badges home and hidden, no suggested card, the
  // caption's round number, the buttons the guided game hides, the trump logo
  // (the running trump's when isCancel), and at a match's start the seats'
  // colours and the scores.
  virtual void SetShowBidBoardInit() {}
  virtual void ClearSuggestCard() {}
  virtual void SetGoalText() {}
  virtual void UpdateBtnState() {}
  virtual void ResetGameLogo(bool /*isCancel*/) {}
  virtual void SetTieColor() {}
  virtual void SetScoreText() {}

  // ---- Scoring.
  // A new game was started: the next scoring numbers its round 0. Reading clears the flag.
  virtual bool TakeRoundIdNeedReturnZero() { return false; }
  // The points a Spades nil bidder without a trick earns, flying from his seat onto his score.
  virtual void ShowNilSuccessText(int /*playerID*/, int /*point*/) {}
};

}  // namespace Korvane::Quelt
