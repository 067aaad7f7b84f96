/*
 * Connects a computer seat to the rules and to the table. DropCardAI only picks a card through
 * CardChoice; DropSelectCard then plays one, changing the model first, starting the flight next
 * and updating the suit panel last. The partner found on the first frame feeds the choice and
 * stays null outside Part.
 */
#include "game/ai/SimpleAI.h"

#include <string>

#include "engine/core/Object.h"
#include "game/ai/CardChoice.h"
#include "game/core/CardInstance.h"
#include "game/core/CardPlay.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerCardSuit.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

// Answers null when there is no object to carry the component.
ISimpleAI* SimpleAI::Create(engine::Object* playerObject, PlayerInfo& player) {
  if (!playerObject) return nullptr;
  return playerObject->addComponent<SimpleAI>(&player);
}

void SimpleAI::onCreate() {
  if (playerInfo) playerInfo->hasBeenDropCard = false;
}

void SimpleAI::onFirstFrame() { SetPartner(); }

void SimpleAI::SetPartner() {
  // Cleared first, so that a repeated call outside Part leaves no partner from before.
  partner = nullptr;
  if (GameConstThisGame::gameMode != GameMode::Part || !playerInfo) return;
  auto& ps = PlayerController::GetInstance()->playerInfos;
  // Partners sit two ids apart: 1 finds 3, and 3 finds 5 % 4 = 1. The size check keeps the index
  // in range.
  if (ps.size() == 4) partner = ps[(playerInfo->playerID + 2) % 4];
}

// ---------------------------------------------------------------------------
// Card play

std::pair<int, CardInstance*> SimpleAI::DropCardAI() {
  // Position 0 can also come with a real card, so the null pointer is what tells that there is no
  // choice.
  if (!playerInfo) return {0, nullptr};
  return CardChoice::DropCardAI(*playerInfo, partner, GameConstThisGame::aiTpye);
}

// The card's flight lands frames later, on the model the play has completed.
void SimpleAI::DropSelectCard(CardInstance* card) {
  if (!card || !playerInfo) return;
  const CardPlay::PanelNews news = CardPlay::TakeFromHand(*playerInfo, card);
  AnimationManager::GetInstance()->DropThisCardAnim(card, playerInfo->seatNumber);
  // An empty first entry means nothing new is known, yet the panel still gets one call, with -1.
  // Otherwise each known suit gets its own call, so {1, 0} makes two and {1, -1} one.
  if (news.absentSuits[0] < 0) {
    UpdateCardSuitInfo(-1, false);
  } else {
    for (int suit : news.absentSuits)
      if (suit >= 0) UpdateCardSuitInfo(suit, false);
  }
  if (news.lastCard) UpdateAllSuitInfoAfterTheLast();
}

// ---------------------------------------------------------------------------
// Suit panel and hints

void SimpleAI::UpdateCardSuitInfo(int dropCardSuit, bool updateImageState) {
  // Player 0 gets no panel update from here, nor does any seat while the game module is absent.
  if (!playerInfo || playerInfo->playerID == 0 || !GameLinks::HasGameModule()) return;
  const std::string widget = "CardSuitBg" + std::to_string(static_cast<int>(playerInfo->seatNumber)) + "#";
  engine::Object* bg = GameLinks::gameModule().FindWidgetObject(widget);
  // The panel is looked up again on each call, so the pointer is reset to null when the widget
  // cannot be found.
  myPlayerCardSuit_ = bg ? bg->getComponent<PlayerCardSuit>() : nullptr;
  if (!myPlayerCardSuit_) return;
  myPlayerCardSuit_->playerID = playerInfo->playerID;
  myPlayerCardSuit_->UpdateCardSuitInfo(dropCardSuit, updateImageState);
}

void SimpleAI::UpdateAllSuitInfoAfterTheLast() {
  for (CardSuit s : kAllSuits) UpdateCardSuitInfo(ToInt(s), false);
}

// Every legal card of the led suit beats the trick when the seat holds more of
// that suit than it may play; without the led suit the seat must trump, and
// over-trump when a trump is winning.
void SimpleAI::UnLegalTips() {
  if (!playerInfo) return;
  auto* gc = GameController::GetInstance();
  const CardSuit led = gc->LedSuit();
  auto& tips = TableLinks::tipsManager();
  if (playerInfo->GetLegalCardInfoDic().contains(led)) {
    const auto* held = playerInfo->handCardInfoDic.find(led);
    // Five cards held with two legal asks for a bigger card; with all five legal the tip only asks
    // to follow suit.
    const bool allLegal = held && playerInfo->legalCards.size() == held->size();
    tips.ShowCardSuitTips(2.5f, allLegal ? "FollowSampleSuit_Tips" : "BiggerSampleSuit_Tips", false);
  } else {
    // Without a best card so far this is false, and the tip asks for any trump.
    const bool trumpWins = gc->maxCardNow && gc->maxCardNow->cardSuit == gc->trumpSuit();
    tips.ShowCardSuitTips(2.5f, trumpWins ? "BiggerTrumpSuit_Tips" : "FollowTrumpSuit_Tips", true);
  }
}

}  // namespace Korvane::Quelt
