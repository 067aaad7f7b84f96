/*
 * Picks an order by trump; Spade has no case of its own and shares the default with values outside
 * the enum.
 */
#include "game/core/GameDefine.h"

namespace Korvane::Quelt {

SuitOrder GameDefine::GetDefaultSuitOrder(CardSuit trumpSuit) {
  switch (trumpSuit) {
    case CardSuit::Heart: return heatTrumpDefaultSuitOrder;
    case CardSuit::Diamond: return diamondTrumpDefaultSuitOrder;
    case CardSuit::Club: return clubTrumpDefaultSuitOrder;
    default: return spadeTrumpDefaultSuitOrder;
  }
}

}  // namespace Korvane::Quelt
