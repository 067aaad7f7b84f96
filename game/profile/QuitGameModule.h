#pragma once
// The quit question: the module "QuitGameModule" on UICanvas, opened by the back
// key when no dialog is open. Yes quits at once (everything is saved at its own
// moment); No closes it with the sound, the back key without.
#include "framework/ui/UIModuleBase.h"

namespace Korvane::Quelt {

class QuitGameModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  void CloseThisView() override;
  void OnYesBtnClick();
  void OnNOBtnClick();

  static void RegisterType();
};

}  // namespace Korvane::Quelt
