#pragma once
// Placeholder: dealing and sorting the hands. Player i takes places i*L ..
// i*L+L-1 of the deal order, the three-player modes leave the next four as the
// kitty; hands are sorted by their place in the running suit order (the
// right-hand order) or suit by suit from the lowest card (left-hand). Card
// positions and the relay animations come with the hand layout.
#include "framework/tool/Singleton.h"
#include "game/core/ICardController.h"

namespace Korvane::Quelt {

class CardController : public KorvaneFrame::Tool::Singleton<CardController>, public ICardController {
 public:
  void GiveCardsEachPlayer() override;
  void GiveCardsOrderInHandLeft() override;
  void GiveCardsOrderInHandRight() override;
  // Renumbers all cards under the running suit order and sorts the hands again.
  void UpdateCardInHandListIndex();

  bool alreadyGiveCard = false;

 private:
  friend class KorvaneFrame::Tool::Singleton<CardController>;
  CardController() = default;
  void SortHands(bool leftHand);
};

}  // namespace Korvane::Quelt
