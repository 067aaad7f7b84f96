#pragma once
// What the guide's windows share. Hide: they hide with their view's
// animation, taking their own entries off the back key's view stack. The
// framework's close pops the top entry, whichever module it holds, and a guide
// window often closes after another module has opened above it (the entrance's
// Yes opens the skip button first), which would leave the window's entry
// behind to swallow the back key for the rest of the run. Table: the table
// module, found once by its name and kept. ListenOnce: a button's click to a
// handler of the window, registered on its first opening only. AutoAnswer:
// --autoplay's finger on a window that holds the game back until it is touched
// away.
#include <initializer_list>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIWidget.h"

namespace KorvaneFrame::UI {
class UIModuleBase;
}
namespace Korvane::Quelt {

class GameModule;

class GuideWindow {
 public:
  static void Hide(KorvaneFrame::UI::UIModuleBase* window);
  // The table module through the window's cache; null while there is none.
  static GameModule* Table(engine::WeakRef<GameModule>& cache);
  // The sound of a dialog's opening and answers.
  static void PlayOpenView();
  // The pictures of the widgets on or off (a pointer waiting for its loops).
  static void EnableImages(std::initializer_list<KorvaneFrame::UI::UIWidget*> widgets, bool on);
  // An arrow bobbing for ever between where it stands and the height toY, each way in `seconds` of real time.
  static engine::TweenPtr BobArrow(KorvaneFrame::UI::UIWidget* arrow, float toY, float seconds);

  template <class W>
  static void ListenOnce(W* window, bool& listening, const std::string& button, void (W::*handler)()) {
    if (listening) return;
    listening = true;
    engine::WeakRef<W> self = window->weakAs(window);
    if (engine::Button* b = window->FindWidget(button)->button())
      b->onClick().addListener([self, handler] {
        if (W* w = self.get()) (w->*handler)();
      });
  }

  // Under --autoplay, presses the button a tap would once the window has been
  // up kWait of real time (the game's own time may stand still under it).
  class AutoAnswer {
   public:
    static constexpr float kWait = 0.5f;
    void Reset() { waited_ = 0.f; }
    void Tick(float unscaledDelta, engine::Button* button);
    // Seconds until it presses (infinity without --autoplay).
    float SecondsLeft() const;

   private:
    float waited_ = 0.f;
  };
};

}  // namespace Korvane::Quelt
