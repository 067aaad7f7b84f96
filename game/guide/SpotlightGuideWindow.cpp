/*
 * Takes a guide step from BeginOpening, through two delayed tasks that place the spotlight and
 * start the pointer, to a single close that advances the step. BeginOpening has to run first: it
 * stops tasks left from an earlier opening and finds the widgets PointAfter uses. closed_ guards
 * the close, so repeated requests advance the step only once.
 */
#include "game/guide/SpotlightGuideWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIWidget.h"
#include "game/bidding/DecisionDialog.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideMask.h"
#include "game/guide/GuideWindow.h"

namespace Korvane::Quelt {

void SpotlightGuideWindow::BeginOpening() {
  closed_ = false;
  maskTask_.Stop();
  pointerTask_.Stop();
  UIModuleBase::OpenModuleView();
  fingerWidget = FindWidget("FingerImage#");
  ringWidget = FindWidget("RingImage#");
  pointer.Kill();
  GuideWindow::EnableImages({fingerWidget, ringWidget}, false);
}

void SpotlightGuideWindow::Spotlight(engine::Object* target, float offset) {
  if (GuideMask::Instance) GuideMask::Instance->CreateCircleMaskoffset(target, offset, nullptr);
  object()->setAsLastSibling();
}

void SpotlightGuideWindow::SpotlightAfter(float delay, engine::Object* target, float offset) {
  if (delay <= 0.f) {
    Spotlight(target, offset);
    return;
  }
  // The button may be destroyed during the delay, so the task keeps a weak reference and not a
  // pointer that could dangle.
  engine::WeakRef<engine::Object> aim = target ? target->weak() : engine::WeakRef<engine::Object>();
  maskTask_ = DelayManager::DelayCallBack(delay, [this, aim, offset] { Spotlight(aim.get(), offset); }, {object()});
}

void SpotlightGuideWindow::PointAfter(float delay) {
  pointerTask_ = DelayManager::DelayCallBack(delay, [this] {
    GuideWindow::EnableImages({fingerWidget, ringWidget}, true);
    pointer.Start(fingerWidget->object(), ringWidget->object(), true, true);
  }, {object()});
}

void SpotlightGuideWindow::CloseThisView() {
  if (closed_) return;
  // The back key before the choice: the window stays, the choice still to make.
  DecisionDialog* dialog = Dialog();
  if (dialog && !dialog->ChoiceTaken()) return;
  closed_ = true;
  // A task still waiting would otherwise bring the spotlight or the finger back after the close.
  maskTask_.Stop();
  pointerTask_.Stop();
  // Logged before the advance, so the entry carries the index of the step being finished.
  engine::Log::info("GuideStep:" + std::to_string(GuideManager::playGuideStepIndex));
  GuideManager::AdvanceStep();
  if (GuideMask::Instance) GuideMask::Instance->CloseGuideMask();
  GuideWindow::Hide(this);
}

}  // namespace Korvane::Quelt
