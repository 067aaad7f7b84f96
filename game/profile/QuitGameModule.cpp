/*
 * Keeps the table's looking-other flag in step with the quit question. Opening raises the flag
 * only if it was down and notes that in coveredTable_; No and the back key both close through
 * CloseModuleViewAnime, which lowers it only if this dialog raised it.
 */
#include "game/profile/QuitGameModule.h"

#include "engine/core/Engine.h"
#include "engine/ui/ComponentRegistry.h"
#include "framework/sound/SoundManager.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

void QuitGameModule::OpenModuleView() {
  UIModuleBase::OpenModuleView();
  GameModule* table = GameModule::Find(table_);
  coveredTable_ = table && !table->isLookingOther();
  if (coveredTable_) table->isLookingOther(true);
}

void QuitGameModule::CloseThisView() { CloseModuleViewAnime(); }

void QuitGameModule::CloseModuleViewAnime() {
  if (coveredTable_)
    if (GameModule* table = GameModule::Find(table_)) table->isLookingOther(false);
  // Cleared so that a second close can't lower a flag that another dialog has raised in the
  // meantime.
  coveredTable_ = false;
  UIModuleBase::CloseModuleViewAnime();
}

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
