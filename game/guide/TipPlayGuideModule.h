#pragma once
// The one-shot tip ("PlayGuideModule_Tip", on UICanvas): a rule explained over
// the dimmed table the first time it matters. The game stands still (time scale
// 0) from the moment its text is set until a touch anywhere, or the back key,
// puts it away; its finger and ring run on unscaled time. Two tips hold a step
// of the game back, which their close starts: the Spades scoring holds the
// round-complete effect and banner, the first Spades match holds its bidding.
//
// The close acts once per opening: a tap and the back key together cannot run
// its effects twice (two banners, two bidding routines). tipGuideShowing is
// what the tip gate reads: while raised no other tip opens.
#include "framework/ui/UIModuleBase.h"
#include "game/core/GameTypes.h"
#include "game/guide/GuidePointer.h"
#include "game/guide/GuideWindow.h"

namespace engine {
class Text;
}
namespace KorvaneFrame::UI {
class UIWidget;
}

namespace Korvane::Quelt {

class GameModule;

class TipPlayGuideModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  static constexpr const char* kModuleName = "PlayGuideModule_Tip";
  // A tip window is open.
  static inline bool tipGuideShowing = false;

  KorvaneFrame::UI::UIWidget* fingerWidget = nullptr;
  KorvaneFrame::UI::UIWidget* ringWidget = nullptr;
  engine::Text* guideContentText = nullptr;
  GuideTipType tipType = GuideTipType::FollowSampleSuit;
  GuidePointer pointer;

  void OpenModuleView() override;
  // The tip's text (its member name is its language key), extraInfo as {0}; the game stops.
  void SetGuideText(GuideTipType tipsKey, const std::string& extraInfo);
  // "BGBtn#", registered on the first opening.
  void OnBGClick();
  void CloseThisView() override;

  static void Register();
  static void Reset() { tipGuideShowing = false; }

 protected:
  void onUpdate() override;
  float secondsUntilDue() const override;

 private:
  GameModule* gameModule() { return GuideWindow::Table(_gameModule); }

  engine::WeakRef<GameModule> _gameModule;
  bool listening_ = false;
  bool closed_ = true;
  GuideWindow::AutoAnswer autoAnswer_;
};

}  // namespace Korvane::Quelt
