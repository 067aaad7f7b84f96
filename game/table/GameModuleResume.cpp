// The table of a resumed round, laid out at once from the restored state: the
// computer hands face down on their seats (in Part the declarer's partner face
// up, as after a play), the current trick on its spots with its best card lit,
// the human's hand on its arc (moved in 0.1 s), the bid bubbles of the players
// who have bid and, in the three-player modes, the kitty row.
#include "engine/core/Object.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LanguageService.h"
#include "framework/ui/UIWidget.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {
namespace {

using engine::Vec3;

std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }

// A null card, or one whose view is missing or is not a CardView, gives nullptr; the callers test
// for it and go on to the next card.
engine::Object* CardObject(const CardInstance* card) {
  auto* view = card ? dynamic_cast<CardView*>(card->view) : nullptr;
  return view ? view->object() : nullptr;
}

// The card under `parent` at once: scale 1, the given place and tilt.
void Place(CardInstance* card, engine::Object* parent, Vec3 pos, Vec3 angle) {
  // A card without an object, or a missing parent, leaves everything as it was. The parent is set
  // first because place, scale and tilt are all relative to it.
  engine::Object* o = CardObject(card);
  if (!o || !parent) return;
  o->setParent(parent);
  if (auto* rect = engine::RectTransform::of(o)) {
    rect->setLocalScale({1.f, 1.f, 1.f});
    rect->setAnchoredPosition3D(pos);
    rect->setLocalEulerAngles(angle);
  }
}

// Drops the empty entries and keeps the order, so an index into the result counts real cards: a
// hand of {A, null, B} becomes {A, B}, and B takes slot 1 with no gap before it.
std::vector<CardInstance*> Present(const PlayerInfo* p) {
  std::vector<CardInstance*> out;
  for (CardInstance* c : p->cardsInHand)
    if (c) out.push_back(c);
  return out;
}

}  // namespace

void GameModule::RestoreClosedHands(bool openPartnerHand) {
  auto* pos = CardPosManager::GetInstance();
  auto& ps = players();
  // The partner sits two players on, wrapping at four: a declarer with index 3 has player (3 + 2)
  // % 4 = 1 as partner. The value is used only after the mode test below, since other modes have
  // no such pairing here.
  const int partnerId = (GameController::GetInstance()->trumpPlayerIndex + 2) % 4;
  for (PlayerInfo* p : ps) {
    // Player 0 is the human, whose hand RestoreHumanHand lays.
    if (!p || p->playerID == 0) continue;
    const int seat = static_cast<int>(p->seatNumber);
    const auto cards = Present(p);
    if (openPartnerHand && GameConstThisGame::gameMode == GameMode::Part && p->playerID == partnerId) {
      // Face up, in the arrangement of the open hand's re-lay after a play.
      const auto slots = seat == 2 ? pos->CardsHorizontal_Open(p) : pos->CardsVertical_Open(p);
      const int L = static_cast<int>(slots.size());
      // Stops at the shorter of the two lists, so a card beyond the last slot is neither turned
      // nor moved.
      for (int k = 0; k < static_cast<int>(cards.size()) && k < L; ++k) {
        const int mirrored = L - 1 - k;
        // Seat 1 fills its slots from the front, the other seats from the back: with 5 slots, card
        // 0 goes to slot 0 at seat 1 and to slot 4 elsewhere.
        const Vec3 at = seat == 1 ? slots[k] : slots[mirrored];
        const Vec3 tilt = seat == 2 ? pos->CardInHorizontalAngle(p, slots[mirrored])
                                    : pos->CardInVerticalAngle(p, slots[mirrored]);
        cards[k]->ShowReallyCardFace();
        Place(cards[k], p->handCardsArea, at, tilt);
        // Sending each card in turn to the first place leaves the siblings in reverse hand order,
        // with the last card first.
        if (engine::Object* o = CardObject(cards[k])) o->setAsFirstSibling();
      }
      continue;
    }
    const auto slots = seat == 2 ? pos->CardsHorizontal(p) : pos->CardsVertical(p);
    // One fixed tilt for the whole hand, chosen by seat: -90 degrees at seat 1, 180 at seat 2 and
    // 90 at the remaining one.
    const Vec3 angle = seat == 1 ? Vec3{0.f, 0.f, -90.f} : seat == 2 ? Vec3{0.f, 0.f, 180.f} : Vec3{0.f, 0.f, 90.f};
    for (size_t k = 0; k < cards.size() && k < slots.size(); ++k) {
      cards[k]->BackBackCardFace();
      Place(cards[k], p->handCardsArea, slots[k], angle);
      // The sibling order decides how the cards overlap. Seat 1 ends up in reverse hand order and
      // the others in hand order, so a change to the slot direction of a seat has to be matched
      // here.
      if (engine::Object* o = CardObject(cards[k])) {
        if (seat == 1)
          o->setAsFirstSibling();
        else
          o->setAsLastSibling();
      }
    }
  }
}

