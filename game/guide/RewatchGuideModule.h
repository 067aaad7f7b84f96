#pragma once
// The replay question of the settings' tutorial button ("RewatchGuideModule",
// on UICanvas). Yes, while the table's mode actions are usable, arms the
// guided game again from its first bid with every tip unshown, and closes the
// settings dialog, whose close then restarts the match as the guided game (and
// brings the skip button). No, or the back key, only closes the question.
#include "framework/ui/UIModuleBase.h"
#include "game/guide/GuideWindow.h"

namespace Korvane::Quelt {

class GameModule;

class RewatchGuideModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  static constexpr const char* kModuleName = "RewatchGuideModule";

  void OpenModuleView() override;
  // Bound in the template.
  void OnYesBtnClick();
  void OnNOBtnClick();
  // The back key: No.
  void CloseThisView() override;

  static void Register();

 private:
  GameModule* gameModule() { return GuideWindow::Table(_gameModule); }

  engine::WeakRef<GameModule> _gameModule;
  bool answered_ = true;
};

}  // namespace Korvane::Quelt
