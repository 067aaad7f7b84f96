#pragma once
// Who exchanges with whom at the start of a 3-5-8 round, from the last round's
// balances (tricks taken minus target, by player id): a player above his
// target is a winner, one below a loser. Each winner owes each loser
// exchanges: a single winner as many as that loser fell short, two winners
// each as many as he was over. The balances sum to 0, so there is nobody, one
// winner with one or two losers, or two winners with one loser; with two, they
// are served from the single player's left: (id + 1) mod 3, then (id + 2) mod 3.
#include <array>
#include <vector>

namespace Korvane::Quelt {

class FixedSwapPlan {
 public:
  // Player ids in the order they are served.
  std::vector<int> winners;
  std::vector<int> losers;

  static FixedSwapPlan Of(const std::array<int, 3>& lastTricks);
  // The exchanges winner w owes loser l.
  int Owed(int w, int l) const;

 private:
  std::array<int, 3> last_{};
};

}  // namespace Korvane::Quelt
