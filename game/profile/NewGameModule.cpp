/*
 * Answers the question whether to drop the running match: yes builds a restart plan from the
 * choices held on the table and runs it, no uncovers the table and closes the dialog. Both
 * handlers look the table up anew through a weak reference. Without a table yes does nothing at
 * all, while no still closes.
 */
#include "game/profile/NewGameModule.h"

#include "engine/core/Object.h"
#include "engine/ui/ComponentRegistry.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "game/profile/RuleGameModeModule.h"
#include "game/table/GameModule.h"
#include "game/table/RestartSequence.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::UIManager;

namespace {
void PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}
}  // namespace

GameModule* NewGameModule::Table() { return GameModule::Find(_gameModule); }

void NewGameModule::OnYesBtnClick() {
  GameModule* table = Table();
  if (!table) return;
  RestartSequence::Plan plan = RuleGameModeModule::NewGamePlan(*table, roundsArr);
  plan.afterInterstitial = [] { PlaySound(SoundType::OpenView); };
  // The callback holds only a weak reference, so if the module has been destroyed by the time the
  // plan calls back, the close is skipped rather than run on a dead object.
  engine::WeakRef<NewGameModule> self = weakAs(this);
  plan.afterStop = [self] {
    if (NewGameModule* m = self.get()) m->CloseModuleViewAnime();
  };
  RestartSequence::Run(plan);
}

void NewGameModule::OnNOBtnClick() {
  PlaySound(SoundType::OpenView);
  if (GameModule* table = Table()) table->SetCovered(false);
  CloseModuleViewAnime();
}

void NewGameModule::CloseThisView() { OnNOBtnClick(); }

void NewGameModule::CloseOtherModule() { RestartSequence::CloseOtherModule(); }

void NewGameModule::RegisterType() {
  UIModuleBase::RegisterType<NewGameModule>("NewGameModule");
  engine::ComponentRegistry::addMethod("NewGameModule", "OnYesBtnClick", &NewGameModule::OnYesBtnClick);
  engine::ComponentRegistry::addMethod("NewGameModule", "OnNOBtnClick", &NewGameModule::OnNOBtnClick);
}

}  // namespace Korvane::Quelt
