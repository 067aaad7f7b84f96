/*
 * Walks through two spotlight steps in one window. StepIndex picks the text, the target button and
 * the arrow's side, and SetUpStep rebuilds all of it for the opening and for each advance. Going
 * past the last step, or closing early, runs CloseThisView, which takes the mask down and starts
 * the game once per opening.
 */
#include "game/guide/PlayGuide_GameBtn.h"

#include "engine/core/Object.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageService.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/CanvasSize.h"
#include "game/core/GameController.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideMask.h"
#include "game/table/AnimationManager.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

void PlayGuide_GameBtn::Register() {
  RegisterType<PlayGuide_GameBtn>("PlayGuide_GameBtn");
  engine::ComponentRegistry::addMethod("PlayGuide_GameBtn", "NextStepGuide", &PlayGuide_GameBtn::NextStepGuide);
}

void PlayGuide_GameBtn::onCreate() {
  UIModuleBase::onCreate();
  if (engine::Object* text = object()->findDeep("ContentText")) ContentText = text->getComponent<engine::Text>();
}

void PlayGuide_GameBtn::OpenModuleView() {
  closed_ = false;
  UIModuleBase::OpenModuleView();
  fingerWidget = FindWidget("FingerImage#");
  ringWidget = FindWidget("RingImage#");
  arrowWiget = FindWidget("Arrow#");
  // A window opened again starts from the first step, wherever it was closed before.
  StepIndex = 1;
  SetUpStep();
}

void PlayGuide_GameBtn::SetUpStep() {
  GuideWindow::EnableImages({fingerWidget, ringWidget, arrowWiget}, false);
  // If the button is pressed within the 0.5 s delay, the earlier step's callback is still pending;
  // left alone, it would show the pointers early in the new step.
  pointerTask_.Stop();
  pointer.Kill();
  if (arrowAnimSeq) arrowAnimSeq->kill();

  const bool modeStep = StepIndex == 1;
  const float w = CanvasSize::Width;
  // x is measured from the middle of the canvas: at a width of 1000 the arrow stands at -420 for
  // the first step and at 420 for the second.
  if (auto* arrow = arrowWiget->rectTransform())
    arrow->setAnchoredPosition({modeStep ? kArrowInset - w / 2.f : w / 2.f - kArrowInset, kArrowY});
  if (ContentText)
    ContentText->setText(LanguageService::Instance()->GetStringByKey(
        modeStep ? "Guide_Button_GameMode" : "Guide_Button_Settings", "Not Found"));
  GameModule* table = gameModule();
  // Without a table or a mask the step still shows its text and arrow, and the button still leads
  // on.
  if (table && GuideMask::Instance)
    GuideMask::Instance->CreateCircleMaskoffset(table->FindWidget(modeStep ? "GameMode#" : "SettingBtn#")->object(),
                                                kMaskOffset, nullptr);
  object()->setAsLastSibling();
  pointerTask_ = DelayManager::DelayCallBack(kPointerDelay, [this] {
    GuideWindow::EnableImages({fingerWidget, ringWidget, arrowWiget}, true);
    pointer.Start(fingerWidget->object(), ringWidget->object(), true, true);
    arrowAnimSeq = GuideWindow::BobArrow(arrowWiget, kArrowBobY, kArrowBobTime);
  }, {object()});
}

void PlayGuide_GameBtn::NextStepGuide() {
  if (closed_) return;
  // The first press takes StepIndex from 1 to 2 and sets up the second step; the next makes it 3,
  // past kSteps, and closes.
  if (++StepIndex <= kSteps) SetUpStep();
  else CloseThisView();
}

void PlayGuide_GameBtn::CloseThisView() {
  if (closed_) return;
  // Set before the calls below, so a repeated close cannot start the deal twice. Closing during
  // the first step runs the same calls as finishing both.
  closed_ = true;
  pointerTask_.Stop();
  if (GuideMask::Instance) GuideMask::Instance->CloseGuideMask();
  GuideManager::HasShowGameBtnGuide();
  AnimationManager::GetInstance()->GameBeginAnimation();
  GameController::GetInstance()->SetRoundEndState();
  GuideWindow::Hide(this);
}

}  // namespace Korvane::Quelt
