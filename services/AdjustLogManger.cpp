#include "services/AdjustLogManger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/StoredCount.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/PlayerController.h"
#include "services/platform/Platform.h"

namespace Korvane::Quelt {
namespace {

engine::StaticReset gReset([] { AdjustLogManger::Reset(); });

// Whether the human side made its round: player 0 is the human; player 2 his
// partner in Part and an opponent in the three-player modes, whose balance the
// Fixed test adds all the same.
bool RoundWon(const std::vector<PlayerInfo*>& players) {
  if (players.size() < 3 || !players[0] || !players[2]) return false;
  const PlayerInfo& human = *players[0];
  const PlayerInfo& two = *players[2];
  switch (GameConstThisGame::gameMode) {
    case GameMode::Normal:
    case GameMode::Gommeli: return human.getCardTrick >= std::max(human.bidNumber, 1);
    case GameMode::Spades:
      return human.bidNumber != 0 ? human.getCardTrick >= human.bidNumber : human.getCardTrick == 0;
    case GameMode::Part: {
      const int bids = human.bidNumber + two.bidNumber;
      return bids != 0 ? human.getCardTrick + two.getCardTrick >= bids
                       : human.getCardTrick >= 1 && two.getCardTrick >= 1;
    }
    case GameMode::Fixed: return human.getCardTrick + two.getCardTrick > 0;
  }
  return false;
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
  if (!RoundWon(PlayerController::GetInstance()->playerInfos)) return false;
  WinCount(engine::StoredCount::Add(_winCount, 1));
  return true;
}

void AdjustLogManger::LogWinCount() {
  if (!TryUpdateWinCount()) return;
  if (std::find(kMilestones.begin(), kMilestones.end(), _winCount) == kMilestones.end()) return;
  Platform* platform = Platform::Instance();
  if (!platform) return;
  const auto& tokens = platform->account().attributionWinCount;
  auto token = tokens.find(_winCount);
  if (token == tokens.end() || token->second.empty()) {
    engine::Log::warning("the account has no attribution token for " + std::to_string(_winCount) + " wins");
    return;
  }
  platform->attribution()->TrackEvent(token->second);
}

}  // namespace Korvane::Quelt
