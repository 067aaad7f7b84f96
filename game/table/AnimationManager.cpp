#include "game/table/AnimationManager.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "framework/tool/DelayManager.h"
#include "game/core/CardInstance.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerCardSuit.h"
#include "game/core/PlayerController.h"
#include "game/table/CardController.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

namespace {
engine::Object* ObjectOf(CardInstance* card) {
  auto* view = card ? dynamic_cast<CardView*>(card->view) : nullptr;
  return view ? view->object() : nullptr;
}

// Puts a card under a parent at an anchored position and a tilt, at once.
void Place(CardInstance* card, engine::Object* parent, engine::Vec3 pos, engine::Vec3 angle, bool onTop) {
  engine::Object* o = ObjectOf(card);
  if (!o || !parent) return;
  o->setParent(parent);
  if (onTop)
    o->setAsLastSibling();
  else
    o->setAsFirstSibling();
  if (auto* r = engine::RectTransform::of(o)) {
    r->setLocalScale({1.f, 1.f, 1.f});
    r->setAnchoredPosition(pos.xy());
    r->setLocalEulerAngles(angle);
  }
}
}  // namespace

void AnimationManager::AnimationInit() { nowFinishedAnimaCards = 0; }

void AnimationManager::TideCardsInHand(PlayerInfo* player) {
  if (!player) return;
  auto* pos = CardPosManager::GetInstance();
  const int seat = static_cast<int>(player->seatNumber);
  const auto& hand = player->cardsInHand;
  const int n = static_cast<int>(hand.size());
  CardPosManager::Positions slots;
  if (seat == 0)
    slots = pos->CardsInHandPos(player->cardsInHand);
  else if (seat == 2)
    slots = pos->CardsHorizontal(player);
  else
    slots = pos->CardsVertical(player);
  const engine::Vec3 sideAngle{0.f, 0.f, seat == 1 ? -90.f : seat == 2 ? 180.f : 90.f};
  size_t k = 0;
  for (int i = 0; i < n && k < slots.size(); ++i) {
    CardInstance* c = seat == 0 ? hand[n - 1 - i] : hand[i];
    if (!c) continue;
    const engine::Vec3 slot = slots[k++];
    if (seat == 0) c->defaultPos = slot.xy();
    Place(c, player->handCardsArea, slot, seat == 0 ? pos->CardInHandAngle(slot) : sideAngle, seat != 1);
  }
}

void AnimationManager::ReTideCardsSortInHand() {
  CardPosManager::GetInstance()->SetXYA();
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) TideCardsInHand(p);
}

void AnimationManager::PutOutLeaveCards() {
  if (!IsThreePlayerMode(GameConstThisGame::gameMode)) return;
  engine::Object* area = GameLinks::gameModule().FindWidgetObject("Player2HandCard#");
  const auto slots = CardPosManager::GetInstance()->CardsInLeaveHorizontal();
  const auto& kitty = CardController::GetInstance()->leaveCards;
  for (size_t k = 0; k < kitty.size() && k < slots.size(); ++k) Place(kitty[k], area, slots[k], {}, true);
}

void AnimationManager::BeforeNewGameAnime() {
  auto* table = dynamic_cast<GameModule*>(&GameLinks::gameModule());
  if (!table) return;
  for (const char* panel : {"OurPointPanel#", "TheirPointPanel#", "TheirPointPanel_Left#"})
    table->SetWidgetAlpha(panel, 0.f);
  for (int i = 0; i < 4; ++i) table->SetWidgetAlpha("Player" + std::to_string(i) + "#", 0.f);
  table->SetModePlayerRootPos(IsThreePlayerMode(GameConstThisGame::gameMode) ? GameModule::threePosY
                                                                              : GameModule::normalPosY);
  table->SetPlayerInitState();
}

void AnimationManager::IncreaseDisLegalCards() {
  auto* table = dynamic_cast<GameModule*>(&GameLinks::gameModule());
  auto& ps = PlayerController::GetInstance()->playerInfos;
  if (!table || ps.empty() || !ps[0]) return;
  table->BackCardLightEndTurn();
  table->DarkLightUnLegalCards();
  PlayerInfo* human = ps[0];
  int xBefore = 0, x = 0, xAfter = 0;
  bool seenLegal = false;
  for (CardInstance* c : human->cardsInHand) {
    if (!c) continue;
    if (std::find(human->legalCards.begin(), human->legalCards.end(), c) != human->legalCards.end()) {
      ++x;
      seenLegal = true;
    } else {
      ++(seenLegal ? xBefore : xAfter);
    }
  }
  auto* pos = CardPosManager::GetInstance();
  const bool spread = xBefore + xAfter > 0;
  const auto slots = spread ? pos->CardInHandPosLegal(xBefore, x, xAfter) : pos->CardsInHandPos(human->cardsInHand);
  const int n = static_cast<int>(slots.size());
  int k = 0;
  for (CardInstance* c : human->cardsInHand) {
    if (!c || k >= n) continue;
    const engine::Vec3 slot = spread ? slots[k] : slots[n - 1 - k];
    ++k;
    c->defaultPos = slot.xy();
    Place(c, human->handCardsArea, slot, pos->CardInHandAngle(slot), false);
  }
}

