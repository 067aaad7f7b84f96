#include "game/guide/PlayGuide_Step.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/view/View.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/Utils.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideWindow.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

void PlayGuide_Step::Register() { RegisterType<PlayGuide_Step>("PlayGuide_Step"); }

void PlayGuide_Step::OpenModuleView() {
  closed_ = false;
  UIModuleBase::OpenModuleView();
  fingerWidget = FindWidget("FingerImage#");
  ringWidget = FindWidget("RingImage#");
  GuideWindow::ListenOnce(this, listening_, "BGBtn#", &PlayGuide_Step::OnBGClick);
  LiftBubbleAboveBanner();
  Utils::SetParentKeepingPlace(fingerWidget->object(), object());
  pointer.Start(fingerWidget->object(), ringWidget->object(), true);
  engine().time().setTimeScale(0.f);
}

// The explanations in the strip over the human's hand would lie under the
// banner ad: they rise by its height (measured once, at the first opening).
void PlayGuide_Step::LiftBubbleAboveBanner() {
  engine::Object* bubble = object()->find("Bubble");
  auto* rect = bubble ? engine::RectTransform::of(bubble) : nullptr;
  if (!rect || rect->anchorMin().y > 0.f) return;
  if (!restY_) restY_ = rect->anchoredPosition().y;
  const float banner = TableLinks::adClient().UIBannerAdHeight();
  rect->setAnchoredPosition({rect->anchoredPosition().x, *restY_ + banner});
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
