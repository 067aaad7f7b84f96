#pragma once
// The quit question: the module "QuitGameModule" on UICanvas, opened by the back
// key when no dialog is open. Yes quits at once (everything is saved at its own
// moment); No closes it with the sound, the back key without.
//
// While it is open it covers the table as the other covering dialogs do
// (GameModule.isLookingOther), so that a bid, trump or exchange dialog that was
// up steps aside instead of showing around and under the question.
#include "engine/core/WeakRef.h"
#include "framework/ui/UIModuleBase.h"

namespace Korvane::Quelt {

class GameModule;

class QuitGameModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  void OpenModuleView() override;
  void CloseThisView() override;
  void CloseModuleViewAnime() override;
  void OnYesBtnClick();
  void OnNOBtnClick();

  static void RegisterType();

 private:
  // The question raised the table's cover itself, so it lowers it again.
  bool coveredTable_ = false;
  engine::WeakRef<GameModule> table_;
};

}  // namespace Korvane::Quelt
