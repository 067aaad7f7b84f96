#include "game/profile/QuitGameModule.h"

#include "engine/core/Engine.h"
#include "engine/ui/ComponentRegistry.h"
#include "framework/sound/SoundManager.h"

namespace Korvane::Quelt {

void QuitGameModule::CloseThisView() { CloseModuleViewAnime(); }

void QuitGameModule::OnYesBtnClick() { engine().requestQuit(); }

void QuitGameModule::OnNOBtnClick() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::OpenView);
  CloseModuleViewAnime();
}

void QuitGameModule::RegisterType() {
  UIModuleBase::RegisterType<QuitGameModule>("QuitGameModule");
  engine::ComponentRegistry::addMethod("QuitGameModule", "OnYesBtnClick", &QuitGameModule::OnYesBtnClick);
  engine::ComponentRegistry::addMethod("QuitGameModule", "OnNOBtnClick", &QuitGameModule::OnNOBtnClick);
}

}  // namespace Korvane::Quelt
