/*
 * Builds the table that ties each stored name to its member, so the history's reader and writer
 * can handle a record without naming its fields.
 */
#include "game/core/PCPointRoundInfo.h"

namespace Korvane::Quelt {

// The member's own name becomes the stored name, so renaming a member makes the reader refuse
// records saved before.
#define QUELT_FIELD(f) PCPointRoundInfo::Field{#f, &PCPointRoundInfo::f}

const std::array<PCPointRoundInfo::Field, 18>& PCPointRoundInfo::Fields() {
  static const std::array<Field, 18> fields{
      QUELT_FIELD(roundId),          QUELT_FIELD(player0GetTrick),    QUELT_FIELD(player1GetTrick),
      QUELT_FIELD(player2GetTrick),  QUELT_FIELD(player3GetTrick),    QUELT_FIELD(player0BidNum),
      QUELT_FIELD(player1BidNum),    QUELT_FIELD(player2BidNum),      QUELT_FIELD(player3BidNum),
      QUELT_FIELD(aTeamBags),        QUELT_FIELD(bTeamBags),          QUELT_FIELD(bTeamBonus),
      QUELT_FIELD(aTeamPoints),      QUELT_FIELD(bTeamPoints),        QUELT_FIELD(nowATeamLastBags),
      QUELT_FIELD(nowBTeamLastBags), QUELT_FIELD(nowATeamLastPoints), QUELT_FIELD(nowBTeamLastPoints),
  };
  return fields;
}

#undef QUELT_FIELD

}  // namespace Korvane::Quelt
