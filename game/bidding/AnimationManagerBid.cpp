// Placeholder: the bidding half of AnimationManager. Until the bidding turn
// loop and its dialogs exist, the first mover declares with his longest suit
// (spades in Spades mode), and after a second the play begins as the end of
// the bidding would begin it.
#include "framework/tool/DelayManager.h"
#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"

namespace Korvane::Quelt {

void AnimationManager::CallBidAnim() {
  // What the entry of the bidding and the human's bid dialog will do: the mode
  // button works again, and the human's hand turns face up.
  GameLinks::gameModule().SetGameModeBtnState(true, false);
  if (GameLinks::HasGameModule()) CardController::GetInstance()->ShowReallyCardFaceOnHand();
  DelayManager::DelayCallBack(1.f, [] { AnimationManager::GetInstance()->SelectTrumpSuit(); });
}

void AnimationManager::SelectTrumpSuit() {
  auto* gc = GameController::GetInstance();
  auto& ps = PlayerController::GetInstance()->playerInfos;
  const GameMode mode = GameConstThisGame::gameMode;
  gc->trumpPlayerIndex = gc->firstMovePlayerIndex;
  PlayerInfo* declarer = ps[gc->trumpPlayerIndex];
  CardSuit trump = CardSuit::Spade;
  if (mode != GameMode::Spades) {
    int counts[4] = {};
    for (CardInstance* c : declarer->cardsInHand)
      if (c) ++counts[ToInt(c->cardSuit)];
    for (CardSuit s : kAllSuits)
      if (counts[ToInt(s)] > counts[ToInt(trump)]) trump = s;
  }
  declarer->trumpSuit = trump;
  for (PlayerInfo* p : ps) {
    p->hasBeenCallBid = true;
    p->bidNumber = p == declarer ? 5 : 0;
    p->isPassBid = p != declarer;
  }
  GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(trump);
  CardController::GetInstance()->UpdateCardInHandListIndex();
  for (CardInstance* c : CardList::InitialCardList)
    if (c) c->InitCardValue();
  gc->ResetPlayerBidNumberBeforeStart();

  if (mode != GameMode::Spades) gc->firstMovePlayerIndex = gc->trumpPlayerIndex;
  gc->nowMovePlayerIndex = gc->firstMovePlayerIndex;
  if (auto* fsm = GameFSM::instance) {
    fsm->hasBeenChooseBid = true;
    fsm->isPlayerTurn = gc->nowMovePlayerIndex == 0;
    fsm->isAiTurn = !fsm->isPlayerTurn;
  }
}

}  // namespace Korvane::Quelt
