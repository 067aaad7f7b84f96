#pragma once
// The bidding's rules without its table and its waits: who is asked next,
// when each mode's bidding is over, the targets of Fixed, and the contract the
// end of the bidding settles. AnimationManager's bidding routines put the
// bubbles, the dialogs and the waits around them; the arena's rounds run on
// them alone.
//
// Turn order: from the round's first mover by player index, in Normal, Part
// and Gommeli passing over the seats that passed earlier. End rules: Normal
// and Part once three of the four have passed and every seat has had a turn,
// Gommeli the same with two of three; Spades after four turns, one bid each.
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class BidTurns {
 public:
  // The seats that bid in the mode: 3 in Gommeli and Fixed, else 4.
  static int SeatCount(GameMode mode);
  // The players of the round whose isPassBid is raised.
  static int PassedCount();

  // Before a turn: playerIndex moves past the seats that passed earlier (never
  // in Spades). False when every seat has passed.
  static bool SkipPassed(GameMode mode, int& playerIndex);
  // Whether the mode's bidding is over after turnIndex turns.
  static bool EndRuleHolds(GameMode mode, int turnIndex);
  // The player whose turn follows playerIndex's.
  static int NextSeat(GameMode mode, int playerIndex);

  // Fixed has no bidding: from the first mover the targets 8, 5 and 3, kept
  // negated in bidNumber and getCardTrick; the first mover declares.
  static void SetFixedTargets(int firstMover);

  // The end of the bidding up to the trump choice: the mode's all-pass contract
  // (the first mover declares with 4 in Normal, 7 in Part and Gommeli), in
  // Fixed the first mover's estimate and suit, and the declarer made the first
  // mover of play; playerIndex names him too. Returns the declarer; -1 in
  // Spades, which has none and changes nothing.
  static int SettleContract(GameMode mode, int& playerIndex);

  // The trump's suit order for the round: every card renumbered by it, the
  // hands sorted again (and laid out again where a table shows them).
  static void ApplyTrumpOrder(CardSuit trump);
};

}  // namespace Korvane::Quelt
