/*
 * Sorts three players by the sign of their balance and puts a pair on one side into serving order.
 */
#include "game/bidding/FixedSwapPlan.h"

#include <cstdlib>

namespace Korvane::Quelt {

FixedSwapPlan FixedSwapPlan::Of(const std::array<int, 3>& lastTricks) {
  FixedSwapPlan plan;
  plan.last_ = lastTricks;
  for (int id = 0; id < 3; ++id) {
    if (lastTricks[id] > 0) plan.winners.push_back(id);
    if (lastTricks[id] < 0) plan.losers.push_back(id);
  }
  if (plan.winners.size() == 2 && plan.losers.size() == 1) {
    const int l = plan.losers[0];
    plan.winners = {(l + 1) % 3, (l + 2) % 3};
  } else if (plan.losers.size() == 2 && plan.winners.size() == 1) {
    // Balances {-1, 3, -2} give winner 1 and losers found as 0, 2, reordered to 2, 0; Owed(1, 2)
    // is then 2 and Owed(1, 0) is 1.
    const int w = plan.winners[0];
    plan.losers = {(w + 1) % 3, (w + 2) % 3};
  }
  return plan;
}

int FixedSwapPlan::Owed(int w, int l) const {
  if (w < 0 || w > 2 || l < 0 || l > 2) return 0;
  return std::abs(winners.size() == 1 ? last_[l] : last_[w]);
}

}  // namespace Korvane::Quelt
