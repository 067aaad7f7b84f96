/*
 * Runs the confirm step of the kitty exchange and its close. The selection itself lives in the
 * human's swapCards and changes outside this dialog, so onUpdate reads it afresh through
 * RefreshConfirm. OnClickSwapCards changes the hand first and then runs the animation; Settle,
 * CloseThisView and CloseFinished follow in that order, up to the GameFSM flags that start play.
 * isOnClick bars a second confirm and closing_ a second close, and OpenModuleView clears both.
 */
#include "game/bidding/SwapCardsModule.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIWidget.h"
#include "game/ai/CardSwap.h"
#include "game/core/CardInstance.h"
#include "game/core/GameFSM.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RoundScope.h"
#include "game/table/CardController.h"
#include "game/table/ExchangeMoves.h"

namespace Korvane::Quelt {

using KorvaneFrame::Tool::Extend::CoroutineEx;

namespace {
constexpr float kTipsFadeIn = 0.3f;
constexpr float kPressTime = 0.2f;
constexpr float kPlayDelay = 0.2f;

bool Holds(const std::vector<CardInstance*>& cards, const CardInstance* card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}
}  // namespace

void SwapCardsModule::onCreate() {
  DecisionDialog::onCreate();
  myCanvasGroup = object()->getComponent<engine::CanvasGroup>();
  tipsGroup_ = FindWidget("Tips#")->MyCanvasGroup();
}

engine::Button* SwapCardsModule::ConfirmButton() const {
  return SwapCards ? SwapCards->object()->getComponent<engine::Button>() : nullptr;
}

void SwapCardsModule::AddSwapCardState() { PushSnapshot(CancelType::SwapCard, false); }

void SwapCardsModule::OpenModuleView() {
  BeginOpening();
  DecisionDialog::OpenModuleView();
  AddSwapCardState();
  isOnClick = false;
  closing_ = false;
  // The last press shrank the button to 0. Its tween is stopped before the scale goes back to 1,
  // since one still running would shrink it again.
  if (pressTween_) pressTween_->kill();
  pressTween_.reset();
  if (SwapCards) SwapCards->setLocalScale({1.f, 1.f, 1.f});
  if (tipsGroup_) tipsGroup_->setAlpha(0.f);
  RefreshConfirm();
}

void SwapCardsModule::OpenFinished() {
  // A confirm made before the show animation ended keeps the instruction hidden.
  if (tipsGroup_ && !isOnClick) engine::UiTweens::fade(tipsGroup_, 1.f, kTipsFadeIn);
}

void SwapCardsModule::RefreshConfirm() {
  PlayerInfo* human = Human();
  const bool ready = !isOnClick && human && human->swapCards.size() > 3;
  if (isOnClick && tipsGroup_) tipsGroup_->setAlpha(0.f);
  if (engine::Button* b = ConfirmButton()) b->setInteractable(ready);
  // With three cards chosen the button is off and shows face 0, with four it is on and shows face
  // 1; after the press it is off but keeps face 1.
  const size_t face = isOnClick || ready ? 1 : 0;
  if (engine::Image* image = SwapCards ? SwapCards->object()->getComponent<engine::Image>() : nullptr)
    if (face < BtnSprites.size()) image->setSprite(BtnSprites[face]);
}

void SwapCardsModule::onUpdate() {
  RefreshConfirm();
  DecisionDialog::onUpdate();
}

void SwapCardsModule::OnClickSwapCards() {
  PlayerInfo* human = Human();
  // One confirm per opening, and only with the four cards chosen.
  if (isOnClick || !human || human->swapCards.size() != 4 || !TakeChoice()) return;
  isOnClick = true;
  RefreshConfirm();
  if (SwapCards) {
    engine::WeakRef<SwapCardsModule> self = weakAs(this);
    pressTween_ = engine::Tweens::scale(SwapCards->object(), 0.f, kPressTime)->setEase(engine::Ease::InBack)->onComplete([self] {
      if (SwapCardsModule* m = self.get()) m->BtnAnimFinished();
    });
  }
  // Both lists are copies taken before TakeKitty, so the animation and Settle work on the same
  // cards whatever becomes of the selection.
  const std::vector<CardInstance*> buried = human->swapCards;
  const CardSwap::Kitty kitty = CardController::GetInstance()->leaveCards;
  CardSwap::TakeKitty(*human, buried, kitty);
  ISimpleAI* ai = human->mySimpleAI();
  engine::Routine animation = ai ? ai->SwapCardsAnimIE(buried) : engine::Routine{};
  // Without a computer rule or a valid routine there is no end to wait for, so the exchange
  // settles at once.
  if (!animation.valid()) {
    Settle(buried, kitty);
    return;
  }
  // The animation and its end belong to this round: a restart ends them both.
  swapCardAinmCor = CoroutineEx::Start(std::move(animation));
  engine::WeakRef<SwapCardsModule> self = weakAs(this);
  swapCardAinmCor->OnComplete([self, buried, kitty, round = RoundScope::Capture()](bool) {
    SwapCardsModule* m = self.get();
    if (m && round.Alive()) m->Settle(buried, kitty);
  });
}

void SwapCardsModule::Settle(const std::vector<CardInstance*>& buried, const CardSwap::Kitty& kitty) {
  if (PlayerInfo* human = Human()) CardSwap::SettleKitty(*human, kitty);
  for (CardInstance* c : buried) c->SetEndHint();
  ExchangeMoves::ToDeck(buried);
  CloseThisView();
}

void SwapCardsModule::BtnAnimFinished() {
  if (SwapCards) SwapCards->setLocalScale({0.f, 0.f, 0.f});
}

void SwapCardsModule::CloseThisView() {
  if (closing_) return;
  // Set before HideView, because CloseFinished does nothing while it is false.
  closing_ = true;
  // Without a view no hide animation would call CloseFinished.
  if (!myUIView) {
    CloseFinished();
    return;
  }
  HideView();
}

void SwapCardsModule::CloseFinished() {
  if (!closing_) return;
  object()->setActive(false);
  DelayManager::DelayCallBack(kPlayDelay, RoundScope::Bind([] {
    if (GameFSM* fsm = GameFSM::instance) {
      fsm->hasBeenChooseBid = true;
      fsm->isAiTurn = false;
      fsm->isPlayerTurn = true;
    }
  }));
}

// The four cards of the human seat's computer rule, chosen in its order as
// taps choose them (a card chosen already that the rule keeps is put back first).
void SwapCardsModule::AutoAnswer() {
  PlayerInfo* human = Human();
  ISimpleAI* ai = human ? human->mySimpleAI() : nullptr;
  if (!ai) return;
  std::vector<CardInstance*> bury;
  for (int slot : ai->GetAISwapCards())
    if (slot >= 0 && slot < static_cast<int>(human->cardsInHand.size())) bury.push_back(human->cardsInHand[slot]);
  // Walks a copy, since SelectToSwapCard changes the selection. Cards to be kept go back first,
  // because a fifth choice is refused: with slots 5 and 7 chosen and the rule naming 2, 5, 9 and
  // 11, 7 goes back, then 2, 9 and 11 join 5.
  for (CardInstance* c : std::vector<CardInstance*>(human->swapCards))
    if (!Holds(bury, c)) ai->SelectToSwapCard(c);
  for (CardInstance* c : bury)
    if (!Holds(human->swapCards, c)) ai->SelectToSwapCard(c);
  // The button may still be off from the last frame, when fewer cards were chosen.
  RefreshConfirm();
  Press(ConfirmButton());
}

}  // namespace Korvane::Quelt
