#include "game/ai/SimpleAI.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/core/CardInstance.h"
#include "game/core/GameCardInfo.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerCardSuit.h"
#include "game/core/PlayerController.h"
#include "game/table/AnimationManager.h"

namespace Korvane::Quelt {

ISimpleAI* SimpleAI::Create(engine::Object* playerObject, PlayerInfo& player) {
  if (!playerObject) return nullptr;
  return playerObject->addComponent<SimpleAI>(&player);
}

void SimpleAI::SetPartner() {
  partner = nullptr;
  if (GameConstThisGame::gameMode != GameMode::Part || !playerInfo) return;
  auto& ps = PlayerController::GetInstance()->playerInfos;
  if (ps.size() == 4) partner = ps[(playerInfo->playerID + 2) % 4];
}

std::pair<int, CardInstance*> SimpleAI::DropCardAI() {
  auto* gc = GameController::GetInstance();
  GameCardInfo::UpdateTopCardDic();
  playerInfo->SetLegalCardSuit(gc->cardSuitThisTurn);
  if (playerInfo->legalCards.empty()) return {0, nullptr};
  const int pick = engine::Engine::current().random().range(0, static_cast<int>(playerInfo->legalCards.size()));
  CardInstance* card = playerInfo->legalCards[pick];
  return {gc->GetSuitOrderIndex(card->cardSuit), card};
}

void SimpleAI::DropSelectCard(CardInstance* card) {
  if (!card || !playerInfo) return;
  auto* gc = GameController::GetInstance();
  const bool leads = gc->cardsInDropPool.empty();
  gc->cardsInDropPool.push_back(card);
  AnimationManager::GetInstance()->DropThisCardAnim(card, playerInfo->seatNumber);
  playerInfo->dropCardThisTurn = card;
  for (auto& slot : playerInfo->cardsInHand)
    if (slot == card) slot = nullptr;
  playerInfo->UpdateLeaveCardSuits(card);
  playerInfo->RemoveCardFromHand(card);
  playerInfo->hasBeenDropCard = true;
  GameConst::dropCardCountList[ToInt(card->cardSuit)] += 1;
  const CardSuit led = gc->LedSuit();
  const CardSuit trump = gc->trumpSuit();
  if (leads || card->cardSuit == led) {
    UpdateCardSuitInfo(-1, false);
  } else {
    UpdateCardSuitInfo(ToInt(led), false);
    if (card->cardSuit != trump) UpdateCardSuitInfo(ToInt(trump), false);
  }
  if (playerInfo->handCardInfoDic.empty())
    for (CardSuit s : kAllSuits) UpdateCardSuitInfo(ToInt(s), false);
  if (card->cardSuit == trump) gc->hasDropTrump = true;
}

void SimpleAI::UpdateCardSuitInfo(int dropCardSuit, bool updateImageState) {
  if (!playerInfo || playerInfo->playerID == 0 || !GameLinks::HasGameModule()) return;
  const std::string widget = "CardSuitBg" + std::to_string(static_cast<int>(playerInfo->seatNumber)) + "#";
  engine::Object* bg = GameLinks::gameModule().FindWidgetObject(widget);
  myPlayerCardSuit_ = bg ? bg->getComponent<PlayerCardSuit>() : nullptr;
  if (!myPlayerCardSuit_) return;
  myPlayerCardSuit_->playerID = playerInfo->playerID;
  myPlayerCardSuit_->UpdateCardSuitInfo(dropCardSuit, updateImageState);
}

}  // namespace Korvane::Quelt
