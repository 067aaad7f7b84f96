#include "game/guide/PlayGuide_Step.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/view/View.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/Utils.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideWindow.h"

namespace Korvane::Quelt {

void PlayGuide_Step::Register() { RegisterType<PlayGuide_Step>("PlayGuide_Step"); }

void PlayGuide_Step::OpenModuleView() {
  closed_ = false;
  UIModuleBase::OpenModuleView();
  fingerWidget = FindWidget("FingerImage#");
  ringWidget = FindWidget("RingImage#");
  GuideWindow::ListenOnce(this, listening_, "BGBtn#", &PlayGuide_Step::OnBGClick);
  Utils::SetParentKeepingPlace(fingerWidget->object(), object());
  pointer.Start(fingerWidget->object(), ringWidget->object(), true);
  engine().time().setTimeScale(0.f);
}

void PlayGuide_Step::OnBGClick() { CloseThisView(); }

void PlayGuide_Step::CloseThisView() {
  if (closed_) return;
  closed_ = true;
  GuideManager::AdvanceStep();
  GuideManager::RestoreTimeScale();
  GuideWindow::Hide(this);
  if (GuideManager::playGuideStepIndex == 10) engine::View::hideViews("WidgetAnime", "SpadeAnime");
}

}  // namespace Korvane::Quelt
