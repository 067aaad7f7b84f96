#pragma once
// Placeholder: the resets before a deal. It runs the resets of the game core
// (deck back face down, players, trick state, snapshots, a fresh history); the
// table's share of the reset comes with the match and round initialisation.
#include "framework/tool/Singleton.h"

namespace Korvane::Quelt {

class GameInit : public KorvaneFrame::Tool::Singleton<GameInit> {
 public:
  void GameSmallInit();
  void GameBigInit();

 private:
  friend class KorvaneFrame::Tool::Singleton<GameInit>;
  GameInit() = default;
};

}  // namespace Korvane::Quelt
