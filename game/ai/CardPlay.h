#pragma once
// What playing one card does to the round's model, apart from its flight to
// the table and the seat's suit panel: the card leaves the hand slots and the
// per-suit view, the seat's public void flags learn what the card shows, the
// round's per-suit count of played cards grows, and the first trump of the
// round raises hasDropTrump. Every hand the computer holds plays through it,
// and so does the partner's open hand when the human taps its cards.
#include <array>

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class CardPlay {
 public:
  // What the seat's suit panel must hear after the play.
  struct PanelNews {
    // CardSuit values the seat has just shown it lacks, in the order the panel
    // records them (the led suit, then trump); -1 when nothing new is known.
    std::array<int, 2> absentSuits{-1, -1};
    // The seat played its last card, so it holds no suit at all.
    bool lastCard = false;
  };

  // The card, in the seat's hand and legal now, is already in the trick.
  static PanelNews TakeFromHand(PlayerInfo& seat, CardInstance* card);
};

}  // namespace Korvane::Quelt
