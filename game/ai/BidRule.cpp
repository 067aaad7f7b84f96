/*
 * Turns hand estimates into bids. SeatTurn gathers the match state and passes it to Decide, which
 * searches the suits and then tests for a pass; SpadesBid goes its own way through the nil check.
 */
#include "game/ai/BidRule.h"

#include <cmath>

#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"

namespace Korvane::Quelt {

int BidRule::Floor(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return 5;
    case GameMode::Part:
    case GameMode::Gommeli: return 8;
    default: return 0;
  }
}

int BidRule::RoundHalfEven(float x) {
  const float down = std::floor(x);
  const float rest = x - down;
  int r = static_cast<int>(down);
  // Testing against 0 also covers negative odd values, whose remainder is -1: -0.5 gives 0.
  if (rest > 0.5f || (rest == 0.5f && r % 2 != 0)) ++r;
  return r;
}

int BidRule::SpadesCeiling(float estimate) {
  // Kept in a float before the ceiling: in double, 5 x 0.6f would be just above 3.
  const float share = estimate * 0.6f;
  return static_cast<int>(std::ceil(share));
}

void BidRule::BestSuitSearch(HandEvaluation& hand, BidTurn& turn) {
  for (CardSuit suit : kAllSuits) {
    // Both flags live in the hand, so they are reset for each suit lest one estimate affect the
    // next.
    hand.canCallNil = true;
    hand.hasAnyACard = false;
    const int r = RoundHalfEven(hand.SeniorBidNumber(suit));
    if (r > turn.bidNumber) {
      turn.bidNumber = r;
      turn.trumpSuit = suit;
    }
  }
}

int BidRule::SpadesBid(HandEvaluation& hand) {
  hand.canCallNil = true;
  hand.hasAnyACard = false;
  return hand.CheckNil(SpadesCeiling(hand.SeniorBidNumber(CardSuit::Spade)));
}

BidTurn BidRule::Decide(GameMode mode, HandEvaluation& hand, BidTurn seat, int holderBid, int playerID, bool guided,
                        const std::function<int()>& draw) {
  // Returns before the search, so bid and suit stay as they came in.
  if (mode == GameMode::Normal && guided) {
    seat.isPassBid = true;
    return seat;
  }
  BestSuitSearch(hand, seat);
  // An equal bid passes too: 6 against a holder's 6. The raised bid and suit are returned even on
  // a pass, so callers must look at isPassBid.
  seat.isPassBid = seat.bidNumber < Floor(mode) || seat.bidNumber <= holderBid ||
                   (mode == GameMode::Part && playerID == 2) || draw() == 0;
  return seat;
}

BidTurn BidRule::SeatTurn(HandEvaluation& hand, const PlayerInfo& seat, bool guided, const std::function<int()>& draw) {
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  const int holder = GameController::GetInstance()->trumpPlayerIndex;
  // Without a valid holder the bid to beat is 0.
  const int holderBid = (holder >= 0 && holder < static_cast<int>(ps.size()) && ps[holder]) ? ps[holder]->bidNumber : 0;
  return Decide(GameConstThisGame::gameMode, hand, {seat.bidNumber, seat.trumpSuit, seat.isPassBid}, holderBid,
                seat.playerID, guided, draw);
}

}  // namespace Korvane::Quelt
