#include "game/core/AILevelAndLuckyStrategy.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { AILevelAndLuckyStrategy::Reset(); });
}

void AILevelAndLuckyStrategy::Init() {
  auto& prefs = engine::Engine::current().prefs();
  if (!prefs.hasKey(LosingStreakCount_Key))
    LosingStreakCount(0);
  else
    _losingStreakCount = prefs.getInt(LosingStreakCount_Key);
}

void AILevelAndLuckyStrategy::LosingStreakCount(int value) {
  if (value == _losingStreakCount) return;
  _losingStreakCount = value;
  engine::Engine::current().prefs().setInt(LosingStreakCount_Key, value);
}

float AILevelAndLuckyStrategy::Threshold(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return 26.f;
    case GameMode::Spades: return 260.f;
    case GameMode::Part: return 26.f;
    case GameMode::Gommeli: return 32.f;
    case GameMode::Fixed: return 10.f;
  }
  return 26.f;
}

float AILevelAndLuckyStrategy::LevelUpdate(float threshold) {
  const int games = GameLinks::playerAchievement().GetAllGameCount();
  if (games < 25) return threshold * 0.75f;
  if (games < 50) return threshold;
  return threshold * 1.25f;
}

// Totals are read as they stand at this deal, before a new match clears them,
// so a match's first deal is judged on the match before.
bool AILevelAndLuckyStrategy::IsDealLuckyCard() {
  if (GameLinks::playerAchievement().GetAllRoundWon() < 6) return true;
  const GameMode mode = GameConstThisGame::gameMode;
  const float t = LevelUpdate(Threshold(mode));
  const auto* gc = GameController::GetInstance();
  const int a = gc->aTeamLastPoints, b = gc->bTeamLastPoints, c = gc->cTeamLastPoints, d = gc->dTeamLastPoints;
  auto& random = engine::Engine::current().random();
  // The streak comes from the store as it stands: summed wide.
  const long long streak = _losingStreakCount;
  if (mode == GameMode::Part) {
    if (a >= b) return false;
    const float r = random.range(0.f, t);
    return r < static_cast<float>((b - a) + streak);
  }
  // Only seated players count: in the three-player modes the fourth total is a
  // phantom 0 that would make a leading human with a negative total look behind.
  const int m = IsThreePlayerMode(mode) ? std::max({a, b, c}) : std::max({a, b, c, d});
  if (m <= a) return false;
  const long long s = mode == GameMode::Spades ? streak * 5 : streak;
  const float r = random.range(0.f, t);
  return r < static_cast<float>((m - a) + s);
}

void AILevelAndLuckyStrategy::Reset() { _losingStreakCount = -1; }

}  // namespace Korvane::Quelt
