#pragma once
// The skip button of the guided game ("SkipBtnModule", on OtherCanvas): it
// floats above everything from the entrance's Yes (or a replay) until the
// guided game ends, and asks whether to skip. A floating button and not a
// dialog, it stays off the view stack: the back key never lands on it, and
// offers to quit again as soon as the guided game is over.
#include "framework/ui/UIModuleBase.h"
#include "game/guide/GuideWindow.h"

namespace Korvane::Quelt {

class GameModule;

class SkipBtnModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  static constexpr const char* kModuleName = "SkipBtnModule";

  // Bound in the template: the skip question, only while the table's mode actions are usable.
  void ClickSkipGuideBtn();
  bool StaysOffViewStack() const override { return true; }

  static void Register();

 private:
  GameModule* gameModule() { return GuideWindow::Table(_gameModule); }
  engine::WeakRef<GameModule> _gameModule;
};

}  // namespace Korvane::Quelt
