/*
 * Runs one opening of a decision dialog from start to answer. BeginOpening resets the latch, the
 * idle wait and the delayed tasks; after that onUpdate shows or hides the dialog and counts
 * towards the auto-play answer, until TakeChoice closes the latch and the counting stops. The
 * delayed tasks hold the dialog weakly, so one that fires after the dialog is gone does nothing.
 */
#include "game/bidding/DecisionDialog.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/view/View.h"
#include "framework/ui/UIManager.h"
#include "game/core/AutoPlay.h"
#include "game/core/CancelManager.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

namespace {
// Auto-play answers this long (game time) after the dialog became usable: the show has settled.
constexpr float kAutoPlayWait = 0.5f;
}  // namespace

GameModule* DecisionDialog::gameModule() {
  // The weak reference empties when the table screen is destroyed, and the lookup then runs again.
  // The result can be null, so callers test it.
  if (!_gameModule.get())
    if (auto* table = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule")))
      _gameModule = table->weakAs(table);
  return _gameModule.get();
}

// The human is seat record 0; null while there are no players yet.
PlayerInfo* DecisionDialog::Human() {
  auto& ps = PlayerController::GetInstance()->playerInfos;
  return ps.empty() ? nullptr : ps[0];
}

bool DecisionDialog::Guided() { return GameLinks::guideManager().shouldShowPlayGuide(); }

void DecisionDialog::Press(engine::Button* button) {
  if (button) button->press();
}

void DecisionDialog::BeginOpening() {
  choiceTaken_ = false;
  autoPlayWait_ = 0.f;
  isCanClick = !(LockedInGuidedGame() && Guided());
  // An unlock left from the previous opening would make taps count before this opening's step
  // window is up.
  unlockTask_.Stop();
  deactivateTask_.Stop();
  GameModule* table = gameModule();
  if (table && table->isLookingOther()) ShowBidModule(false);
}

bool DecisionDialog::TakeChoice() {
  if (choiceTaken_) return false;
  choiceTaken_ = true;
  if (myCanvasGroup) myCanvasGroup->setBlocksRaycasts(false);
  return true;
}

void DecisionDialog::UnlockForGuide(std::function<void()> showStepWindow) {
  if (!Guided()) return;
  engine::WeakRef<DecisionDialog> self = weakAs(this);
  // Only the taps wait the 0.3 s; the step window is asked for at once, below.
  unlockTask_ = DelayManager::DelayCallBack(0.3f, [self] {
    if (DecisionDialog* d = self.get()) d->isCanClick = true;
  });
  if (showStepWindow) showStepWindow();
}

void DecisionDialog::ShowBidModule(bool show) {
  if (myCanvasGroup) {
    myCanvasGroup->setAlpha(show ? 1.f : 0.f);
    // onUpdate comes through here again and again, so without the latch test it would give back
    // the touches that TakeChoice has just taken away.
    myCanvasGroup->setBlocksRaycasts(show && !choiceTaken_);
  }
  object()->setAsFirstSibling();
}

void DecisionDialog::HideView() {
  if (!myUIView)
    object()->setActive(false);
  else if (myUIView->object()->activeSelf())
    myUIView->hide();
}

void DecisionDialog::DeactivateAfter(float seconds) {
  engine::WeakRef<DecisionDialog> self = weakAs(this);
  deactivateTask_ = DelayManager::DelayCallBack(seconds, [self] {
    if (DecisionDialog* d = self.get()) d->object()->setActive(false);
  });
}

void DecisionDialog::PushSnapshot(CancelType type, bool onlyWhenEmpty) {
  auto* snapshots = CancelManager::GetInstance();
  if (onlyWhenEmpty && !snapshots->cancelStack.empty()) return;
  CancelInit snapshot;
  snapshot.cancelType = type;
  snapshot.SetPro();
  if (!onlyWhenEmpty) snapshots->Clear();
  snapshots->AddItem(snapshot, true);
}

// The wait runs in game time and the result is in real time, hence the division: with 0.3 s waited
// at time scale 2, (0.5 - 0.3) / 2 = 0.1 s remain. A stopped clock goes to the base class, which
// also avoids dividing by 0.
float DecisionDialog::secondsUntilDue() const {
  const float scale = engine().time().timeScale();
  if (!AutoPlay::enabled || choiceTaken_ || !isCanClick || scale <= 0.f) return Component::secondsUntilDue();
  return std::max(0.f, kAutoPlayWait - autoPlayWait_) / scale;
}

void DecisionDialog::onUpdate() {
  GameModule* table = gameModule();
  const bool shown = !(table && table->isLookingOther());
  ShowBidModule(shown);
  if (!AutoPlay::enabled || choiceTaken_ || !shown || !isCanClick) return;
  autoPlayWait_ += engine().time().deltaTime();
  // The wait is not reset here, so AutoAnswer is called on further updates until a choice is taken
  // or RestartAutoPlayWait runs.
  if (autoPlayWait_ >= kAutoPlayWait) AutoAnswer();
}

}  // namespace Korvane::Quelt
