#pragma once
// One scored round of Normal, Spades, Gommeli or Fixed, as the round history
// keeps it and "RoundInfo.json" stores it: the players' tricks and bids, the
// round's points per player and the match totals before the round. The bag
// and bonus fields are part of the stored shape but never set. In the
// three-player modes the player-3 and d fields stay 0; in Fixed the tricks
// are tricks taken minus the target.
#include <array>

namespace Korvane::Quelt {

struct SPointRoundInfo {
  int roundId = 0;
  int player0GetTrick = 0, player1GetTrick = 0, player2GetTrick = 0, player3GetTrick = 0;
  int player0BidNum = 0, player1BidNum = 0, player2BidNum = 0, player3BidNum = 0;
  int aTeamBags = 0, bTeamBags = 0, cTeamBags = 0, dTeamBags = 0;
  int aTeamBonus = 0, bTeamBonus = 0, cTeamBonus = 0, dTeamBonus = 0;
  int aTeamPoints = 0, bTeamPoints = 0, cTeamPoints = 0, dTeamPoints = 0;
  int nowATeamLastBags = 0, nowBTeamLastBags = 0, nowCTeamLastBags = 0, nowDTeamLastBags = 0;
  int nowATeamLastPoints = 0, nowBTeamLastPoints = 0, nowCTeamLastPoints = 0, nowDTeamLastPoints = 0;

  struct Field {
    const char* name;
    int SPointRoundInfo::*member;
  };
  // Every field with its stored name, in the stored order.
  static const std::array<Field, 29>& Fields();

  bool operator==(const SPointRoundInfo&) const = default;
};

}  // namespace Korvane::Quelt
