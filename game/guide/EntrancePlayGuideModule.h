#pragma once
// The question before the first deal of a new player ("PlayGuideModule_Entrance"):
// a guided first game, or not. The deal waits for the answer. Yes starts the deal
// with the guide at its first bid and puts up the skip button; No ends the guided
// game and the tips for good and starts the deal as a normal match. The back key
// answers No, so the deal never waits for ever; the first answer is the only one.
// Under --autoplay the window answers No by itself, through its No button, so
// that headless matches stay normal matches.
#include "engine/core/WeakRef.h"
#include "framework/ui/UIModuleBase.h"
#include "game/guide/GuidePointer.h"

namespace KorvaneFrame::UI {
class UIWidget;
}

namespace Korvane::Quelt {

class GameModule;

class EntrancePlayGuideModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  KorvaneFrame::UI::UIWidget* fingerWidget = nullptr;
  KorvaneFrame::UI::UIWidget* ringWidget = nullptr;
  GuidePointer pointer;

  // The back key: the answer No, unless an answer was given.
  void CloseThisView() override;
  // Bound to "Yes#" and "No#" in the template.
  void OnYesClick();
  void OnNoClick();

  static void Register();

  // Auto-play answers this long (game time) after the window opened.
  static constexpr float kAutoPlayWait = 0.5f;

 protected:
  void onEnable() override;
  void onFirstFrame() override;
  void onUpdate() override;
  float secondsUntilDue() const override;

 private:
  GameModule* gameModule();
  // The first answer of an opening: true once, then false.
  bool TakeAnswer();
  static void StartDeal();

  engine::WeakRef<GameModule> _gameModule;
  bool answered_ = false;
  float autoPlayWait_ = 0.f;
};

}  // namespace Korvane::Quelt
