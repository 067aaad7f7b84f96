#pragma once
// The four suit orders of the game, each led by its trump. Suits alternate
// between the black and the red pair so that a sorted hand reads well.
#include <array>

#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

using SuitOrder = std::array<CardSuit, 4>;

class GameDefine {
 public:
  static constexpr SuitOrder spadeTrumpDefaultSuitOrder{CardSuit::Spade, CardSuit::Heart, CardSuit::Club,
                                                        CardSuit::Diamond};
  static constexpr SuitOrder heatTrumpDefaultSuitOrder{CardSuit::Heart, CardSuit::Spade, CardSuit::Diamond,
                                                       CardSuit::Club};
  static constexpr SuitOrder diamondTrumpDefaultSuitOrder{CardSuit::Diamond, CardSuit::Club, CardSuit::Heart,
                                                          CardSuit::Spade};
  static constexpr SuitOrder clubTrumpDefaultSuitOrder{CardSuit::Club, CardSuit::Diamond, CardSuit::Spade,
                                                       CardSuit::Heart};

  // A copy, so a caller may change it without touching the constants; any
  // value outside the four suits gives the spade order.
  static SuitOrder GetDefaultSuitOrder(CardSuit trumpSuit);
};

}  // namespace Korvane::Quelt
