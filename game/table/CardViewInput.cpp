// Card input: what a tap, a drag, the shake and the exchange hint do to one
// card. The table decides whether the card can be touched at all (its hand
// area takes touches only on the human's turn or in an exchange); here the
// card decides what the touch means.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/Utils.h"
#include "game/core/CardInstance.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

namespace {

constexpr int kMaxSwapCards = 4;
constexpr float kDragTime = 0.2f;
// Above the canvas the card draws on, below the next root canvas.
constexpr int kDragSortingAbove = 2;

// The deal, the bidding, the trump choice and the exchanges.
bool InChooseBid() { return GameFSM::instance && GameFSM::instance->stateName == "chooseBid"; }

bool IsUnLegal(const GameModule& table, const CardInstance* card) {
  const auto& list = table.unLegalCards;
  return std::find(list.begin(), list.end(), card) != list.end();
}

bool OwnedByHuman(const CardInstance* card) { return card && card->owner && card->owner->playerID == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Tap

void CardView::OnCardClick() {
  // A kitty card belongs to nobody: there is nothing to play or select.
  if (!card || !card->owner || card->cardMove) return;
  if (InChooseBid()) {
    ClickToSelectSwapCard();
    return;
  }
  GameModule* table = gameModule();
  if (!table) return;
  auto* gc = GameController::GetInstance();
  if (!IsUnLegal(*table, card)) {
    if (card->owner->playerID != 0)
      gc->AIPlayerMoveInterast(card);  // the partner's open hand, played by the declaring human
    else
      table->DropCard(card);
    return;
  }
  DoShakeAnime();
  if (table->isAttentSuit) return;
  if (card->owner->playerID != gc->firstMovePlayerIndex) {
    // Following: the owner's computer player knows which rule the card breaks.
    if (ISimpleAI* ai = card->owner->mySimpleAI()) ai->UnLegalTips();
  } else {
    // Leading: the only card a leader may not play is a trump before trump is broken.
    TableLinks::tipsManager().ShowCardSuitTips(2.5f, "UnlegalSpadeTips", false);
  }
}

void CardView::ClickToSelectSwapCard() {
  if (!card || !card->owner) return;
  // A 3-5-8 exchange waits for the human: its dialog keeps one selected card.
  if (AnimationManager::GetInstance()->isOnBid) {
    TableLinks::rewardSwapModule().SelectSwapCard(card);
    return;
  }
  // The kitty exchange: up to four cards; a selected one can always be put back.
  auto& ps = PlayerController::GetInstance()->playerInfos;
  PlayerInfo* human = ps.empty() ? nullptr : ps[0];
  if (!human) return;
  const auto& swap = human->swapCards;
  const bool selected = std::find(swap.begin(), swap.end(), card) != swap.end();
  if (static_cast<int>(swap.size()) >= kMaxSwapCards && !selected) return;
  if (ISimpleAI* ai = human->mySimpleAI()) ai->SelectToSwapCard(card);
}

// ---------------------------------------------------------------------------
// Drag

void CardView::OnDragCardStart(engine::PointerEventData&) {
  if (!OwnedByHuman(card) || InChooseBid() || !myRect) return;
  GameModule* table = gameModule();
  if (!table || IsUnLegal(*table, card)) return;
  card->cardMove = true;
  KillDragTweens();
  SetDragLayer(true);
  if (imageRect) dragPicture_ = engine::UiTweens::anchorPos(imageRect, {0.f, kDragLift}, kDragTime);
  card->defaultAngle = myRect->localEulerAngles();
  dragTurn_ = engine::Tweens::localRotate(object(), {0.f, 0.f, 0.f}, kDragTime);
}

void CardView::OnCardDrag(engine::PointerEventData& e) {
  if (!card || !card->cardMove || !OwnedByHuman(card) || InChooseBid() || !myRect) return;
  if (auto* events = engine::EventSystem::current(); events && events->touchCount() > 1) return;
  engine::RectTransform* area = cardAreaRect();
  engine::Vec2 local;
  if (!area || !area->screenPointToLocal(e.position, &local)) return;
  // From the area's pivot (bottom centre) to the cards' anchor (its top left).
  myRect->setAnchoredPosition(local + GameModule::dragOffset);
}

void CardView::OnDragCardEnd(engine::PointerEventData&) {
  if (!card || !card->cardMove || !OwnedByHuman(card) || InChooseBid() || !myRect) return;
  SetDragLayer(false);
  KillDragTweens();
  const float lifted = myRect->anchoredPosition().y - card->defaultPos.y;
  if (lifted < kPlayHeight) {
    dragMove_ = engine::UiTweens::anchorPos(myRect, card->defaultPos, kDragTime);
    dragTurn_ = engine::Tweens::localRotate(object(), card->defaultAngle, kDragTime);
  } else if (GameModule* table = gameModule()) {
    table->DropCard(card);
  }
  if (imageRect) dragPicture_ = engine::UiTweens::anchorPos(imageRect, {0.f, 0.f}, kDragTime);
  card->cardMove = false;
}

void CardView::SetDragLayer(bool on) { Utils::SetOwnLayer(object(), on, kDragSortingAbove); }

void CardView::KillDragTweens() {
  for (engine::TweenPtr* t : {&dragMove_, &dragTurn_, &dragPicture_}) {
    if (*t) (*t)->kill();
    t->reset();
  }
}

// ---------------------------------------------------------------------------
// Shake and hint

void CardView::DoShakeAnime() {
  if (!card || card->isShaking || !myRect) return;
  card->isShaking = true;
  CardInstance* model = card;
  engine::UiTweens::shakeAnchorPos(myRect, 0.3f, engine::Vec2{16.f, 16.f}, 10, 90.f, false, true)->onKill([model] {
    model->isShaking = false;
  });
}

void CardView::SetCardHint() {
  if (!card || !myRect) return;
  card->normalPos = myRect->anchoredPosition();
  myRect->setAnchoredPosition(card->normalPos + engine::Vec2{0.f, kHintLift});
  SetLight(true);
}

void CardView::SetEndHint() {
  if (!card || !myRect) return;
  myRect->setAnchoredPosition(card->normalPos);
  SetLight(false);
}

}  // namespace Korvane::Quelt