void AnimationManager::IncreaseDisLegalCards(PlayerInfo* player) {
  auto* table = dynamic_cast<GameModule*>(&GameLinks::gameModule());
  if (!table || !player) return;
  table->BackCardLightEndTurn(player);
  table->DarkLightUnLegalCards(player);
}

void AnimationManager::TryShowGameBeginAnimation() {
  BeforeNewGameAnime();
  GameBeginAnimation();
  GameController::GetInstance()->SetRoundEndState();
}

void AnimationManager::GameBeginAnimation() {
  if (GameLinks::HasGameModule()) {
    // The panels of the mode appear (as after the match-start intro) and the deal lies in the hands.
    if (auto* table = dynamic_cast<GameModule*>(&GameLinks::gameModule())) table->PlayLastGameInit();
    ReTideCardsSortInHand();
    PutOutLeaveCards();
  }
  // The human's hand turns face up when his bidding turn comes (or the 3-5-8 targets are set).
  DelayManager::DelayCallBack(1.2f, [] { AnimationManager::GetInstance()->CallBidAnim(); });
}

void AnimationManager::DropThisCardAnim(CardInstance* cardInstance, SeatNumber seatNumber) {
  if (GameLinks::HasGameModule()) {
    const int seat = static_cast<int>(seatNumber);
    engine::Object* spot = GameLinks::gameModule().FindWidgetObject("DropPos" + std::to_string(seat) + "#");
    if (engine::Object* o = ObjectOf(cardInstance); o && spot) {
      o->setParent(spot);
      o->setAsLastSibling();
      if (auto* r = engine::RectTransform::of(o)) {
        r->setLocalPosition({0.f, 0.f, 0.f});
        r->setLocalEulerAngles({0.f, 0.f, 0.f});
      }
      cardInstance->ShowReallyCardFace();
    }
  }
  DelayManager::DelayCallBack(0.2f, [cardInstance] { AnimationManager::GetInstance()->AfterDropThisCard(cardInstance); });
}

// The winner is named when the trick's last card lands; the collection starts
// later, from the trick end.
void AnimationManager::AfterDropThisCard(CardInstance* card) {
  auto* gc = GameController::GetInstance();
  auto& ps = PlayerController::GetInstance()->playerInfos;
  nowFinishedAnimaCards += 1;
  if (static_cast<int>(gc->cardsInDropPool.size()) == gc->PlayerCount()) {
    if (PlayerInfo* winner = gc->JudgeCardTrick()) {
      if (GameConstThisGame::gameMode == GameMode::Part) {
        PlayerInfo* leader = ps[gc->firstMovePlayerIndex];
        const bool isWin = winner == leader || winner->playerID == (leader->playerID + 2) % 4;
        leader->UpdateNoLoseCardSuits(isWin, gc->cardsInDropPool.front());
      }
      gc->firstMovePlayerIndex = winner->playerID;
    }
  }
  if (card->cardSuit == gc->trumpSuit()) gc->trumpBroken = true;
  if (auto* table = dynamic_cast<GameModule*>(&GameLinks::gameModule())) table->CheckTrumpBroken();
  if (card->owner && card->owner->playerID != 0) {
    if (ISimpleAI* ai = card->owner->mySimpleAI())
      if (PlayerCardSuit* panel = ai->myPlayerCardSuit()) panel->UpdateCardSuitState();
  } else {
    if (auto* table = dynamic_cast<GameModule*>(&GameLinks::gameModule())) {
      table->ToAiTurn();
    } else if (auto* fsm = GameFSM::instance) {
      fsm->isAiTurn = true;
      fsm->isPlayerTurn = false;
    }
  }
  gc->isAIOverDrop = true;
}

void AnimationManager::GetCardTrickAnimation() {
  auto* gc = GameController::GetInstance();
  if (static_cast<int>(gc->cardsInDropPool.size()) != gc->PlayerCount()) return;
  std::vector<CardInstance*> collected = gc->cardsInDropPool;
  gc->cardsInDropPool.clear();
  DelayManager::DelayCallBack(0.48f, [collected] {
    for (CardInstance* c : collected)
      if (c->view) c->view->ReturnToDeck();
    if (auto* finish = FinishGameManger::Instance()) finish->CheckRoundEnd();
  });
}

}  // namespace Korvane::Quelt
