/*
 * Each opening clears answered_ and the first accepted answer sets it again, so both buttons and
 * the back key act once per opening. No only fades the dialog out. Yes hands a plan to the shared
 * restart, whose callbacks do the guide's share of the work. fadeGeneration_ ties each fade to the
 * opening it began in, so a late end of a fade cannot hide a newer opening.
 */
#include "game/guide/SkipGuideModule.h"

#include "engine/core/Object.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameTypes.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideMask.h"
#include "game/guide/TipPlayGuideModule.h"
#include "game/table/GameModule.h"
#include "game/table/RestartSequence.h"

namespace Korvane::Quelt {

void SkipGuideModule::Register() {
  RegisterType<SkipGuideModule>("SkipGuideModule");
  engine::ComponentRegistry::addMethod("SkipGuideModule", "OnYesBtnClick", &SkipGuideModule::OnYesBtnClick);
  engine::ComponentRegistry::addMethod("SkipGuideModule", "OnNOBtnClick", &SkipGuideModule::OnNOBtnClick);
}

void SkipGuideModule::onCreate() {
  UIModuleBase::onCreate();
  if (engine::Object* mask = object()->find("bgMask")) bgMask = mask->getComponent<engine::Image>();
}

void SkipGuideModule::OpenModuleView() {
  answered_ = false;
  // A fade of the last answer still running must not switch this opening off.
  ++fadeGeneration_;
  // The count must go up before this kill, which runs the old fade's callback: a fade begun at 1
  // finds 2 here and leaves the dialog on.
  if (maskFade_) maskFade_->kill();
  GuideWindow::PlayOpenView();
  if (bgMask) bgMask->setColor({0.f, 0.f, 0.f, kMaskAlpha});
  UIModuleBase::OpenModuleView();
}

void SkipGuideModule::FadeOut(float seconds) {
  GuideWindow::Hide(this);
  // With no dim there is no tween whose end could switch the dialog off, so it goes off at once.
  if (!bgMask) {
    object()->setActive(false);
    return;
  }
  engine::WeakRef<SkipGuideModule> self = weakAs(this);
  const int generation = fadeGeneration_;
  // Also when killed (a deal kills every running tween): the dialog never stays on, half faded.
  maskFade_ = engine::UiTweens::fade(bgMask, 0.f, seconds)->setUpdate(true)->onKill([self, generation] {
    if (SkipGuideModule* m = self.get(); m && m->fadeGeneration_ == generation) m->object()->setActive(false);
  });
}

void SkipGuideModule::OnNOBtnClick() {
  if (answered_) return;
  answered_ = true;
  GuideWindow::PlayOpenView();
  FadeOut(kNoFadeTime);
}

void SkipGuideModule::CloseThisView() { OnNOBtnClick(); }

void SkipGuideModule::CloseGuideWindows() {
  auto* ui = KorvaneFrame::UI::UIManager::GetInstance();
  for (const char* name : kClosedModules) ui->CloseModuleWithoutAnime(name);
  // The flag is lowered here directly, whatever the tip window's close does; left raised, it would
  // keep later tips from opening.
  TipPlayGuideModule::tipGuideShowing = false;
  if (GuideMask::Instance) GuideMask::Instance->CloseGuideMask();
}

void SkipGuideModule::OnYesBtnClick() {
  GameModule* table = gameModule();
  // A Yes refused here leaves answered_ false, so the player can press again or still choose No.
  if (answered_ || !table || !table->isCanChangeMode) return;
  answered_ = true;

  RestartSequence::Plan plan;
  plan.gameMode = static_cast<int>(GameMode::Normal);
  plan.aiType = static_cast<int>(AiTpye::Junior);
  plan.closeInRoundDialogs = false;
  // Both callbacks hold a plain this, so the module has to outlive the restart sequence.
  plan.afterInterstitial = [this] {
    GuideWindow::Hide(this);
    GuideWindow::PlayOpenView();
    GuideManager::ClosePlayGuide(false);
  };
  plan.beforeStop = [this] {
    GuideManager::RestoreTimeScale();
    FadeOut(kYesFadeTime);
    CloseGuideWindows();
  };
  RestartSequence::Run(plan);
}

}  // namespace Korvane::Quelt
