/*
 * Copies the stored mode, rounds and level into the match's own fields and then has GameConst
 * write the settings file; Reset changes these fields alone.
 */
#include "game/core/GameConstThisGame.h"

#include "engine/core/StaticResets.h"
#include "game/core/GameConst.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { GameConstThisGame::Reset(); });
}

void GameConstThisGame::SetRuleThisGame() {
  gameMode = GameConst::gameMode;
  roundNum = GameConst::roundNum;
  aiTpye = GameConst::aiType;
  GameConst::SaveGameSetting();
}

void GameConstThisGame::Reset() {
  gameMode = GameMode::Normal;
  roundNum = 5;
  aiTpye = AiTpye::Senior;
}

}  // namespace Korvane::Quelt
