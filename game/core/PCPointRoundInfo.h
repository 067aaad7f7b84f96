#pragma once
// One scored round of Part, as the round history keeps it and "RoundInfo.json"
// stores it: the four players' tricks and bids, the two teams' points (a =
// players 0 and 2, b = players 1 and 3) and their match totals before the
// round. The bag and bonus fields belong to the stored shape but are never
// set; there is no aTeamBonus.
#include <array>

namespace Korvane::Quelt {

struct PCPointRoundInfo {
  int roundId = 0;
  int player0GetTrick = 0, player1GetTrick = 0, player2GetTrick = 0, player3GetTrick = 0;
  int player0BidNum = 0, player1BidNum = 0, player2BidNum = 0, player3BidNum = 0;
  int aTeamBags = 0, bTeamBags = 0, bTeamBonus = 0;
  int aTeamPoints = 0, bTeamPoints = 0;
  int nowATeamLastBags = 0, nowBTeamLastBags = 0;
  int nowATeamLastPoints = 0, nowBTeamLastPoints = 0;

  struct Field {
    const char* name;
    int PCPointRoundInfo::*member;
  };
  // Every field with its stored name, in the stored order.
  static const std::array<Field, 18>& Fields();

  bool operator==(const PCPointRoundInfo&) const = default;
};

}  // namespace Korvane::Quelt
