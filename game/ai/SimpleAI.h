#pragma once
// Placeholder: the computer player of one player object. It plays a random
// legal card (from the engine's seeded random numbers) and applies the play
// as the computer players will; hand evaluation, bidding and the play by
// level come with the computer players.
#include "engine/core/Component.h"
#include "game/core/ISimpleAI.h"

namespace Korvane::Quelt {

class PlayerInfo;

class SimpleAI : public engine::Component, public ISimpleAI {
 public:
  explicit SimpleAI(PlayerInfo* player) : playerInfo(player) {}

  PlayerInfo* playerInfo = nullptr;
  PlayerInfo* partner = nullptr;

  void SetPartner() override;
  std::pair<int, CardInstance*> DropCardAI() override;
  void DropSelectCard(CardInstance* card) override;
  void UpdateCardSuitInfo(int dropCardSuit, bool updateImageState) override;
  PlayerCardSuit* myPlayerCardSuit() override { return myPlayerCardSuit_; }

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

 private:
  PlayerCardSuit* myPlayerCardSuit_ = nullptr;
};

}  // namespace Korvane::Quelt
