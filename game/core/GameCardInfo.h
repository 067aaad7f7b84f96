#pragma once
// Every card still in a player's hand, by suit, with the highest of each suit.
// The computer players rebuild it before each card they choose and read it as
// exact knowledge of all hands. The kitty and the played cards are not in it.
#include <vector>

#include "game/core/SuitMap.h"

namespace Korvane::Quelt {

class CardInstance;

class GameCardInfo {
 public:
  static inline SuitMap<std::vector<CardInstance*>> leaveCardDic;  // each list ascending by number
  static inline SuitMap<CardInstance*> topCardDic;

  static void UpdateTopCardDic();
  static void Revert();
};

}  // namespace Korvane::Quelt
