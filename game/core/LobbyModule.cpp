#include "game/core/LobbyModule.h"

#include "engine/core/Engine.h"
#include "framework/tool/DelayManager.h"
#include "game/core/GameConst.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameStrategyManager.h"

namespace Korvane::Quelt {

void LobbyModule::onCreate() { engine().input().setMultiTouchEnabled(false); }

void LobbyModule::GameInit() {
  auto& prefs = engine::Engine::current().prefs();
  GameData::todayRoundCount(prefs.getInt(GameData::todayRoundCountKey, 0));
  GameData::ShouldShowNewGameMode(prefs.getInt(GameData::shouldNewGameModuleDialogKey, 0) == 1);
  if (auto* strategy = GameStrategyManager::Instance()) strategy->InitAllStrategy();
  GameConst::LoadSetting();
}

void LobbyModule::onFirstFrame() {
  GameInit();
  DelayManager::DelayCallBack(0.5f, [self = weakAs(this)] {
    if (auto* lobby = self.get()) lobby->StartGame();
  }, {object()});
}

void LobbyModule::StartGame() {
  if (GameFSM::instance) GameFSM::instance->isGame = true;
}

}  // namespace Korvane::Quelt
