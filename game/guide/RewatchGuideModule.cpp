/*
 * Asks a yes-or-no question and takes one answer per opening, with answered_ shared by both
 * buttons. No just hides the window, and the back key counts as No; Yes arms the guide again and
 * then closes the settings window.
 */
#include "game/guide/RewatchGuideModule.h"

#include "engine/ui/ComponentRegistry.h"
#include "framework/ui/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

void RewatchGuideModule::Register() {
  RegisterType<RewatchGuideModule>("RewatchGuideModule");
  engine::ComponentRegistry::addMethod("RewatchGuideModule", "OnYesBtnClick", &RewatchGuideModule::OnYesBtnClick);
  engine::ComponentRegistry::addMethod("RewatchGuideModule", "OnNOBtnClick", &RewatchGuideModule::OnNOBtnClick);
}

void RewatchGuideModule::OpenModuleView() {
  answered_ = false;
  GuideWindow::PlayOpenView();
  UIModuleBase::OpenModuleView();
}

void RewatchGuideModule::OnNOBtnClick() {
  if (answered_) return;
  answered_ = true;
  GuideWindow::PlayOpenView();
  GuideWindow::Hide(this);
}

void RewatchGuideModule::CloseThisView() { OnNOBtnClick(); }

void RewatchGuideModule::OnYesBtnClick() {
  GameModule* table = gameModule();
  // While the table does not allow a mode change, Yes does nothing and answered_ stays false, so
  // the window remains open and either button can still be used.
  if (answered_ || !table || !table->isCanChangeMode) return;
  answered_ = true;
  GuideWindow::Hide(this);
  GuideManager::ReStartPlayGuide();
  // Its close restarts the match as the guided game, now that the guide is armed again.
  if (auto* settings = KorvaneFrame::UI::UIManager::GetInstance()->FindModule("SettingModule"))
    settings->CloseThisView();
}

}  // namespace Korvane::Quelt
