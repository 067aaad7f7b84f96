/*
 * Decides whether the human side reached its goal and adds the round to the statistics of the
 * mode. CheckAchieveGoal leaves its verdict in a static flag that AddInfoInRound reads later, so
 * the check has to come first, or the win count follows an older verdict. The round's points in
 * FinishGameManger must also be set by then.
 */
#include "game/core/RoundManager.h"

#include "engine/core/StaticResets.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { RoundManager::Reset(); });

PlayerInfo* PlayerAt(int i) {
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  return i >= 0 && i < static_cast<int>(ps.size()) ? ps[i] : nullptr;
}
}  // namespace

// Before the first deal this finds null, which is why both methods below look the player up again.
RoundManager::RoundManager() : player(PlayerAt(0)) {}

// Zero bids differ by mode: no bid and no tricks succeeds in Spades but fails in Normal. In Part
// the sums decide, so bids of 4 and 3 need 7 tricks however they are split.
bool RoundManager::IsGoalAchieved(GameMode mode, int b, int t, int b2, int t2) {
  switch (mode) {
    case GameMode::Normal:
    case GameMode::Gommeli: return b == 0 ? t >= 1 : t >= b;
    case GameMode::Spades: return b == 0 ? t == 0 : t >= b;
    case GameMode::Part: return b + b2 == 0 ? t >= 1 && t2 >= 1 : t + t2 >= b + b2;
    case GameMode::Fixed: return t >= 0;
  }
  return false;
}

void RoundManager::CheckAchieveGoal() {
  // Cleared first, so that the early return below cannot leave the previous round's success
  // standing.
  isAchieveGoal = false;
  if (!player) player = PlayerAt(0);
  const PlayerInfo* second = PlayerAt(2);
  if (!player || !second) return;
  isAchieveGoal = IsGoalAchieved(GameConstThisGame::gameMode, player->bidNumber, player->getCardTrick,
                                 second->bidNumber, second->getCardTrick);
}

void RoundManager::AddInfoInRound() {
  if (GameLinks::guideManager().shouldShowPlayGuide()) return;
  GameLinks::adjustLogManger().LogWinCount();
  if (!player) player = PlayerAt(0);
  if (!player) return;

  auto& achievement = GameLinks::playerAchievement();
  const GameMode mode = GameConstThisGame::gameMode;
  const auto* gc = GameController::GetInstance();
  // In Part a shut-out counts for the team that declared; the human's partner sits at index 2.
  // In Fixed the count runs from minus the target, so the tricks taken are the count plus the
  // target, which the seat order gives (the first mover's bid holds his trump estimate by now).
  bool shutout;
  if (mode == GameMode::Part && gc->trumpPlayerIndex % 2 == 0) {
    const PlayerInfo* partner = PlayerAt(2);
    shutout = partner && player->getCardTrick + partner->getCardTrick == 13;
  } else {
    const int taken =
        mode == GameMode::Fixed ? player->getCardTrick + FixedTarget(0, gc->trumpPlayerIndex) : player->getCardTrick;
    // cardsInHand counts slots, and a played card leaves its slot empty, so the size is still the
    // full 13 or 16 at round end. In Fixed, a target of 5 with a count of 11 makes 16 taken.
    shutout = taken == static_cast<int>(player->cardsInHand.size());
  }
  if (shutout) achievement.UpdateShurouts();

  AchievementBlock* stats = achievement.Block(mode);
  if (!stats) return;
  const int points = FinishGameManger::aTeamPoints;
  // Read before the count goes up: a first round of -30 must become the highest score although it
  // is below a stored 0.
  const bool first = stats->RoundPlay == 0;
  stats->RoundPlay = AchievementBlock::Counted(stats->RoundPlay);
  if (isAchieveGoal) stats->RoundWon = AchievementBlock::Counted(stats->RoundWon);
  if (stats->HighestRoundScore < points || first) stats->HighestRoundScore = points;
  if (AchievementBlock::CountsBids(mode) && gc->trumpPlayerIndex == player->playerID)
    stats->BidNum = AchievementBlock::Counted(stats->BidNum);
  // n already includes this round, as the running mean needs: an average of 10 over 3 rounds and
  // 30 new points give (30 + 10 * 3) / 4 = 15.
  const float n = static_cast<float>(stats->RoundPlay);
  stats->AverageRoundScore = (static_cast<float>(points) + stats->AverageRoundScore * (n - 1.f)) / n;
}

}  // namespace Korvane::Quelt
