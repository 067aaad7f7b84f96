/*
 * Static helpers for guide windows, plus AutoAnswer, a small timer that its window resets on
 * opening and ticks each frame. The helpers keep no state of their own: the table cache belongs to
 * the caller, and so does the arrow's tween.
 */
#include "game/guide/GuideWindow.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/View.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIViewController.h"
#include "game/core/AutoPlay.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

void GuideWindow::Hide(KorvaneFrame::UI::UIModuleBase* window) {
  if (!window) return;
  if (window->myUIView) window->myUIView->hide();
  else window->object()->setActive(false);
  if (auto* controller = UIViewController::Instance()) controller->RemoveView(window);
}

GameModule* GuideWindow::Table(engine::WeakRef<GameModule>& cache) {
  // The cache is weak, so a destroyed table reads as null here and is looked up again. A failed
  // lookup stores nothing, and the next call tries once more.
  if (!cache.get())
    if (auto* table = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule")))
      cache = table->weakAs(table);
  return cache.get();
}

void GuideWindow::PlayOpenView() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::OpenView);
}

void GuideWindow::EnableImages(std::initializer_list<KorvaneFrame::UI::UIWidget*> widgets, bool on) {
  // Null widgets and widgets without a picture are skipped, so callers can pass what they found
  // unchecked.
  for (KorvaneFrame::UI::UIWidget* w : widgets)
    if (engine::Image* image = w ? w->image() : nullptr) image->setEnabled(on);
}

engine::TweenPtr GuideWindow::BobArrow(KorvaneFrame::UI::UIWidget* arrow, float toY, float seconds) {
  engine::RectTransform* rect = arrow ? arrow->rectTransform() : nullptr;
  if (!rect) return nullptr;
  // Yoyo plays each second pass backwards, so an arrow at -20 sent to -30 returns to -20. The loop
  // never ends by itself; the caller keeps the handle to kill it.
  return engine::UiTweens::anchorPosY(rect, toY, seconds)
      ->setLoops(-1, engine::LoopType::Yoyo)
      ->setUpdate(true)
      ->setTarget(arrow->object());
}

float GuideWindow::AutoAnswer::SecondsLeft() const {
  // After 0.2 s of waiting this gives 0.3; the clamp keeps an overdue press from giving a negative
  // time.
  return AutoPlay::enabled ? std::max(0.f, kWait - waited_) : std::numeric_limits<float>::infinity();
}

void GuideWindow::AutoAnswer::Tick(float unscaledDelta, engine::Button* button) {
  if (!AutoPlay::enabled || !button) return;
  waited_ += unscaledDelta;
  if (waited_ < kWait) return;
  // Cleared before the press, as its handler may close or reopen the window; if the window stays
  // up, a full wait runs before the next press.
  waited_ = 0.f;
  button->press();
}

}  // namespace Korvane::Quelt
