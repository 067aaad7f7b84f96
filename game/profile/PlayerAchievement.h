#pragma once
// Placeholder: the per-mode statistics. Nothing is counted yet, so every total
// is 0 (a new player, who always gets the lucky deal).
#include "framework/tool/Singleton.h"
#include "game/core/IPlayerAchievement.h"

namespace Korvane::Quelt {

class PlayerAchievement : public KorvaneFrame::Tool::Singleton<PlayerAchievement>, public IPlayerAchievement {
 public:
  int GetAllRoundWon() const override { return 0; }
  int GetAllGameCount() const override { return 0; }

 private:
  friend class KorvaneFrame::Tool::Singleton<PlayerAchievement>;
  PlayerAchievement() = default;
};

}  // namespace Korvane::Quelt
