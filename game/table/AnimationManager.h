#pragma once
// Placeholder: the table's animation service. Its timings stand in for the
// animations (the deal 1.2 s, a card's flight 0.2 s, a trick's collection
// 0.48 s); what happens when they end is kept: the landing judges a full trick
// and passes the turn, the collection's end asks for the round end. Cards are
// put in their places at once: the hands and the kitty at the deal and after
// the trump choice, a played card on its seat's spot. The bidding half
// (AnimationManagerBid.cpp) names a declarer and a trump.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include "framework/tool/CoroutineHandler.h"
#include "framework/tool/DelayManager.h"
#include "framework/tool/Singleton.h"
#include "game/core/GameTypes.h"
#include "game/core/IAnimationManager.h"

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class AnimationManager : public KorvaneFrame::Tool::Singleton<AnimationManager>, public IAnimationManager {
 public:
  int nowFinishedAnimaCards = 0;
  bool isOnBid = false;
  // The rest positions of the four bid badges, recorded by the table screen.
  std::vector<engine::Vec3> bidPosList;

  void AnimationInit() override;
  void TryShowGameBeginAnimation() override;
  // The panels hidden, the side seats placed and the counters emptied before a hand.
  void BeforeNewGameAnime();
  // The human's hand (or the open top hand) with the legal cards lit and spread wider.
  void IncreaseDisLegalCards() override;
  void IncreaseDisLegalCards(PlayerInfo* player) override;
  void GameBeginAnimation();
  void DropThisCardAnim(CardInstance* cardInstance, SeatNumber seatNumber);
  void AfterDropThisCard(CardInstance* cardInstance);
  void GetCardTrickAnimation() override;
  // Every hand, and one hand, laid out on its slots (after the trump choice).
  void ReTideCardsSortInHand();
  void TideCardsInHand(PlayerInfo* player);
  void PutOutLeaveCards();
  void SetNowFinishedAnimaCards(int count) override { nowFinishedAnimaCards = count; }

  // ---- Bidding (game/bidding/AnimationManagerBid.cpp) -----------------------
  // The bidding turn loop of each mode, the bid bubbles, and the end of the
  // bidding: the contract, the trump choice with its emblem animation and the
  // hand-over to play (or to the kitty exchange). isOnBid above is the turn's
  // wait: raised while a seat answers, lowered when its bubble has popped.
  using CoroutineHandler = KorvaneFrame::Tool::Extend::CoroutineHandler;

  // The player whose bidding turn it is; after the bidding, the declarer.
  int playerIndex = 0;
  // The end rule of Normal, Part or Gommeli holds.
  bool isEndBid = false;
  // Turns taken in this round's bidding.
  int turnIndex = 0;
  // The 3-5-8 counters of the previous round, by player id.
  std::array<int, 3> playerLastTrick{};

  // The entry after the deal: the mode's first tip, else the routine.
  void CallBidAnim();
  // Starts the mode's routine; isCancel continues a resumed round's bidding state.
  void CallBidAnim(bool isCancel);
  engine::Routine CallBidAnimIE_Normal();
  engine::Routine CallBidAnimIE_Spades();
  engine::Routine CallBidAnimIE_Part();
  engine::Routine CallBidAnimIE_Gommeli();
  engine::Routine CallBidAnimIE_Fixed();
  // The answer of the seat at playerIndex in its bubble; the seat has bid.
  void CallBidPlayerAnim(PlayerInfo* player);
  // The bubble's pop; its end lowers isOnBid.
  void BidAnim(int playerIndex, engine::Object* obj);
  Routine CallBidCoroutine() override { return callBidCoroutine_; }

  // The contract (all-pass rules), the declarer's lead and his trump choice.
  void SelectTrumpSuit();
  // The trump suit flies from the declarer's bubble to the table's emblem, which turns to it.
  void SelectTrumpSuitAnim(CardSuit trumpSuit);
  void ChooseBidMissType();
  void BidAlphaDown();
  void BidAlphaToSwapCards();
  void DropBidOnBoard();
  // The declarer's partner lays his hand open (Part).
  void ResetHandCardOnPartMode();

 private:
  friend class KorvaneFrame::Tool::Singleton<AnimationManager>;
  AnimationManager() = default;

  // The routine of Normal, Part (four seats) and Gommeli (three).
  engine::Routine SoloBidIE(int seats);
  void OnCallBidComplete();
  // The seat at playerIndex answers: a computer at once, the human through his dialog.
  void AskSeat();
  // The human's turn: his bid dialog of the mode answers through CallBidPlayerAnim.
  void OpenHumanBidDialog();
  // The human declarer's trump choice: the trump dialog calls SelectTrumpSuitAnim.
  void OpenHumanTrumpDialog();
  // The 1 s fade of the bubbles; the human's bubble's fade ends in lastStep.
  void FadeBidBubbles(std::function<void()> lastStep);
  void SwapCardsStep();
  void HandOverToPlay();
  // Runs fn only while the bidding's round is the running one (see bidRound_).
  std::function<void()> InBidRound(std::function<void()> fn);
  void OpenBidRound();
  void CloseBidRound();

  std::shared_ptr<CoroutineHandler> callBidCoroutine_;
  // The round scope of the bidding's continuations: a pending delayed call that
  // every restart cancels (DelayManager::StopAll). Tween callbacks that move
  // the flow run only while it is pending, so a fade that ends during a
  // restart's wait does nothing for the abandoned round.
  DelayManager::Handle bidRound_;
  // ---- End of bidding -------------------------------------------------------
};

}  // namespace Korvane::Quelt
