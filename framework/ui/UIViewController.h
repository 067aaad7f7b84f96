#pragma once
// The stack of open dialogs and the back key. Every module that
// UIManager::OpenModule shows, except the unstacked names of
// UIManager::expectModuleName, is pushed here; every hide through
// CloseModuleViewAnime pops the top entry, whichever module it holds. Each
// frame the back key closes the top dialog through its own close or, with no
// dialog open, offers the quit dialog; it is silent while the end of a round
// is being animated, and with no dialog open during the guided first game.
#include <functional>
#include <vector>

#include "framework/tool/SingletonMono.h"

namespace KorvaneFrame::UI {
class UIModuleBase;
}

namespace Korvane::Quelt {

class UIViewController : public qxUtil::SingletonMono<UIViewController> {
 public:
  // The open dialogs and their root objects, last opened at the back (the top); always the same depth.
  std::vector<KorvaneFrame::UI::UIModuleBase*> currentPresendingViewStack;
  std::vector<engine::Object*> currentPresendingViewObjectStack;
  std::function<void()> onPopupViewClear;
  std::function<void()> onPopupViewOnScreen;
  std::function<void()> onDisableEscapeValueChanged;
  // The end of a round is being animated: the back key and several table buttons do nothing.
  bool roundEndAnimePlaying = false;

  bool disableEscape() const { return _disableEscape; }
  void disableEscape(bool value);

  void PushView(KorvaneFrame::UI::UIModuleBase* myUIView);
  // Pops one entry, closing nothing.
  void PopViewOnly();
  // Runs the top module's own close; the module stays on the stack until that close pops it.
  void PopView();
  // Removes every entry of the module, wherever it lies (a module switched off without its close).
  void RemoveView(KorvaneFrame::UI::UIModuleBase* module);
  // False when the single instance's stack is empty; otherwise PopView and true.
  static bool TryHideShowView();

  // Whether the guided first game is running; the game names the source at start-up (false until then).
  static void SetPlayGuideProvider(std::function<bool()> shouldShowPlayGuide);
  static bool ShouldShowPlayGuide();

  engine::Phase updatePhase() const override { return engine::Phase::BackKey; }

 protected:
  void onUpdate() override;

 private:
  bool _disableEscape = false;
};

}  // namespace Korvane::Quelt
