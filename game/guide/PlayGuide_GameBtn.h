#pragma once
// The two-step spotlight on the table's top buttons ("PlayGuide_GameBtn", on
// GuideCanvas): first the mode button, then the settings button, each with
// its text and the arrow under it; the window's button goes on, and after the
// second step marks the tip shown and starts the deal, as the entrance's
// answers do. Nothing in the game's flow opens it today.
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIModuleBase.h"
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

class PlayGuide_GameBtn : public KorvaneFrame::UI::UIModuleBase {
 public:
  static constexpr const char* kModuleName = "PlayGuide_GameBtn";
  static constexpr int kSteps = 2;
  // The arrow stands kArrowInset in from the screen's edge, kArrowY below the top, and bobs to kArrowBobY.
  static constexpr float kArrowInset = 80.f;
  static constexpr float kArrowY = -200.f;
  static constexpr float kArrowBobY = -190.f;
  static constexpr float kArrowBobTime = 0.5f;
  static constexpr float kMaskOffset = -40.f;
  static constexpr float kPointerDelay = 0.5f;

  KorvaneFrame::UI::UIWidget* fingerWidget = nullptr;
  KorvaneFrame::UI::UIWidget* ringWidget = nullptr;
  KorvaneFrame::UI::UIWidget* arrowWiget = nullptr;
  engine::Text* ContentText = nullptr;
  int StepIndex = 1;
  GuidePointer pointer;
  engine::TweenPtr arrowAnimSeq;

  void OpenModuleView() override;
  // Bound to "NextBtn#" in the template: the next step, or the close after the last.
  void NextStepGuide();
  void CloseThisView() override;

  static void Register();

 protected:
  void onCreate() override;

 private:
  GameModule* gameModule() { return GuideWindow::Table(_gameModule); }
  void SetUpStep();

  engine::WeakRef<GameModule> _gameModule;
  bool closed_ = true;
  DelayManager::Handle pointerTask_;
};

}  // namespace Korvane::Quelt
