#include "game/guide/GuideWindow.h"

#include "engine/core/Object.h"
#include "engine/view/View.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIViewController.h"

namespace Korvane::Quelt {

void GuideWindow::Hide(KorvaneFrame::UI::UIModuleBase* window) {
  if (!window) return;
  if (window->myUIView) window->myUIView->hide();
  else window->object()->setActive(false);
  if (auto* controller = UIViewController::Instance()) controller->RemoveView(window);
}

}  // namespace Korvane::Quelt
