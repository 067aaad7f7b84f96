#include "game/table/CardController.h"

#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
#include "game/core/GameConst.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/core/SortHelper.h"

namespace Korvane::Quelt {

void CardController::GiveCardsEachPlayer() {
  auto& ps = PlayerController::GetInstance()->playerInfos;
  int place = 0;
  for (PlayerInfo* p : ps) {
    for (size_t k = 0; k < p->cardsInHand.size(); ++k) {
      CardInstance* c = CardList::newCardList[place++];
      p->cardsInHand[k] = c;
      c->owner = p;
      c->indexInHand = static_cast<int>(k);
    }
  }
  for (; place < 52; ++place) CardList::newCardList[place]->owner = nullptr;  // the kitty
  for (PlayerInfo* p : ps) p->InitHandCardInfo();
  alreadyGiveCard = true;
}

void CardController::SortHands(bool leftHand) {
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
    std::vector<CardInstance*> held;
    for (CardInstance* c : p->cardsInHand)
      if (c) held.push_back(c);
    if (held.size() != p->cardsInHand.size()) continue;  // only full hands
    if (leftHand) {
      SortHelper::StableSort(held, [](const CardInstance* a, const CardInstance* b) {
        const int sa = GameController::PositionInSuitOrder(a->cardSuit), sb = GameController::PositionInSuitOrder(b->cardSuit);
        return sa != sb ? sa < sb : a->number < b->number;
      });
    } else {
      SortHelper::StableSort(
          held, [](const CardInstance* a, const CardInstance* b) { return a->indexInCardsList < b->indexInCardsList; });
    }
    for (size_t k = 0; k < held.size(); ++k) {
      p->cardsInHand[k] = held[k];
      held[k]->indexInHand = static_cast<int>(k);
    }
    p->InitHandCardInfo();
  }
}

void CardController::GiveCardsOrderInHandLeft() { SortHands(true); }
void CardController::GiveCardsOrderInHandRight() { SortHands(false); }

void CardController::UpdateCardInHandListIndex() {
  for (CardInstance* c : CardList::InitialCardList)
    if (c) c->indexInCardsList = 13 * GameController::PositionInSuitOrder(c->cardSuit) + (14 - c->number);
  SortHands(GameConst::isLeftHandModel);
}

}  // namespace Korvane::Quelt
