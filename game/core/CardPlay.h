#pragma once
// What playing one card does to the round's model, the same for every hand:
// the card joins the trick (a lead names the suit led), leaves its hand slot
// and the per-suit view, the seat's public void flags learn what it shows, the
// seat counts as having played this trick, the round's per-suit count of
// played cards grows, the first trump of the round raises hasDropTrump, and
// the game record hears the play. The human's own card (GameModule.DropCard),
// a computer's (SimpleAI.DropSelectCard) and the partner's open hand that the
// declaring human plays in Part (GameController.AIPlayerMoveInterast, through
// the partner's SimpleAI) all play through it; the card's flight, the seat's
// suit panel and handing the turn on stay with them.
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

  // The card is in the seat's hand and legal now; it is the seat's turn.
  static PanelNews TakeFromHand(PlayerInfo& seat, CardInstance* card);
};

}  // namespace Korvane::Quelt