void GameModule::RestoreCurrentTrick() {
  auto* anim = AnimationManager::GetInstance();
  anim->IncreaseDisLegalCards();
  // The animation manager's pool is rebuilt below from the controller's, in the same order;
  // entries left from before would otherwise stand beside the restored ones.
  anim->inDropCardsPool.clear();
  const bool three = IsThreePlayerMode(GameConstThisGame::gameMode);
  for (CardInstance* card : GameController::GetInstance()->cardsInDropPool) {
    // Both the seat and the spot come from the owner, so a card without one cannot be placed and
    // stays out of the pool.
    if (!card || !card->owner) continue;
    const int seat = static_cast<int>(card->owner->seatNumber);
    // The three-player modes number the drop spots by seat, the others by player id.
    const int spot = three ? seat : card->owner->playerID;
    // Cards lie at the centre of their spot, except at seats 3 and 1 in the three-player modes,
    // which are shifted 100 to the left or right and 160 up.
    Vec3 at{};
    if (three && seat == 3) at = {-100.f, 160.f, 0.f};
    if (three && seat == 1) at = {100.f, 160.f, 0.f};
    Place(card, WidgetObject(Seat("DropPos{0}#", spot)), at, {});
    if (engine::Object* o = CardObject(card)) o->setAsLastSibling();
    anim->inDropCardsPool.push_back(card);
    card->ShowReallyCardFace();
  }
  // Called after the loop, when the pool holds the whole trick; inside it, the choice would rest
  // on part of the cards.
  anim->SetMaxCardBright(true);
  SetShowBidBoard(false, false);
}

void GameModule::RestoreHumanHand() {
  SetShowBidBoardInit();
  auto& ps = players();
  // The human is taken from entry 0 of the list, not searched for by id.
  if (ps.empty() || !ps[0]) return;
  PlayerInfo* human = ps[0];
  auto* pos = CardPosManager::GetInstance();
  const auto slots = pos->CardsInHandPos();
  const int L = static_cast<int>(slots.size());
  const auto cards = Present(human);
  for (int k = 0; k < static_cast<int>(cards.size()) && k < L; ++k) {
    CardInstance* card = cards[k];
    // Slots are taken from the end: with 13 slots, card 0 gets slot 12. A shorter hand leaves the
    // low slots empty.
    const Vec3 p = slots[L - 1 - k];
    // Stored before the view is looked up, so a card without an object still knows its resting
    // place.
    card->defaultPos = p.xy();
    engine::Object* o = CardObject(card);
    if (!o) continue;
    o->setParent(human->handCardsArea, 0);
    auto* rect = engine::RectTransform::of(o);
    if (!rect) continue;
    rect->setLocalScale({1.f, 1.f, 1.f});
    rect->setLocalEulerAngles(pos->CardInHandAngle(p));
    // Only the position is animated; scale and tilt are already final. The card is under the hand
    // area by now, so the tween's target is read in that area's coordinates.
    engine::UiTweens::anchorPos(rect, p.xy(), 0.1f);
    if (card->view) card->view->TintPicture(CardInstance::whiteColor, 0.f);
  }
}

void GameModule::RestoreBidBubbles(bool allPlayers) {
  for (PlayerInfo* p : players()) {
    // Players who have not bid yet get no bubble. Without allPlayers the human's is left out too.
    if (!p || !p->hasBeenCallBid || (!allPlayers && p->playerID == 0)) continue;
    const int seat = static_cast<int>(p->seatNumber);
    if (seat >= static_cast<int>(playerBidObjList.size())) continue;
    engine::Object* bubble = playerBidObjList[seat];
    bubble->setActive(true);
    if (auto* w = bubble->getComponent<UIWidget>())
      if (engine::CanvasGroup* g = w->MyCanvasGroup()) g->setAlpha(1.f);
    // The bubble shows its text in place of the image, so one is switched off as the other goes
    // on.
    WidgetObject(Seat("PlayerBidImage{0}#", seat))->setActive(false);
    UIWidget* text = Widget(Seat("PlayerBidText{0}#", seat));
    text->object()->setActive(true);
    // The pass flag wins over the number, so a bid of 0 that is not a pass shows as "0".
    if (engine::Text* t = text->text())
      t->setText(p->isPassBid ? LanguageService::Instance()->GetStringByKey("Pass", "Not Found")
                              : std::to_string(p->bidNumber));
  }
}

void GameModule::RestoreKitty() {
  engine::Object* area = WidgetObject("Player2HandCard#");
  const auto slots = CardPosManager::GetInstance()->CardsInLeaveHorizontal();
  const auto& kitty = CardController::GetInstance()->leaveCards;
  for (size_t k = 0; k < kitty.size() && k < slots.size(); ++k) {
    // An empty entry keeps its slot, unlike in the hands: {A, null, B} fills slots 0 and 2.
    if (!kitty[k]) continue;
    kitty[k]->BackBackCardFace();
    Place(kitty[k], area, slots[k], {});
  }
}

}  // namespace Korvane::Quelt
