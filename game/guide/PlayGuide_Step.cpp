#include "game/guide/PlayGuide_Step.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/view/View.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/Utils.h"
#include "game/core/GameController.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideWindow.h"
#include "game/table/GameModule.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

namespace {
// Opens once the trick is collected and its winner's counter has popped.
constexpr const char* kFirstWinner = "PlayGuide_FirstWinner";

engine::Vec3 WorldCentre(const engine::Object* o) {
  engine::Vec3 c[4];
  engine::RectTransform::of(o)->getWorldCorners(c);
  return {(c[0].x + c[2].x) / 2.f, (c[0].y + c[2].y) / 2.f, c[0].z};
}
}  // namespace

void PlayGuide_Step::Register() { RegisterType<PlayGuide_Step>("PlayGuide_Step"); }

void PlayGuide_Step::OpenModuleView() {
  closed_ = false;
  UIModuleBase::OpenModuleView();
  fingerWidget = FindWidget("FingerImage#");
  ringWidget = FindWidget("RingImage#");
  GuideWindow::ListenOnce(this, listening_, "BGBtn#", &PlayGuide_Step::OnBGClick);
  LiftBubbleAboveBanner();
  Utils::SetParentKeepingPlace(fingerWidget->object(), object());
  PointAtTheTrickWinner();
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

// By then the trick has gone to its winner: the ring (and the fingertip, its
// pivot) go to the winner's trick counter, which has just gone up.
void PlayGuide_Step::PointAtTheTrickWinner() {
  if (object()->name() != kFirstWinner) return;
  auto* table = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule"));
  const int winner = GameController::GetInstance()->firstMovePlayerIndex;
  if (!table || winner < 0 || winner >= static_cast<int>(table->showBidObjList.size())) return;
  const engine::Object* counter = table->showBidObjList[winner];
  if (!counter || !engine::RectTransform::of(counter)) return;
  const engine::Vec3 target = WorldCentre(counter);
  engine::RectTransform::of(ringWidget->object())->setPosition(target);
  engine::RectTransform::of(fingerWidget->object())->setPosition(target);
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
