#include "game/core/PlayerInfo.h"

#include <string>

#include "game/core/CardInstance.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/SortHelper.h"

namespace Korvane::Quelt {

IGameModule* PlayerInfo::gameModule() const { return &GameLinks::gameModule(); }

// Player 2 of the three-player modes sits on the right: its hand area and bid
// bubble are those of seat 3.
void PlayerInfo::ResetPlayerInfo() {
  const bool three = IsThreePlayerMode(GameConstThisGame::gameMode);
  cardsInHand.assign(three ? 16 : 13, nullptr);
  const int widgetIndex = (three && playerID == 2) ? 3 : playerID;
  handCardsArea = GameLinks::gameModule().FindWidgetObject("Player" + std::to_string(widgetIndex) + "HandCard#");
  SetTransform();
}

void PlayerInfo::SetTransform() {
  const bool three = IsThreePlayerMode(GameConstThisGame::gameMode);
  const int widgetIndex = (three && playerID == 2) ? 3 : playerID;
  tokenPos = GameLinks::gameModule().WidgetWorldPosition("PlayerCallBid" + std::to_string(widgetIndex) + "#");
}

void PlayerInfo::PlayerInfoSmallInit() {
  legalCardSuits = {true, true, true, true};
  leaveCardSuits = {true, true, true, true};
  noLoseCardSuits = {true, true, true, true};
  dropCardThisTurn = nullptr;
  getCardTrick = 0;
  bidNumber = 0;
  trumpSuit = CardSuit::Spade;
  isPassBid = false;
  hasBeenDropCard = false;
  hasBeenCallBid = false;
  isBlindNil = false;
}

void PlayerInfo::PlayerInfoBigInit() { PlayerInfoSmallInit(); }

// Groups stand in order of first appearance, then move into the result by
// ascending size (the first remaining group of each size), and each group is
// sorted by number; so ties in size keep the order first met.
CardInfoDic PlayerInfo::GroupBySuit(const std::vector<CardInstance*>& cards) {
  CardInfoDic groups;
  std::array<int, 4> counts{};
  for (CardInstance* c : cards) {
    if (!c) continue;
    groups[c->cardSuit].push_back(c);
    ++counts[ToInt(c->cardSuit)];
  }
  SortHelper::StableSort(counts, [](int a, int b) { return a < b; });
  CardInfoDic result;
  for (int count : counts) {
    for (auto it = groups.begin(); it != groups.end(); ++it) {
      if (static_cast<int>(it->second.size()) == count) {
        result.add(it->first, std::move(it->second));
        groups.erase(it->first);
        break;
      }
    }
  }
  for (auto& [suit, list] : result)
    SortHelper::StableSort(list, [](const CardInstance* a, const CardInstance* b) { return a->number < b->number; });
  return result;
}

void PlayerInfo::InitHandCardInfo() { handCardInfoDic = GetCardInfoDic(); }
CardInfoDic PlayerInfo::GetCardInfoDic() const { return GroupBySuit(cardsInHand); }
CardInfoDic PlayerInfo::GetLegalCardInfoDic() const { return GroupBySuit(legalCards); }

void PlayerInfo::RemoveCardFromHand(CardInstance* removedCard) {
  if (!removedCard) return;
  auto* list = handCardInfoDic.find(removedCard->cardSuit);
  if (!list) return;
  std::erase(*list, removedCard);
  if (list->empty()) handCardInfoDic.erase(removedCard->cardSuit);
}

// A player who does not follow has shown he holds none of the led suit, and
// unless he trumped (which he must when he can), none of the trump either.
void PlayerInfo::UpdateLeaveCardSuits(CardInstance* dropCard) {
  if (!dropCard) return;
  auto* gc = GameController::GetInstance();
  if (playerID == gc->firstMovePlayerIndex) return;
  const CardSuit led = gc->LedSuit();
  if (dropCard->cardSuit == led) return;
  const CardSuit trump = gc->trumpSuit();
  leaveCardSuits[ToInt(led)] = false;
  if (dropCard->cardSuit != trump) leaveCardSuits[ToInt(trump)] = false;
}

void PlayerInfo::UpdateNoLoseCardSuits(bool isWin, CardInstance* card) {
  if (card) noLoseCardSuits[ToInt(card->cardSuit)] = isWin;
}

void PlayerInfo::SetLegalCardSuit(int cardSuitIndex) {
  auto* gc = GameController::GetInstance();
  if (gc->cardsInDropPool.empty())
    gc->RightCardSuit(this);
  else
    gc->RightCardSuit(this, cardSuitIndex);
  SetLegalCardsList();
}

// Legal suits give the candidates; when only one suit is open and the trick
// has begun, a card that beats the best one must be played if there is one.
void PlayerInfo::SetLegalCardsList() {
  auto* gc = GameController::GetInstance();
  legalCards.clear();
  int open = 0;
  for (bool b : legalCardSuits) open += b ? 1 : 0;
  for (CardInstance* c : cardsInHand) {
    if (!c) continue;
    const int pos = GameController::PositionInSuitOrder(c->cardSuit);
    if (legalCardSuits[pos]) legalCards.push_back(c);
  }
  if (open != 1 || gc->cardsInDropPool.empty() || !gc->maxCardNow) return;
  const int best = gc->GetCardValue(gc->maxCardNow);
  std::vector<CardInstance*> beating;
  for (CardInstance* c : legalCards)
    if (gc->GetCardValue(c) > best) beating.push_back(c);
  if (!beating.empty()) legalCards = std::move(beating);
}

bool PlayerInfo::HasSuitInHand(CardSuit suit) const {
  for (CardInstance* c : cardsInHand)
    if (c && c->cardSuit == suit) return true;
  return false;
}

int PlayerInfo::CardCountInHand() const {
  int n = 0;
  for (CardInstance* c : cardsInHand) n += c ? 1 : 0;
  return n;
}

}  // namespace Korvane::Quelt
