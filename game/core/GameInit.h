#pragma once
// The resets before a deal: the small one every deal, the big one (which
// includes it) when the deal begins a new match. The round history is still a
// stand-in that always starts fresh, so a new match's round id is 0.
#include "framework/tool/Singleton.h"

namespace Korvane::Quelt {

class GameInit : public KorvaneFrame::Tool::Singleton<GameInit> {
 public:
  void GameSmallInit();
  void GameBigInit();
  // Shows the score panels of the running mode and hides the others.
  void SetPointPanelState();

 private:
  friend class KorvaneFrame::Tool::Singleton<GameInit>;
  GameInit() = default;
};

}  // namespace Korvane::Quelt
