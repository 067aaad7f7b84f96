#pragma once
// Step 2 of the guided game ("PlayGuide_FirstBid", on GuideCanvas): over the
// Normal bid dialog, the spotlight on its bid 5, which the player must bid. The
// dialog closes the window when 5 is bid.
#include "game/guide/SpotlightGuideWindow.h"

namespace Korvane::Quelt {

class BidModule_Normal;

class PlayGuide_FirstBid : public SpotlightGuideWindow {
 public:
  BidModule_Normal* bidModule = nullptr;

  void OpenModuleView() override;

  static void Register();

  static constexpr float kMaskDelay = 0.1f;
  static constexpr float kPointerDelay = 0.6f;
  static constexpr float kMaskOffset = -35.f;

 protected:
  DecisionDialog* Dialog() const override;
};

}  // namespace Korvane::Quelt
