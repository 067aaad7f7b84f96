#pragma once
// Steps 4 to 9 of the guided game, one window class under six module names
// ("PlayGuide_FirstScore", "PlayGuide_FirstDrop", "PlayGuide_FollowSuit",
// "PlayGuide_FirstWinner", "PlayGuide_FirstTrump", "PlayGuide_TrumpBroken"):
// an explanation over the dimmed table that a touch anywhere (or the back key)
// dismisses. While it is open the game stands still (time scale 0) and its own
// finger and ring run on unscaled time; its close advances the step once,
// however many touches reach it, and gives the game its time scale back. The
// trump-broken banner, left on screen for the last of these steps, goes with it.
// The first-winner step points at the counter of the trick's winner.
#include <optional>

#include "framework/ui/UIModuleBase.h"
#include "game/guide/GuidePointer.h"

namespace KorvaneFrame::UI {
class UIWidget;
}

namespace Korvane::Quelt {

class PlayGuide_Step : public KorvaneFrame::UI::UIModuleBase {
 public:
  KorvaneFrame::UI::UIWidget* fingerWidget = nullptr;
  KorvaneFrame::UI::UIWidget* ringWidget = nullptr;
  GuidePointer pointer;

  void OpenModuleView() override;
  void CloseThisView() override;
  // "BGBtn#", registered on the first opening.
  void OnBGClick();

  static void Register();

 private:
  void LiftBubbleAboveBanner();
  void PointAtTheTrickWinner();

  bool listening_ = false;
  std::optional<float> restY_;  // the bubble's height in its template
  bool closed_ = true;
};

}  // namespace Korvane::Quelt
