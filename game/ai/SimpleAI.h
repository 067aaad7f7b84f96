#pragma once
// The computer player of one player object ("Player0" to "Player3"). Every
// seat has one, the human's included: it plays the human's hand when his
// partner declares in Part, and its hint tells the human why a tapped card may
// not be played. It chooses cards by the running match's level (CardChoice),
// applies its plays (CardPlay plus the card's flight) and keeps the suit panel
// of its seat up to date. It holds no state of the round of its own.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/ai/CardSwap.h"
#include "game/core/ISimpleAI.h"

namespace Korvane::Quelt {

class PlayerInfo;

class SimpleAI : public engine::Component, public ISimpleAI {
 public:
  explicit SimpleAI(PlayerInfo* player) : playerInfo(player) {}

  PlayerInfo* playerInfo = nullptr;  // bound on creation, never changed
  PlayerInfo* partner = nullptr;     // the player opposite in Part, else none

  // In Part the player opposite ((id + 2) mod 4); none in the other modes.
  void SetPartner() override;

  // The card to play now and its suit's position in the suit order.
  std::pair<int, CardInstance*> DropCardAI() override;
  // Plays a card of this seat's hand into the trick: the card starts its
  // flight, leaves the hand, and the void flags, counts and panel follow.
  void DropSelectCard(CardInstance* card) override;

  // The seat's suit panel ("CardSuitBg{seat}#"): records a suit the seat now
  // lacks (-1 for none) and what every computer seat lacks; refreshes the icons
  // when asked. Nothing for the human's seat or without the table.
  void UpdateCardSuitInfo(int dropCardSuit, bool updateImageState) override;
  // The seat has played its last card: every suit is absent.
  void UpdateAllSuitInfoAfterTheLast();
  PlayerCardSuit* myPlayerCardSuit() override { return myPlayerCardSuit_; }

  // Why a card the human tapped while following may not be played: follow
  // suit, play higher in the led suit, trump, or over-trump.
  void UnLegalTips() override;

  // The factory the app registers in GameLinks.
  static ISimpleAI* Create(engine::Object* playerObject, PlayerInfo& player);

  // ---- Bidding (SimpleAIBid.cpp) -------------------------------------------
  // The seat's answers at its bidding turn, by the running match's mode. The
  // estimate (SeniorBidNumber and its parts) is HandEvaluation's, built from
  // the hand at each call; the rule is BidRule's.
  // The nil test and the ace flag of the last estimate.
  bool canCallNil = true;
  bool hasAnyACard = false;
  void CallBid() override;
  void CallBid_Normal();
  void CallBid_Part();
  void CallBid_Gommeli();
  void CallBid_Spades();
  void CallBid_Fixed() override;
  // ---- End of bidding -------------------------------------------------------

  // ---- Exchanges (SimpleAISwap.cpp) ------------------------------------------
  // The kitty exchange of Gommeli and Fixed, and a computer winner's 3-5-8
  // exchanges; the choices are CardSwap's, the same at every level. Routines
  // and tween ends keep the round's scope: a restart leaves no exchange of an
  // old deal running into a new one.
  using CoroutineHandler = KorvaneFrame::Tool::Extend::CoroutineHandler;
  std::shared_ptr<CoroutineHandler> swapCardCor() override { return swapCardCor_; }
  // The human's kitty selection: a selected card drops back, another lifts.
  void SelectToSwapCard(CardInstance* card) override;
  std::array<int, 4> GetAISwapCards() override;
  // The kitty into the slots of the four buried cards, the animation, then the
  // computer declarer leads.
  void SwapCards() override;
  // The exchange's animation at this seat: 1.6 s at a computer seat (the buried
  // cards first step aside), 1.0 s for the human, whose hand is sorted again.
  engine::Routine SwapCardsAnimIE(std::vector<CardInstance*> removeCards) override;
  // Plans this winner's exchanges with the loser and plays them.
  void WinnerSwapToPlayer(PlayerInfo* beSwapedPlayer) override;
  // The winner's cards go over, 1 s later the loser's come back; then the model
  // follows, nothing more is owed and the exchange phase goes on.
  void SwapCardsAnim(const CardSwap::Plan& swapCardsDic, PlayerInfo* beSwapedPlayer);
  // The cards change hands in the model, and the counters move by the pairs traded.
  void SwapCardAfterPlayers(const CardSwap::Plan& swapCardsDic, PlayerInfo* beSwapedPlayer);
  // ---- End of exchanges -----------------------------------------------------

 protected:
  void onCreate() override;
  void onFirstFrame() override;

 private:
  PlayerCardSuit* myPlayerCardSuit_ = nullptr;
  std::shared_ptr<CoroutineHandler> swapCardCor_;
  // The end of a computer winner's exchanges with one loser.
  void FinishWinnerSwap(const CardSwap::Plan& plan, PlayerInfo* loser);
};

}  // namespace Korvane::Quelt
