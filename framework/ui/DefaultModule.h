#pragma once
// A plain two-button dialog. Its handlers are bound in its template:
//   <Button onClick="DefaultModule.OnYesBtnClick"/>  sounds, nothing more
//   <Button onClick="DefaultModule.OnNoBtnClick"/>   sounds and hides the dialog
#include "framework/ui/UIModuleBase.h"

namespace Korvane::Quelt {

class DefaultModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  void CloseThisView() override { CloseModuleViewAnime(); }
  void OnYesBtnClick();
  void OnNoBtnClick();

  // "DefaultModule" and its two handlers in the template registry.
  static void Register();
};

}  // namespace Korvane::Quelt
