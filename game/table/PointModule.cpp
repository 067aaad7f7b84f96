#include "game/table/PointModule.h"

#include "framework/tool/DelayManager.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"

namespace Korvane::Quelt {

void PointModule::OpenModuleView() {
  if (auto* fsm = GameFSM::instance) fsm->hasBeenChooseBid = false;
  GameData::isPlayingLastGame(false);
  GameData::todayRoundCount(GameData::todayRoundCount() + 1);
  if (FinishGameManger::roundId >= GameConstThisGame::roundNum) {
    GameData::ShouldShowNewGameMode(false);
    GameController::GetInstance()->roundEnd(true);
  }
  DelayManager::DelayCallBack(1.5f, [] { PointModule::GetInstance()->CloseThisView(); });
}

void PointModule::CloseThisView() {
  if (auto* fsm = GameFSM::instance) {
    fsm->endTurn = false;
    fsm->isGame = true;
  }
}

}  // namespace Korvane::Quelt
