#pragma once
// The card exchanges of the three-player modes, as rules over the hands:
//
//   - the kitty exchange (Gommeli, Fixed): the declarer takes the four table
//     cards into the slots of four cards of his own, which he buries. A
//     computer buries its four lowest side-suit cards by number (on equal
//     numbers the card of the shorter suit first), and only with fewer than
//     four side cards its lowest trumps as well;
//   - the 3-5-8 exchanges (Fixed): a winner of the last round gives a low card
//     and takes a high card of the same suit from a loser. A computer winner's
//     plan rotates through the suits from spades; the k-th exchange in a suit
//     gives the winner's k-th lowest card for the loser's k-th highest, and only
//     for a higher card.
//
// Nothing here moves a card on screen: the seats' and the dialogs' animations
// call these before or after they play.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class CardSwap {
 public:
  // Pairs of the winner's card and the loser's card it is traded for, in the order found.
  using Plan = std::vector<std::pair<CardInstance*, CardInstance*>>;
  using Kitty = std::array<CardInstance*, 4>;

  // ---- The kitty exchange.
  // The hand slots of the four cards a computer declarer buries (-1 for a
  // place the hand cannot fill, which a hand of 16 never leaves).
  static std::array<int, 4> KittyBurial(const PlayerInfo& declarer);
  // Kitty card i takes the hand slot of buried[i]; the buried cards count as
  // out of play for the suit tracking. Owners change only when it is settled.
  static void TakeKitty(PlayerInfo& declarer, const std::vector<CardInstance*>& buried, const Kitty& kitty);
  // The kitty cards belong to the declarer, and his suit grouping is that of his hand again.
  static void SettleKitty(PlayerInfo& declarer, const Kitty& kitty);

  // ---- The 3-5-8 exchanges.
  // The plan of a computer winner's `count` exchanges with the loser.
  static Plan WinnerPlan(const PlayerInfo& winner, const PlayerInfo& loser, int count);
  // Every pair changes hands: owners, resting places and angles, and slots
  // (each card takes the other's); both suit groupings are rebuilt.
  static void Trade(const Plan& plan, PlayerInfo& winner, PlayerInfo& loser);
  // Whether the giver can still give the taker a card: in some suit both
  // hold, the taker's highest card is above the giver's lowest.
  static bool CanOffer(const PlayerInfo& giver, const PlayerInfo& taker);
  // The player's highest card of the suit by his grouping; none when he lacks it.
  static CardInstance* Highest(const PlayerInfo& player, CardSuit suit);

  // "w-l": the key of the exchanges player w owes player l.
  static std::string Key(int winnerId, int loserId);
};

}  // namespace Korvane::Quelt
