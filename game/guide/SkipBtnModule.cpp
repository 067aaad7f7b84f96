/*
 * A tap on the floating button only opens the skip question; that dialog takes the answer and does
 * the skipping.
 */
#include "game/guide/SkipBtnModule.h"

#include "engine/ui/ComponentRegistry.h"
#include "framework/ui/UIManager.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

void SkipBtnModule::Register() {
  RegisterType<SkipBtnModule>("SkipBtnModule");
  engine::ComponentRegistry::addMethod("SkipBtnModule", "ClickSkipGuideBtn", &SkipBtnModule::ClickSkipGuideBtn);
}

void SkipBtnModule::ClickSkipGuideBtn() {
  GameModule* table = gameModule();
  // Without a table, or while its mode actions are locked, the tap is dropped.
  if (!table || !table->isCanChangeMode) return;
  KorvaneFrame::UI::UIManager::GetInstance()->LoadModule("SkipGuideModule", KorvaneFrame::UI::CanvasType::OtherCanvas);
}

}  // namespace Korvane::Quelt
