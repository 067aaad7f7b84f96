#pragma once
// Judges at each round end whether the human side made its goal, and when the
// score sheet opens counts the round in the statistics of the running mode.
//
// Goal, with b and t the human's bid and tricks and b2, t2 those of player 2:
// Normal and Gommeli: a bid made (t >= b), or without a bid at least one
// trick; Spades: the bid made, a nil with no trick; Part: the team's bids
// made (t + t2 >= b + b2), or without a team bid both took a trick; Fixed: the
// human made his own target (his balance t, tricks taken minus target, is at
// least 0; player 2 is an opponent there and does not count).
#include "framework/tool/Singleton.h"
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class PlayerInfo;

class RoundManager : public KorvaneFrame::Tool::Singleton<RoundManager> {
 public:
  static inline bool isAchieveGoal = false;
  // The human's record (player 0).
  PlayerInfo* player = nullptr;

  // At the last trick of a round.
  void CheckAchieveGoal();
  // When the score sheet opens, after the history has been saved: the win
  // counter, the shut-out test and the round's counts. Nothing in the guided game.
  void AddInfoInRound();

  // The goal test on plain numbers.
  static bool IsGoalAchieved(GameMode mode, int bid, int tricks, int partnerBid, int partnerTricks);

  static void Reset() { isAchieveGoal = false; }

 private:
  friend class KorvaneFrame::Tool::Singleton<RoundManager>;
  RoundManager();
};

}  // namespace Korvane::Quelt
