#pragma once
// What the guide's windows share. Hide: they hide with their view's
// animation, taking their own entries off the back key's view stack. The
// framework's close pops the top entry, whichever module it holds, and a guide
// window often closes after another module has opened above it (the entrance's
// Yes opens the skip button first), which would leave the window's entry
// behind to swallow the back key for the rest of the run. Table: the table
// module, found once by its name and kept. AutoAnswer: --autoplay's finger on
// a window that holds the game back until it is touched away.
#include "engine/core/WeakRef.h"

namespace KorvaneFrame::UI {
class UIModuleBase;
}
namespace engine {
class Button;
}

namespace Korvane::Quelt {

class GameModule;

class GuideWindow {
 public:
  static void Hide(KorvaneFrame::UI::UIModuleBase* window);
  // The table module through the window's cache; null while there is none.
  static GameModule* Table(engine::WeakRef<GameModule>& cache);

  // Under --autoplay, presses the button a tap would once the window has been
  // up kWait of real time (the game's own time may stand still under it).
  class AutoAnswer {
   public:
    static constexpr float kWait = 0.5f;
    void Reset() { waited_ = 0.f; }
    void Tick(float unscaledDelta, engine::Button* button);

   private:
    float waited_ = 0.f;
  };
};

}  // namespace Korvane::Quelt
