/*
 * Serves the game core as its FrameworkLink while creating the module objects directly, without
 * UIManager. Install registers the singletons under their interfaces; after that, LoadModule
 * builds the lobby object or opens the score view, and CloseModule destroys the lobby again.
 */
#include "app/ModuleStandIn.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ai/SimpleAI.h"
#include "game/core/GameLinks.h"
#include "game/core/LobbyModule.h"
#include "game/guide/GuideManager.h"
#include "game/profile/PlayerAchievement.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"
#include "game/table/CardPosManager.h"
#include "game/table/GameModule.h"
#include "game/table/PointModule.h"

namespace quelt {
using namespace Korvane::Quelt;

void ModuleStandIn::LoadModule(const std::string& moduleName, Canvas) {
  if (moduleName == "LobbyModule") {
    // A lobby that still exists is kept, so a repeated request does not create a second one.
    if (lobby_.get()) return;
    auto& eng = engine::Engine::current();
    engine::Object* obj = eng.createObject("LobbyModule");
    obj->addComponent<LobbyModule>();
    lobby_ = obj->weak();
    return;
  }
  if (moduleName == "PointModule") {
    PointModule::GetInstance()->OpenModuleView();
    return;
  }
  // Names without a branch above end here, GameModule among them, and each is logged once.
  if (noted_.insert(moduleName).second) engine::Log::info("module " + moduleName + " has no screen yet");
}

void ModuleStandIn::CloseModule(const std::string& moduleName) {
  // Closing does nothing when the lobby has not been loaded or is already gone.
  if (moduleName == "LobbyModule")
    if (engine::Object* obj = lobby_.get()) engine::Engine::current().destroy(obj);
}

void ModuleStandIn::Install() {
  // The casts select the interface each object is registered under.
  GameLinks::Set(static_cast<FrameworkLink*>(GetInstance()));
  GameLinks::Set(static_cast<IGameModule*>(GameModule::GetInstance()));
  GameLinks::Set(static_cast<IAnimationManager*>(AnimationManager::GetInstance()));
  GameLinks::Set(static_cast<ICardController*>(CardController::GetInstance()));
  GameLinks::Set(static_cast<ICardPosManager*>(CardPosManager::GetInstance()));
  GameLinks::Set(static_cast<IPointModule*>(PointModule::GetInstance()));
  GameLinks::Set(static_cast<IGuideManager*>(GuideManager::GetInstance()));
  GameLinks::Set(static_cast<IPlayerAchievement*>(PlayerAchievement::GetInstance()));
  GameLinks::SetSimpleAIFactory(&SimpleAI::Create);
}

}  // namespace quelt
