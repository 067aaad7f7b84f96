#pragma once
// What the game core asks of a seat's computer player. Every player, the human
// included, has one: it also plays the human's open hand for him in Part mode.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace KorvaneFrame::Tool::Extend {
class CoroutineHandler;
}

namespace Korvane::Quelt {

class CardInstance;
class PlayerCardSuit;
class PlayerInfo;

class ISimpleAI {
 public:
  virtual ~ISimpleAI() = default;
  virtual void SetPartner() {}
  // The card to play now and the position of its suit in the running suit
  // order; nothing is played.
  virtual std::pair<int, CardInstance*> DropCardAI() { return {0, nullptr}; }
  virtual void DropSelectCard(CardInstance* /*card*/) {}
  virtual void UpdateCardSuitInfo(int /*dropCardSuit*/, bool /*updateImageState*/) {}
  virtual PlayerCardSuit* myPlayerCardSuit() { return nullptr; }
  virtual std::shared_ptr<KorvaneFrame::Tool::Extend::CoroutineHandler> swapCardCor() { return nullptr; }
  // The hint for a card the human tapped that may not follow (the tapped hand's owner's).
  virtual void UnLegalTips() {}
  // The debug text of the seat's hand: written only under the debug switch,
  // which play never raises, so it does nothing.
  virtual void UpdateCardText() {}
  // The kitty exchange: a card in this player's swapCards leaves it and drops
  // back, any other joins it and lifts; the limit of four is the caller's.
  virtual void SelectToSwapCard(CardInstance* /*card*/) {}
  // The seat's answer at its bidding turn: bidNumber, trumpSuit, isPassBid of
  // its PlayerInfo and, when it bids, the holder of the highest bid.
  virtual void CallBid() {}
  // The first mover of a 3-5-8 round names his trump and estimate.
  virtual void CallBid_Fixed() {}
  // ---- The exchanges of the three-player modes.
  // The hand slots of the four cards this seat's rule buries for the kitty.
  virtual std::array<int, 4> GetAISwapCards() { return {-1, -1, -1, -1}; }
  // The computer declarer's kitty exchange; its end starts the play.
  virtual void SwapCards() {}
  // The kitty exchange's animation at this seat: removeCards are the buried
  // cards, and the kitty cards already stand in their slots.
  virtual engine::Routine SwapCardsAnimIE(std::vector<CardInstance*> /*removeCards*/) { return {}; }
  // A 3-5-8 winner's exchanges with one loser; AnimationManager.isOnBid is
  // lowered when they are done.
  virtual void WinnerSwapToPlayer(PlayerInfo* /*beSwapedPlayer*/) {}
};

}  // namespace Korvane::Quelt
