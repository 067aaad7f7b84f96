#pragma once
// The rules reader: the module "BasicRulesModule" on UICanvas, opened from the
// settings dialog. Every opening reads the rules text of the current language
// again and shows it from its top; Back and the back key close it over the
// settings dialog. The dialog keeps 20 units clear of the banner ad at the
// bottom, while its background reaches the screen's bottom.
#include "framework/ui/UIModuleBase.h"

namespace Korvane::Quelt {

class BasicRulesModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  void OpenModuleView() override;
  void CloseThisView() override;
  void OnBackBtnClick();

  static void RegisterType();
};

}  // namespace Korvane::Quelt
