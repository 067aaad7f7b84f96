/*
 * Counts the rounds won by the human side in a stored preference and reports the milestones.
 * InitCount has to load the total before the first LogWinCount, or counting starts from 0 and
 * overwrites what was stored. LogWinCount lets TryUpdateWinCount test the round and raise the
 * count, then compares the new value with the milestones.
 */
#include "services/AdjustLogManger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/StoredCount.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RoundManager.h"
#include "services/platform/Platform.h"

namespace Korvane::Quelt {
namespace {

engine::StaticReset gReset([] { AdjustLogManger::Reset(); });

// Whether the human side made its round: the statistics' goal test, on the
// human (player 0) and player 2 (his partner in Part).
bool RoundWon(const std::vector<PlayerInfo*>& players) {
  // A table with fewer than three players, or with either of these two missing, counts as not won.
  if (players.size() < 3 || !players[0] || !players[2]) return false;
  const PlayerInfo& human = *players[0];
  const PlayerInfo& two = *players[2];
  return RoundManager::IsGoalAchieved(GameConstThisGame::gameMode, human.bidNumber, human.getCardTrick,
                                      two.bidNumber, two.getCardTrick);
}

}  // namespace

AdjustLogManger& AdjustLogManger::Link() {
  static AdjustLogManger link;
  return link;
}

void AdjustLogManger::WinCount(int value) {
  _winCount = value;
  engine::Engine::current().prefs().setInt(winCount_Key, value);
}

void AdjustLogManger::InitCount() {
  auto& prefs = engine::Engine::current().prefs();
  WinCount(prefs.hasKey(winCount_Key) ? prefs.getInt(winCount_Key, 0) : 0);
}

bool AdjustLogManger::TryUpdateWinCount() {
  // Nothing marks a round as counted, so a second call for the same won round adds another win.
  if (!RoundWon(PlayerController::GetInstance()->playerInfos)) return false;
  WinCount(engine::StoredCount::Add(_winCount, 1));
  return true;
}

void AdjustLogManger::LogWinCount() {
  // Stops a count resting on a milestone from being reported again: the win from 49 to 50 sends
  // the event, a lost round after it returns here.
  if (!TryUpdateWinCount()) return;
  if (std::find(kMilestones.begin(), kMilestones.end(), _winCount) == kMilestones.end()) return;
  Platform* platform = Platform::Instance();
  if (!platform) return;
  const auto& tokens = platform->account().attributionWinCount;
  auto token = tokens.find(_winCount);
  // The count has already moved on, so a milestone without a token is not tried again later.
  if (token == tokens.end() || token->second.empty()) {
    engine::Log::warning("the account has no attribution token for " + std::to_string(_winCount) + " wins");
    return;
  }
  platform->attribution()->TrackEvent(token->second);
}

}  // namespace Korvane::Quelt
