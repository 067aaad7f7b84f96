/*
 * Applies one play to the trick, the seat and the round's counts, then works out what the play has
 * revealed about the seat.
 */
#include "game/core/CardPlay.h"

#include "game/core/CardInstance.h"
#include "game/core/GameConst.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerInfo.h"

namespace Korvane::Quelt {

CardPlay::PanelNews CardPlay::TakeFromHand(PlayerInfo& seat, CardInstance* card) {
  auto* gc = GameController::GetInstance();
  // Tested before the card is added, since an empty pool is what marks the lead.
  if (gc->cardsInDropPool.empty()) gc->cardSuitThisTurn = gc->GetSuitOrderIndex(card->cardSuit);
  gc->cardsInDropPool.push_back(card);
  seat.dropCardThisTurn = card;
  // The slot is nulled, not erased: FinishGameManger::IsLastTrickIn reads this vector's length as
  // the number of tricks.
  for (auto& slot : seat.cardsInHand)
    if (slot == card) slot = nullptr;
  seat.UpdateLeaveCardSuits(card);
  seat.RemoveCardFromHand(card);
  seat.hasBeenDropCard = true;
  GameConst::dropCardCountList[ToInt(card->cardSuit)] += 1;

  // The leader and a follower of suit show nothing; a ruff shows the led suit
  // is gone, a discard that trump is gone too.
  PanelNews news;
  const int position = GameController::PositionInSuitOrder(card->cardSuit);
  const CardSuit trump = gc->trumpSuit();
  const bool leads = seat.playerID == gc->firstMovePlayerIndex;
  // With hearts led and spades trump, a spade reports hearts only, a diamond hearts and spades.
  if (!leads && position != gc->cardSuitThisTurn) {
    news.absentSuits[0] = ToInt(gc->LedSuit());
    if (position != GameController::PositionInSuitOrder(trump)) news.absentSuits[1] = ToInt(trump);
  }
  news.lastCard = seat.handCardInfoDic.empty();

  if (card->cardSuit == trump) gc->hasDropTrump = true;
  GameLinks::gameRecorder().Play(seat, *card);
  return news;
}

}  // namespace Korvane::Quelt
