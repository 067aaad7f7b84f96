#pragma once
// How the guide's windows hide: with their view's animation, taking their own
// entries off the back key's view stack. The framework's close pops the top
// entry, whichever module it holds, and a guide window often closes after
// another module has opened above it (the entrance's Yes opens the skip
// button first), which would leave the window's entry behind to swallow the
// back key for the rest of the run.
namespace KorvaneFrame::UI {
class UIModuleBase;
}

namespace Korvane::Quelt {

class GuideWindow {
 public:
  static void Hide(KorvaneFrame::UI::UIModuleBase* window);
};

}  // namespace Korvane::Quelt
