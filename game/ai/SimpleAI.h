#pragma once
// The computer player of one player object ("Player0" to "Player3"). Every
// seat has one, the human's included: it plays the human's hand when his
// partner declares in Part, and its hint tells the human why a tapped card may
// not be played. It chooses cards by the running match's level (CardChoice),
// applies its plays (CardPlay plus the card's flight) and keeps the suit panel
// of its seat up to date. It holds no state of the round of its own.
#include "engine/core/Component.h"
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
 protected:
  void onCreate() override;
  void onFirstFrame() override;

 private:
  PlayerCardSuit* myPlayerCardSuit_ = nullptr;
};

}  // namespace Korvane::Quelt
