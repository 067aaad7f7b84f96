#pragma once
// The base of the human's decision dialogs around the bidding: the bid
// dialogs, the trump dialog and the kitty and 3-5-8 exchange dialogs. Each is
// a UI module on UICanvas, off the back key's view stack, that
//  - hides while another dialog covers the table (GameModule.isLookingOther)
//    and keeps itself first among its siblings, so every other dialog on the
//    canvas draws above it;
//  - takes one choice per opening: the first choice closes a latch that only
//    the next opening opens again, so a second tap while the dialog closes (or
//    a tap and auto-play in the same frame) reaches nothing, and the flow waiting
//    on the dialog hears exactly one answer;
//  - derives at every opening whether taps count (isCanClick): during the
//    guided game a locking dialog ignores taps until its step window is up, and
//    a lock left over from an interrupted guided game never outlives an opening;
//  - pushes the round's decision snapshot by its own rule;
//  - under --autoplay gives the answer of the human seat's computer rule, by
//    pressing the buttons a tap would press, once it is shown and usable.
#include <functional>

#include "engine/core/WeakRef.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIModuleBase.h"
#include "game/core/GameTypes.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Korvane::Quelt {

class GameModule;
class PlayerInfo;

class DecisionDialog : public KorvaneFrame::UI::UIModuleBase {
 public:
  // The dialog's root group: its alpha and touch blocking show and hide the dialog.
  engine::CanvasGroup* myCanvasGroup = nullptr;
  // Taps count; derived at every opening.
  bool isCanClick = true;

  // Shown: opaque, and taking touches unless the choice has been taken; hidden:
  // transparent and untouchable. Either way first among the siblings.
  void ShowBidModule(bool show);
  // The choice of this opening has been taken.
  bool ChoiceTaken() const { return choiceTaken_; }

  // The table screen, found by its module name on first use.
  GameModule* gameModule();
  // The human's seat record.
  static PlayerInfo* Human();
  static bool Guided();

  // Pressed by auto-play and by a tap alike (only when active and interactable).
  static void Press(engine::Button* button);

  // The close UIManager.CloseModule asks for: the view hides.
  void CloseModuleViewAnime() override { HideView(); }

 protected:
  // The common opening: the latch opens, isCanClick is derived, the idle wait of
  // auto-play restarts, a pending deactivation of the last closing is dropped,
  // and the dialog hides at once while the table is covered.
  void BeginOpening();
  // True for the first choice of an opening; false afterwards.
  bool TakeChoice();
  // Whether taps wait for the guided game's step window.
  virtual bool LockedInGuidedGame() const { return false; }
  // During the guided game, 0.3 s after the show animation: taps count, and the step window opens.
  void UnlockForGuide(std::function<void()> showStepWindow);
  // The auto-play answer, through the buttons a tap presses.
  virtual void AutoAnswer() {}
  // A dialog that takes several choices per opening waits again before the next auto-play answer.
  void RestartAutoPlayWait() { autoPlayWait_ = 0.f; }

  // Hides the view with its animation (or switches the dialog off when it has
  // none); the dialog was never on the view stack, so nothing is popped.
  void HideView();
  // Deactivates the dialog after the delay (scaled time), unless it is opened again first.
  void DeactivateAfter(float seconds);

  // Pushes a decision snapshot of the round: only as the round's first
  // (onlyWhenEmpty), or as its only one (the stack emptied first).
  static void PushSnapshot(CancelType type, bool onlyWhenEmpty);

  void onUpdate() override;
  // Under --autoplay, the answer's wait.
  float secondsUntilDue() const override;

 private:
  bool choiceTaken_ = false;
  float autoPlayWait_ = 0.f;
  engine::WeakRef<GameModule> _gameModule;
  DelayManager::Handle unlockTask_;
  DelayManager::Handle deactivateTask_;
};

}  // namespace Korvane::Quelt
