/*
 * Rebuilds, from the players' hands, the card list and the highest card of each suit, as plain
 * pointers that show the hands only as of the last UpdateTopCardDic call.
 */
#include "game/core/GameCardInfo.h"

#include "engine/core/StaticResets.h"
#include "game/core/CardInstance.h"
#include "game/core/PlayerController.h"
#include "game/core/SortHelper.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { GameCardInfo::Revert(); });
}

void GameCardInfo::UpdateTopCardDic() {
  Revert();
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
    if (!p) continue;
    for (CardInstance* c : p->cardsInHand) {
      if (!c) continue;
      leaveCardDic[c->cardSuit].push_back(c);
      CardInstance** top = topCardDic.find(c->cardSuit);
      // A suit that no hand holds gets no entry in either map, so a lookup must allow for none.
      if (!top) topCardDic.add(c->cardSuit, c);
      else if (c->number > (*top)->number) *top = c;
    }
  }
  for (auto& [suit, list] : leaveCardDic)
    SortHelper::StableSort(list, [](const CardInstance* a, const CardInstance* b) { return a->number < b->number; });
}

void GameCardInfo::Revert() {
  leaveCardDic.clear();
  topCardDic.clear();
}

}  // namespace Korvane::Quelt
