#include "game/ai/BidRule.h"

#include <cmath>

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
  if (mode == GameMode::Normal && guided) {
    seat.isPassBid = true;
    return seat;
  }
  BestSuitSearch(hand, seat);
  seat.isPassBid = seat.bidNumber < Floor(mode) || seat.bidNumber <= holderBid ||
                   (mode == GameMode::Part && playerID == 2) || draw() == 0;
  return seat;
}

}  // namespace Korvane::Quelt
