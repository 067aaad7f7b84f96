#pragma once
// A computer player's answer at its bidding turn, from its hand's estimate
// (HandEvaluation). The same at every computer level.
//
// Normal, Part, Gommeli: the best-suit search rounds the estimate of each suit
// (spades, hearts, diamonds, clubs; halves to the even neighbour) and keeps the
// first highest above the seat's standing bid; the seat then passes below the
// mode's floor (5, or 8 in Part and Gommeli), when its bid would not beat the
// holder's, when it is player 2 in Part, or on a coin toss; otherwise it bids
// its own rounded estimate. In the guided game a Normal seat passes at once.
// Spades: the spade estimate times 0.6, rounded up; 0 only for a nil hand.
// Fixed: the best-suit search alone names the first mover's trump.
#include <functional>

#include "game/ai/HandEvaluation.h"
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class PlayerInfo;

// A seat's bid state, as the bidding reads and writes it.
struct BidTurn {
  int bidNumber = 0;
  CardSuit trumpSuit = CardSuit::Spade;
  bool isPassBid = false;
};

class BidRule {
 public:
  // The lowest bid a computer makes, by mode (no floor where it never passes).
  static int Floor(GameMode mode);
  // Round half to even in single precision: 4.5 gives 4, 5.5 gives 6.
  static int RoundHalfEven(float x);
  // The Spades bid of an estimate before the nil rule: the smallest integer not
  // below estimate x 0.6, in single precision (5 gives 3, 10 gives 6).
  static int SpadesCeiling(float estimate);

  // Raises the turn's bid to the best rounded estimate above it, with its suit;
  // ties keep the earlier suit (spades, hearts, diamonds, clubs).
  static void BestSuitSearch(HandEvaluation& hand, BidTurn& turn);
  // The Spades bid of the hand, nil rule applied.
  static int SpadesBid(HandEvaluation& hand);
  // The answer of a seat in Normal, Part or Gommeli. `holderBid` is the bid of
  // the holder of the highest bid so far; `draw` gives 0 or 1 and is asked only
  // when the bid would otherwise stand.
  static BidTurn Decide(GameMode mode, HandEvaluation& hand, BidTurn seat, int holderBid, int playerID, bool guided,
                        const std::function<int()>& draw);
  // Decide for the seat at its turn in the running match: its standing bid, the
  // holder's bid (GameController.trumpPlayerIndex); nothing is written.
  static BidTurn SeatTurn(HandEvaluation& hand, const PlayerInfo& seat, bool guided, const std::function<int()>& draw);
};

}  // namespace Korvane::Quelt
