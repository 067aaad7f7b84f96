/*
 * Runs one window from its opening to a single close. Opening clears what an earlier one left
 * running, sizes the area to the player's hand, puts the mask on it and schedules the finger, ring
 * and arrow. The button, the back key and the autoplay timer all end in NextStepGuide, where
 * closed_ lets the first one through and drops the rest.
 */
#include "game/guide/PlayGuide_ForeCards.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageService.h"
#include "framework/ui/UIWidget.h"
#include "game/guide/GuideMask.h"
#include "game/table/AnimationManager.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

void PlayGuide_ForeCards::Register() {
  RegisterType<PlayGuide_ForeCards>("PlayGuide_ForeCards");
  engine::ComponentRegistry::addMethod("PlayGuide_ForeCards", "NextStepGuide", &PlayGuide_ForeCards::NextStepGuide);
}

void PlayGuide_ForeCards::OpenModuleView() {
  closed_ = false;
  autoAnswer_.Reset();
  UIModuleBase::OpenModuleView();
  if (!hasInit) {
    hasInit = true;
    fingerWidget = FindWidget("FingerImage#");
    ringWidget = FindWidget("RingImage#");
    arrowWiget = FindWidget("Arrow#");
    guideContentText = FindWidget("ContentText#")->text();
  }
  // A callback still pending from an earlier opening would show the pointers too soon, and loops
  // still running would move the arrow away from the place set below.
  pointerTask_.Stop();
  pointer.Kill();
  if (arrowAnimSeq) arrowAnimSeq->kill();
  GuideWindow::EnableImages({fingerWidget, ringWidget, arrowWiget}, false);

  KorvaneFrame::UI::UIWidget* area = FindWidget("LeaveCardsArea#");
  float handWidth = 0.f;
  if (GameModule* table = gameModule())
    if (auto* hand = table->FindWidget("Player2HandCard#")->rectTransform()) handWidth = hand->rect().width;
  // A hand 600 wide gives an area of 620 by 305. Without a table the width falls back to the
  // margin, 20. The area gets its size before it is handed to the mask.
  if (auto* rect = area->rectTransform()) rect->setSizeDelta({handWidth + kAreaMargin, kAreaHeight});
  if (auto* arrow = arrowWiget->rectTransform()) arrow->setAnchoredPosition({0.f, kArrowY});
  if (GuideMask::Instance) GuideMask::Instance->CreateRectangleMask(area->object(), nullptr);
  object()->setAsLastSibling();
  pointerTask_ = DelayManager::DelayCallBack(kPointerDelay, [this] { StartPointers(); }, {object()});
}

void PlayGuide_ForeCards::StartPointers() {
  GuideWindow::EnableImages({fingerWidget, ringWidget, arrowWiget}, true);
  // Unscaled, as the arrow is, so all three pointers move by the same clock.
  pointer.Start(fingerWidget->object(), ringWidget->object(), true, true);
  arrowAnimSeq = GuideWindow::BobArrow(arrowWiget, kArrowBobY, kArrowBobTime);
}

void PlayGuide_ForeCards::SetGuideText(const std::string& tipsKey) {
  if (guideContentText) guideContentText->setText(LanguageService::Instance()->GetStringByKey(tipsKey, "Not Found"));
}

void PlayGuide_ForeCards::NextStepGuide() {
  // A second call would hand back the buttons and start the bidding again.
  if (closed_) return;
  closed_ = true;
  pointerTask_.Stop();
  if (GuideMask::Instance) GuideMask::Instance->CloseGuideMask();
  if (GameModule* table = gameModule()) table->SetGameModeBtnState(true, false);
  // The bidding start held the bidding back for this window.
  AnimationManager::GetInstance()->CallBidAnim(false);
  GuideWindow::Hide(this);
}

void PlayGuide_ForeCards::CloseThisView() { NextStepGuide(); }

float PlayGuide_ForeCards::secondsUntilDue() const {
  // An open window reports the time left to its automatic press; a closed one has nothing to wait
  // for and leaves the answer to the base class.
  return closed_ ? Component::secondsUntilDue() : autoAnswer_.SecondsLeft();
}

void PlayGuide_ForeCards::onUpdate() {
  if (closed_) return;
  // Presses the real button, so an automatic answer takes the same path as a tap.
  autoAnswer_.Tick(engine().time().unscaledDeltaTime(), FindWidget("NextBtn#")->button());
}

}  // namespace Korvane::Quelt
