#include "game/core/GameInit.h"

#include "game/core/CancelManager.h"
#include "game/core/CardList.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/RoundInfoList.h"

namespace Korvane::Quelt {

void GameInit::GameSmallInit() {
  GameLinks::animationManager().AnimationInit();
  CardList::CardSizeInit();
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p) p->PlayerInfoSmallInit();
  GameController::GetInstance()->GameControllerSmallInit();
  CancelManager::GetInstance()->Clear();
}

void GameInit::GameBigInit() {
  RoundInfoList::GetInstance()->RoundInfoInit();
  FinishGameManger::roundId = 0;
  GameSmallInit();
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p) p->PlayerInfoBigInit();
}

}  // namespace Korvane::Quelt
