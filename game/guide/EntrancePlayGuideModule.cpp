/*
 * Asks whether to play the guide and starts the deal on either answer. Yes moves the guide on a
 * step, No closes it and refreshes the table. Both handlers pass through TakeAnswer, so one
 * showing of the window takes one answer. With AutoPlay on, the window presses its own No button
 * after a wait.
 */
#include "game/guide/EntrancePlayGuideModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ComponentRegistry.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/Utils.h"
#include "game/core/AutoPlay.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideWindow.h"
#include "game/table/AnimationManager.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::CanvasType;
using KorvaneFrame::UI::UIManager;

void EntrancePlayGuideModule::Register() {
  RegisterType<EntrancePlayGuideModule>("EntrancePlayGuideModule");
  engine::ComponentRegistry::addMethod("EntrancePlayGuideModule", "OnYesClick", &EntrancePlayGuideModule::OnYesClick);
  engine::ComponentRegistry::addMethod("EntrancePlayGuideModule", "OnNoClick", &EntrancePlayGuideModule::OnNoClick);
}

GameModule* EntrancePlayGuideModule::gameModule() { return GuideWindow::Table(_gameModule); }

void EntrancePlayGuideModule::onEnable() {
  // Cleared at each enabling, so a window shown again can be answered again and waits its full
  // time.
  answered_ = false;
  autoPlayWait_ = 0.f;
}

// The finger's tip on the ring's centre, the finger itself a child of the window
// again, so that it draws over the panel.
void EntrancePlayGuideModule::onFirstFrame() {
  fingerWidget = FindWidget("FingerImage#");
  ringWidget = FindWidget("RingImage#");
  engine::Object* finger = fingerWidget->object();
  Utils::SetParentKeepingPlace(finger, ringWidget->object());
  if (auto* rect = fingerWidget->rectTransform()) rect->setAnchoredPosition({0.f, 0.f});
  Utils::SetParentKeepingPlace(finger, object());
  pointer.Start(finger, ringWidget->object(), false);
}

float EntrancePlayGuideModule::secondsUntilDue() const {
  const float scale = engine().time().timeScale();
  if (!AutoPlay::enabled || answered_ || scale <= 0.f) return Component::secondsUntilDue();
  // The wait counts scaled time, so what is left is divided by the scale: 1 second left at scale 2
  // is due in 0.5. A scale of 0 has left above, before the division.
  return std::max(0.f, kAutoPlayWait - autoPlayWait_) / scale;
}

void EntrancePlayGuideModule::onUpdate() {
  if (!AutoPlay::enabled || answered_) return;
  autoPlayWait_ += engine().time().deltaTime();
  if (autoPlayWait_ < kAutoPlayWait) return;
  // The wait is not reset here, so the press repeats at each update until an answer sets
  // answered_.
  if (engine::Button* no = FindWidget("No#")->button()) no->press();
}

// True for the first caller only; a second tap would otherwise start a second deal.
bool EntrancePlayGuideModule::TakeAnswer() {
  if (answered_) return false;
  answered_ = true;
  return true;
}

void EntrancePlayGuideModule::StartDeal() {
  AnimationManager::GetInstance()->GameBeginAnimation();
  GameController::GetInstance()->SetRoundEndState();
}

void EntrancePlayGuideModule::OnYesClick() {
  if (!TakeAnswer()) return;
  StartDeal();
  GameLinks::flurryManager().LogNeedGuide(true);
  UIManager::GetInstance()->LoadModule("SkipBtnModule", CanvasType::OtherCanvas);
  GuideManager::AdvanceStep();
  GuideWindow::Hide(this);
}

void EntrancePlayGuideModule::OnNoClick() {
  if (!TakeAnswer()) return;
  GameLinks::flurryManager().LogNeedGuide(false);
  // The guide is closed before StartDeal, whereas Yes starts the deal first and then advances the
  // guide.
  GuideManager::ClosePlayGuide(true);
  if (GameModule* table = gameModule()) {
    table->SetGoalText();
    table->UpdateBtnState();
  }
  GuideWindow::Hide(this);
  StartDeal();
}

// Closing the window counts as No, so the deal still starts; after an answer it does nothing.
void EntrancePlayGuideModule::CloseThisView() { OnNoClick(); }

}  // namespace Korvane::Quelt
