/*
 * Supplies small steps for moving cards between hands, most of them returning a tween for the
 * caller to put into its own sequence. Cards are reached through their view, and a card without
 * one yields null, which the joining helper accepts, so callers need no checks of their own. A
 * card changing seats is first put under the new hand area, then moved to a place computed for
 * that seat.
 */
#include "game/table/ExchangeMoves.h"

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/Utils.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConst.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"

namespace Korvane::Quelt {

namespace {
constexpr float kHalfTurn = 0.2f;
}  // namespace

bool ExchangeMoves::OnTable() { return AnimationManager::GetInstance()->gameModule() != nullptr; }

engine::Object* ExchangeMoves::ObjectOf(const CardInstance* card) {
  // A view of another type than CardView also gives null here, the same as no view at all.
  auto* view = card ? dynamic_cast<CardView*>(card->view) : nullptr;
  return view ? view->object() : nullptr;
}

engine::RectTransform* ExchangeMoves::RectOf(const CardInstance* card) {
  auto* view = card ? dynamic_cast<CardView*>(card->view) : nullptr;
  return view ? view->myRect : nullptr;
}

ExchangeMoves::Cards ExchangeMoves::InHandOrder(const Cards& cards) {
  auto* controller = CardController::GetInstance();
  // The sorters' result can contain empty slots, so it is filtered before anyone pairs it with
  // positions by index.
  return Present(GameConst::isLeftHandModel ? controller->SortCardsOrdeInHandLeft(cards)
                                            : controller->SortCardsOrdeInHandRight(cards));
}

ExchangeMoves::Cards ExchangeMoves::Present(const Cards& slots) {
  Cards out;
  for (CardInstance* c : slots)
    if (c) out.push_back(c);
  return out;
}

ExchangeMoves::Positions ExchangeMoves::PlacesAt(const PlayerInfo& player, const Cards& cards) {
  auto* layout = CardPosManager::GetInstance();
  const bool arc = player.seatNumber == SeatNumber::Zero;
  const Positions slots = arc ? layout->CardsInHandPos(cards) : layout->CardsVertical(cards, CardPosManager::AreaRect(&player));
  const size_t n = slots.size();
  Positions out;
  // The arc is read backwards: of three cards, card 0 gets slot 2, card 1 slot 1 and card 2 slot
  // 0. A side column is read straight.
  for (size_t i = 0; i < n; ++i) out.push_back(arc ? slots[n - 1 - i] : slots[i]);
  return out;
}

engine::Vec3 ExchangeMoves::ArcAngle(engine::Vec3 place) { return CardPosManager::GetInstance()->CardInHandAngle(place); }

engine::Vec3 ExchangeMoves::SideAngle(SeatNumber seat) {
  return {0.f, 0.f, seat == SeatNumber::One ? -90.f : 90.f};
}

void ExchangeMoves::ToArea(CardInstance* card, const PlayerInfo& player, bool first) {
  engine::Object* o = ObjectOf(card);
  if (!o || !player.handCardsArea) return;
  // Anchored positions count from the parent, so this must come before a move to a place in the
  // new hand; keeping the place stops the card from jumping when the parent changes.
  Utils::SetParentKeepingPlace(o, player.handCardsArea);
  if (first)
    o->setAsFirstSibling();
  else
    o->setAsLastSibling();
}

engine::TweenPtr ExchangeMoves::MoveTo(CardInstance* card, engine::Vec3 place, float seconds) {
  engine::RectTransform* rect = RectOf(card);
  // Only x and y are used; the tilt that belongs to an arc place has to be asked for through
  // ArcAngle and turned separately.
  return rect ? engine::UiTweens::anchorPos(rect, place.xy(), seconds) : nullptr;
}

engine::TweenPtr ExchangeMoves::TurnTo(CardInstance* card, engine::Vec3 angle, float seconds) {
  engine::Object* o = ObjectOf(card);
  return o ? engine::Tweens::localRotate(o, angle, seconds) : nullptr;
}

engine::TweenPtr ExchangeMoves::Flip(CardInstance* card) {
  engine::Object* o = ObjectOf(card);
  if (!o) return nullptr;
  auto seq = engine::Tweens::sequence();
  seq->append(engine::Tweens::scaleX(o, 0.2f, kHalfTurn));
  seq->append(engine::Tweens::scaleX(o, 1.f, kHalfTurn));
  return seq;
}

engine::TweenPtr ExchangeMoves::TurnOver(CardInstance* card, engine::Vec3 edge, engine::Vec3 turned, engine::Vec3 to,
                                         bool showFace) {
  engine::Object* o = ObjectOf(card);
  if (!o) return nullptr;
  auto seq = engine::Tweens::sequence();
  seq->append(engine::Tweens::localRotate(o, edge, kHalfTurn));
  // The picture is swapped between the two turns, when the card has reached `edge`. Setting
  // `turned` at that moment gives the second turn its new starting angle. The object is held
  // weakly because it may be gone by then, and in that case no rotation is set.
  seq->appendCallback([card, turned, showFace, alive = o->weak()] {
    if (auto* rect = engine::RectTransform::of(alive.get())) rect->setLocalEulerAngles(turned);
    if (showFace)
      card->ShowReallyCardFace();
    else
      card->BackBackCardFace();
  });
  seq->append(engine::Tweens::localRotate(o, to, kHalfTurn));
  return seq;
}

void ExchangeMoves::ToDeck(const Cards& buried) {
  for (CardInstance* c : buried) {
    engine::RectTransform* rect = RectOf(c);
    if (!rect) continue;
    // The return to the deck comes first, since the zero position after it is meant relative to
    // the new parent. The tint has duration 0, so it is cleared without a fade.
    c->view->ReturnToDeck();
    rect->setLocalPosition({0.f, 0.f, 0.f});
    c->view->TintPicture(CardInstance::whiteColor, 0.f);
  }
}

void ExchangeMoves::Join(engine::Sequence& seq, engine::TweenPtr tween) {
  if (tween) seq.join(std::move(tween));
}

void ExchangeMoves::PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySoundWithoutDuplicate(type);
}

}  // namespace Korvane::Quelt
