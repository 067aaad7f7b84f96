#include "game/guide/GuideWindow.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/view/View.h"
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
  if (!cache.get())
    if (auto* table = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule")))
      cache = table->weakAs(table);
  return cache.get();
}

void GuideWindow::AutoAnswer::Tick(float unscaledDelta, engine::Button* button) {
  if (!AutoPlay::enabled || !button) return;
  waited_ += unscaledDelta;
  if (waited_ < kWait) return;
  waited_ = 0.f;
  button->press();
}

}  // namespace Korvane::Quelt
