#pragma once
// What the first-bid and trump windows share: a step of the guided game shown
// over the spotlight on the one button of a decision dialog that the player must
// press, with the finger and ring on it. The dialog closes the window when that
// button is pressed; the window then advances the step and takes the spotlight
// down. The back key cannot close it (the step would advance without the
// choice, and the dialog's own close would then advance it again), and closing
// is done once per opening however often it is asked for.
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIModuleBase.h"
#include "game/guide/GuidePointer.h"

namespace KorvaneFrame::UI {
class UIWidget;
}

namespace Korvane::Quelt {

class DecisionDialog;

class SpotlightGuideWindow : public KorvaneFrame::UI::UIModuleBase {
 public:
  KorvaneFrame::UI::UIWidget* fingerWidget = nullptr;
  KorvaneFrame::UI::UIWidget* ringWidget = nullptr;
  GuidePointer pointer;

  // The dialog's close after the choice: the step advances, the spotlight goes.
  void CloseThisView() override;

 protected:
  // The common opening: the view shows, the finger and ring hide until their loops start.
  void BeginOpening();
  // The spotlight on the dialog's button and the window above it, after `delay` (0: now).
  void SpotlightAfter(float delay, engine::Object* target, float offset);
  // The pointer loops, on unscaled time, after `delay`.
  void PointAfter(float delay);
  // The dialog whose choice closes the window.
  virtual DecisionDialog* Dialog() const = 0;

 private:
  void Spotlight(engine::Object* target, float offset);

  bool closed_ = true;
  DelayManager::Handle maskTask_;
  DelayManager::Handle pointerTask_;
};

}  // namespace Korvane::Quelt
