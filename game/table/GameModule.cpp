#include "game/table/GameModule.h"

#include "game/core/CardInstance.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/PlayerController.h"
#include "game/table/AnimationManager.h"

namespace Korvane::Quelt {
namespace {
PlayerInfo* human() {
  auto& ps = PlayerController::GetInstance()->playerInfos;
  return ps.empty() ? nullptr : ps[0];
}
}  // namespace

void GameModule::SetRightCards() {
  auto* gc = GameController::GetInstance();
  PlayerInfo* p = human();
  if (!p) return;
  if (!gc->cardsInDropPool.empty())
    gc->RightCardSuit(p, gc->cardSuitThisTurn);
  else
    gc->RightCardSuit(p);
}

void GameModule::DropCardTip() {
  delayTipsTask = DelayManager::DelayCallBack(0.3f, [] {
    auto* gc = GameController::GetInstance();
    const int now = gc->nowMovePlayerIndex;
    if (!gc->IsPlayedByHuman(now)) return;
    // The human's own hand lies open to a declaring partner, who plays it.
    if (GameConstThisGame::gameMode == GameMode::Part && gc->trumpPlayerIndex == 2 && now == 0) return;
    PlayerInfo* mover = PlayerController::GetInstance()->playerInfos[now];
    if (!mover || mover->legalCards.empty()) return;
    CardInstance* card = mover->legalCards.front();
    if (now == 0)
      GameModule::GetInstance()->DropCard(card);
    else
      gc->AIPlayerMoveInterast(card);
  });
}

void GameModule::StopDropCardTip() { delayTipsTask.Stop(); }

void GameModule::DropCard(CardInstance* card) {
  PlayerInfo* player = human();
  if (!card || !player) return;
  auto* gc = GameController::GetInstance();
  SetTouchable("Player0HandCard#", false);
  StopDropCardTip();
  GameData::ShouldShowNewGameMode(true);
  player->dropCardThisTurn = card;
  GameConst::dropCardCountList[ToInt(card->cardSuit)] += 1;
  gc->cardsInDropPool.push_back(card);
  AnimationManager::GetInstance()->DropThisCardAnim(card, player->seatNumber);
  if (card->cardSuit == gc->trumpSuit()) {
    gc->trumpBroken = true;
    gc->hasDropTrump = true;
  }
  for (auto& slot : player->cardsInHand)
    if (slot == card) slot = nullptr;
  player->UpdateLeaveCardSuits(card);
  player->RemoveCardFromHand(card);
  player->hasBeenDropCard = true;
  if (gc->cardsInDropPool.size() == 1) gc->cardSuitThisTurn = gc->GetSuitOrderIndex(card->cardSuit);
  gc->nowMovePlayerIndex = (gc->nowMovePlayerIndex + 1) % gc->PlayerCount();
}

void GameModule::ToAiTurn() {
  if (auto* fsm = GameFSM::instance) {
    fsm->isAiTurn = true;
    fsm->isPlayerTurn = false;
  }
}

}  // namespace Korvane::Quelt
