#include "game/core/FinishGameManger.h"

#include "engine/core/StaticResets.h"
#include "framework/tool/DelayManager.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { FinishGameManger::roundId = 0; });
}

void FinishGameManger::ShowPointModule() {
  roundId += 1;
  GameLinks::framework().LoadModule("PointModule", FrameworkLink::Canvas::UICanvas);
}

bool FinishGameManger::IsLastTrickIn() {
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  const int handSize = (!ps.empty() && ps[0]) ? static_cast<int>(ps[0]->cardsInHand.size()) : 13;
  return GameController::GetInstance()->turnsCount >= handSize;
}

void FinishGameManger::CheckRoundEnd() {
  if (!IsLastTrickIn()) return;
  if (auto* fsm = GameFSM::instance) fsm->isGame = false;
  DelayManager::DelayCallBack(1.f, [] {
    if (auto* fsm = GameFSM::instance) fsm->endTurn = true;
  });
}

}  // namespace Korvane::Quelt
