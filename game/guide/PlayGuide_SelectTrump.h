#pragma once
// Step 3 of the guided game ("PlayGuide_SelectTrump", on GuideCanvas): over the
// trump dialog, the spotlight on its guide button (spades), which the player
// must pick. The dialog closes the window when spades are picked.
#include "game/guide/SpotlightGuideWindow.h"

namespace Korvane::Quelt {

class SelectTrumpSuitModule;

class PlayGuide_SelectTrump : public SpotlightGuideWindow {
 public:
  SelectTrumpSuitModule* selectTrumpSuitModule = nullptr;

  void OpenModuleView() override;

  static void Register();

  static constexpr float kPointerDelay = 0.5f;
  static constexpr float kMaskOffset = -10.f;

 protected:
  DecisionDialog* Dialog() const override;
};

}  // namespace Korvane::Quelt
