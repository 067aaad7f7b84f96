/*
 * Pairs the name of each stored field with a pointer to its member in one shared table, so that
 * code can walk a round's values in order.
 */
#include "game/core/SPointRoundInfo.h"

namespace Korvane::Quelt {

// #f takes the member's own spelling, so renaming a member renames its stored field too.
#define QUELT_FIELD(f) SPointRoundInfo::Field{#f, &SPointRoundInfo::f}

const std::array<SPointRoundInfo::Field, 29>& SPointRoundInfo::Fields() {
  // Built on the first call. The size is 1 id + 7 groups of 4 = 29; with fewer entries the tail
  // would hold null names and members.
  static const std::array<Field, 29> fields{
      QUELT_FIELD(roundId),
      QUELT_FIELD(player0GetTrick),    QUELT_FIELD(player1GetTrick),    QUELT_FIELD(player2GetTrick),
      QUELT_FIELD(player3GetTrick),    QUELT_FIELD(player0BidNum),      QUELT_FIELD(player1BidNum),
      QUELT_FIELD(player2BidNum),      QUELT_FIELD(player3BidNum),      QUELT_FIELD(aTeamBags),
      QUELT_FIELD(bTeamBags),          QUELT_FIELD(cTeamBags),          QUELT_FIELD(dTeamBags),
      QUELT_FIELD(aTeamBonus),         QUELT_FIELD(bTeamBonus),         QUELT_FIELD(cTeamBonus),
      QUELT_FIELD(dTeamBonus),         QUELT_FIELD(aTeamPoints),        QUELT_FIELD(bTeamPoints),
      QUELT_FIELD(cTeamPoints),        QUELT_FIELD(dTeamPoints),        QUELT_FIELD(nowATeamLastBags),
      QUELT_FIELD(nowBTeamLastBags),   QUELT_FIELD(nowCTeamLastBags),   QUELT_FIELD(nowDTeamLastBags),
      QUELT_FIELD(nowATeamLastPoints), QUELT_FIELD(nowBTeamLastPoints), QUELT_FIELD(nowCTeamLastPoints),
      QUELT_FIELD(nowDTeamLastPoints),
  };
  return fields;
}

#undef QUELT_FIELD

}  // namespace Korvane::Quelt
