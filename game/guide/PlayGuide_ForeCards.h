#pragma once
// The table cards of the three-player modes ("PlayGuide_ForeCards", on
// GuideCanvas), before the first bidding of such a match: the spotlight on the
// area of the four cards left on the table, an arrow bobbing under them, the
// tip's text and a button. Only touches inside the area reach the table. The
// bidding waits for the window: its button, or the back key, takes the
// spotlight down, gives the table its mode actions back and starts the bidding,
// once per opening. The game's time runs on under it.
//
// The widgets are found on the first opening; the area, the spotlight and the
// pointers are set up on every opening, since a replayed guided game makes the
// tip due again in the same run and the spotlight went with the last close.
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

class PlayGuide_ForeCards : public KorvaneFrame::UI::UIModuleBase {
 public:
  static constexpr const char* kModuleName = "PlayGuide_ForeCards";
  // The area: as wide as the top seat's hand plus kAreaMargin, kAreaHeight high.
  static constexpr float kAreaMargin = 20.f;
  static constexpr float kAreaHeight = 305.f;
  static constexpr float kArrowY = -20.f;
  static constexpr float kArrowBobY = -30.f;
  static constexpr float kArrowBobTime = 0.5f;
  static constexpr float kPointerDelay = 0.5f;

  engine::Text* guideContentText = nullptr;
  KorvaneFrame::UI::UIWidget* fingerWidget = nullptr;
  KorvaneFrame::UI::UIWidget* ringWidget = nullptr;
  KorvaneFrame::UI::UIWidget* arrowWiget = nullptr;
  bool hasInit = false;
  GuidePointer pointer;
  engine::TweenPtr arrowAnimSeq;

  void OpenModuleView() override;
  // The language text of the key.
  void SetGuideText(const std::string& tipsKey);
  // Bound to "NextBtn#" in the template.
  void NextStepGuide();
  // The back key: as the button.
  void CloseThisView() override;

  static void Register();

 protected:
  void onUpdate() override;
  float secondsUntilDue() const override;

 private:
  GameModule* gameModule() { return GuideWindow::Table(_gameModule); }
  void StartPointers();

  engine::WeakRef<GameModule> _gameModule;
  bool closed_ = true;
  DelayManager::Handle pointerTask_;
  GuideWindow::AutoAnswer autoAnswer_;
};

}  // namespace Korvane::Quelt
