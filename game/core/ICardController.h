#pragma once
// What the game core asks of the hand dealing and sorting service.
#include <array>

namespace Korvane::Quelt {

class CardInstance;

class ICardController {
 public:
  virtual ~ICardController() = default;
  virtual void GiveCardsEachPlayer() {}
  virtual void GiveCardsOrderInHandLeft() {}
  virtual void GiveCardsOrderInHandRight() {}
  // The deal without its animation: every player's cards in the deck order
  // (CardList.newCardList), each hand then sorted for the settings' left- or
  // right-hand layout. The round's deal, the arena and the tests deal through it.
  void DealHands();
  // For a resumed round: the kitty, the deck renumbered for the restored suit
  // order, the human's hand face up, and the deal marked as done.
  virtual std::array<CardInstance*, 4> LeaveCards() { return {}; }
  virtual void SetLeaveCards(const std::array<CardInstance*, 4>& /*cards*/) {}
  virtual void ReSetInitCards() {}
  virtual void ShowReallyCardFaceOnHand() {}
  virtual void SetAlreadyGiveCard(bool /*given*/) {}
};

}  // namespace Korvane::Quelt
