#include "game/table/AnimationManager.h"

#include "framework/tool/DelayManager.h"
#include "game/core/CardInstance.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerCardSuit.h"
#include "game/core/PlayerController.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

void AnimationManager::AnimationInit() { nowFinishedAnimaCards = 0; }

void AnimationManager::TryShowGameBeginAnimation() {
  GameBeginAnimation();
  GameController::GetInstance()->SetRoundEndState();
}

void AnimationManager::GameBeginAnimation() {
  DelayManager::DelayCallBack(1.2f, [] { AnimationManager::GetInstance()->CallBidAnim(); });
}

void AnimationManager::DropThisCardAnim(CardInstance* cardInstance, SeatNumber) {
  DelayManager::DelayCallBack(0.2f, [cardInstance] { AnimationManager::GetInstance()->AfterDropThisCard(cardInstance); });
}

// The winner is named when the trick's last card lands; the collection starts
// later, from the trick end.
void AnimationManager::AfterDropThisCard(CardInstance* card) {
  auto* gc = GameController::GetInstance();
  auto& ps = PlayerController::GetInstance()->playerInfos;
  nowFinishedAnimaCards += 1;
  if (static_cast<int>(gc->cardsInDropPool.size()) == gc->PlayerCount()) {
    if (PlayerInfo* winner = gc->JudgeCardTrick()) {
      if (GameConstThisGame::gameMode == GameMode::Part) {
        PlayerInfo* leader = ps[gc->firstMovePlayerIndex];
        const bool isWin = winner == leader || winner->playerID == (leader->playerID + 2) % 4;
        leader->UpdateNoLoseCardSuits(isWin, gc->cardsInDropPool.front());
      }
      gc->firstMovePlayerIndex = winner->playerID;
    }
  }
  if (card->cardSuit == gc->trumpSuit()) gc->trumpBroken = true;
  if (card->owner && card->owner->playerID != 0) {
    if (ISimpleAI* ai = card->owner->mySimpleAI())
      if (PlayerCardSuit* panel = ai->myPlayerCardSuit()) panel->UpdateCardSuitState();
  } else {
    GameModule::GetInstance()->ToAiTurn();
  }
  gc->isAIOverDrop = true;
}

void AnimationManager::GetCardTrickAnimation() {
  auto* gc = GameController::GetInstance();
  if (static_cast<int>(gc->cardsInDropPool.size()) != gc->PlayerCount()) return;
  std::vector<CardInstance*> collected = gc->cardsInDropPool;
  gc->cardsInDropPool.clear();
  DelayManager::DelayCallBack(0.48f, [collected] {
    for (CardInstance* c : collected)
      if (c->view) c->view->ReturnToDeck();
    if (auto* finish = FinishGameManger::Instance()) finish->CheckRoundEnd();
  });
}

}  // namespace Korvane::Quelt
