#pragma once
// The resets before a deal: the small one every deal (which also drops the
// last round's decision snapshots), the big one (which includes it) when the
// deal begins a new match: a finished match's history starts afresh, an
// unfinished one stored at start-up goes on after its rounds.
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
