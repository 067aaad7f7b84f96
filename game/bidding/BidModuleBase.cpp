/*
 * Runs the life of a bid dialog from loading to switching off. A derived dialog supplies the
 * number range and ends its own opening with FinishOpening, which arms the idle hint and then
 * shows the view, while BindButtons wires the taps. The flag isClickBid and the handle delayFun
 * tie the stages together: a waiting pick silences the hint, and disabling the dialog stops the
 * timer.
 */
#include "game/bidding/BidModuleBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/core/GameConst.h"
#include "game/core/GameData.h"
#include "game/table/CardController.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

namespace {
constexpr float kCloseTime = 0.4f;
constexpr float kHintShowTime = 2.5f;
}  // namespace

void BidModuleBase::OpenBidDialog(const std::string& moduleName, bool openAnyway) {
  if (GameData::isPlayingLastGame() && !openAnyway) return;
  KorvaneFrame::UI::UIManager::GetInstance()->LoadModule(moduleName, KorvaneFrame::UI::CanvasType::UICanvas);
}

void BidModuleBase::AddChooseBidState() { PushSnapshot(CancelType::CallBid, true); }

void BidModuleBase::onCreate() {
  DecisionDialog::onCreate();
  myCanvasGroup = object()->getComponent<engine::CanvasGroup>();
  // The board tagged "BidBoard", its own (each bid dialog has one).
  chooseBidBoard = object()->findDeep("BidBoard");
  // Every number of the range must be there: a missing one fails here, at once.
  for (int n = FirstNumber(); n <= LastNumber(); ++n) NumberButton(n);
}

engine::Button* BidModuleBase::NumberButton(int n) const { return FindWidget(std::to_string(n) + "#")->button(); }
engine::Image* BidModuleBase::NumberImage(int n) const { return FindWidget(std::to_string(n) + "#")->image(); }

// An index outside numSprites leaves the current face alone: with two sprites set, face 2 changes
// nothing.
void BidModuleBase::SetNumberFace(int n, int spriteIndex) {
  engine::Image* image = NumberImage(n);
  if (image && spriteIndex >= 0 && spriteIndex < static_cast<int>(numSprites.size()))
    image->setSprite(numSprites[spriteIndex]);
}

void BidModuleBase::FinishOpening() {
  // The wait can outlast the dialog, so the callback holds a weak reference and does nothing once
  // the dialog is gone.
  engine::WeakRef<BidModuleBase> self = weakAs(this);
  delayFun = DelayManager::DelayCallBack(GameConst::quickGame ? 90.f : 30.f, [self] {
    if (BidModuleBase* m = self.get()) m->ShowTips();
  });
  UIModuleBase::OpenModuleView();
  CardController::GetInstance()->ShowReallyCardFaceOnHand();
}

void BidModuleBase::BindButtons(std::function<void(int)> onNumber, const std::string& other,
                                std::function<void()> onOther) {
  if (handlersBound_) return;
  // Later calls return above, so a tap never runs its handler twice; the callbacks of the first
  // call stay bound.
  handlersBound_ = true;
  for (int n = FirstNumber(); n <= LastNumber(); ++n)
    if (engine::Button* b = NumberButton(n)) b->onClick().addListener([onNumber, n] { onNumber(n); });
  if (engine::Button* b = FindWidget(other)->button()) b->onClick().addListener(std::move(onOther));
}

void BidModuleBase::ShowTips() {
  // Tested when the wait ends, not when it starts, so a pick made meanwhile silences the hint
  // without touching the timer.
  if (isClickBid) return;
  TableLinks::tipsManager().ShowNormalTipsWithTarget(kHintShowTime, "BidTips", "", tipsTrans ? tipsTrans->object() : object());
}

// The hint lands under tipsTrans, beside its anchor; whatever is there besides the anchor is a leftover.
void BidModuleBase::DestroyTips() {
  if (!tipsTrans) return;
  const auto children = tipsTrans->object()->children();
  // Starts at 1 to keep the anchor: of three children, 1 and 2 go; with none or one, nothing
  // happens.
  for (size_t i = 1; i < children.size(); ++i) engine().destroy(children[i]);
}

void BidModuleBase::CloseThisView() {
  DecisionDialog::CloseThisView();
  CloseModuleViewAnime();
}

void BidModuleBase::CloseModuleViewAnime() {
  HideView();
  DeactivateAfter(kCloseTime);
}

void BidModuleBase::onDisable() {
  // Only a pending hint is stopped: the handle knows whether its call still is.
  delayFun.Stop();
  // Comes after the stop, so the timer cannot put up a new hint behind this sweep.
  DestroyTips();
}

}  // namespace Korvane::Quelt
