#pragma once
// The new-game confirmation: the module "NewGameModule" on UICanvas, opened by
// the mode dialog's Play once a card of the running match has been played. The
// table stays dimmed under it. Yes throws the running match away and starts
// the one chosen in the mode dialog (the choices wait on the table); No and
// the back key keep the running match and give the table back.
#include <array>

#include "engine/core/WeakRef.h"
#include "framework/ui/UIModuleBase.h"

namespace Korvane::Quelt {

class GameModule;

class NewGameModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  std::array<int, 6> roundsArr{1, 3, 5, 7, 9, 11};

  void CloseThisView() override;
  void OnYesBtnClick();
  void OnNOBtnClick();
  // The in-round dialogs off at once, without their close animations.
  void CloseOtherModule();

  static void RegisterType();

 private:
  GameModule* Table();

  engine::WeakRef<GameModule> _gameModule;
};

}  // namespace Korvane::Quelt
