/*
 * Goes through the virtual steps, so an implementation that overrides them changes this deal too.
 */
#include "game/core/ICardController.h"

#include "game/core/GameConst.h"

namespace Korvane::Quelt {

void ICardController::DealHands() {
  GiveCardsEachPlayer();
  if (GameConst::isLeftHandModel)
    GiveCardsOrderInHandLeft();
  else
    GiveCardsOrderInHandRight();
}

}  // namespace Korvane::Quelt
