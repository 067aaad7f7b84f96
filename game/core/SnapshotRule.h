#pragma once
// What a stored list of decision snapshots must be for the game to resume it:
// a state the round could have reached and can play on from. The list is read
// as the round writes it: one bid-phase snapshot of a kind the mode has (the
// human's first bid, the 3-5-8 exchange, his trump choice or his kitty
// exchange), then one card to play per trick, tricks 0, 1, 2, ... in order.
// Each snapshot must hold every card of the deck once: in the hands, on the
// table, among the cards already played (counted per suit) and, before the
// kitty exchange of the three-player modes, in the kitty; hands of the size the
// trick count and the turn leave; the player to move the one after the cards
// on the table, who at a card to play is the human; tricks taken adding up to
// tricks played; the mode's seats, each once; and the bidding where the kind
// says it stands. The hands of two card plays in a row only lose cards.
//
// Plain C++ over the stored values and the mode alone: the resume asks it
// before anything of the game is touched.
#include <optional>
#include <string>
#include <vector>

#include "game/core/CancelInit.h"
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class SnapshotRule {
 public:
  // Why the list cannot be resumed in the mode ("snapshot 2: player 1 holds 11
  // cards, not 12"), or nothing when it can.
  static std::optional<std::string> Refusal(const std::vector<CancelInit>& list, GameMode mode);
  // The same for one snapshot, position aside.
  static std::optional<std::string> Refusal(const CancelInit& snapshot, GameMode mode);
  // Whether the mode has decisions of the kind.
  static bool KindInMode(CancelType kind, GameMode mode);
};

}  // namespace Korvane::Quelt
