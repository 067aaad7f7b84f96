/*
 * Keeps the stack of open modules and answers the back key from it. Two parallel vectors hold the
 * modules and their objects, so each push, pop and removal must change both. A back key press only
 * asks the top module to close; the entry leaves the stack when that close pops it.
 */
#include "framework/ui/UIViewController.h"

#include <algorithm>

#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::CanvasType;
using KorvaneFrame::UI::UIManager;
using KorvaneFrame::UI::UIModuleBase;

namespace {
std::function<bool()>& playGuideProvider() {
  static std::function<bool()> p;
  return p;
}
}  // namespace

void UIViewController::SetPlayGuideProvider(std::function<bool()> p) { playGuideProvider() = std::move(p); }

bool UIViewController::ShouldShowPlayGuide() { return playGuideProvider() ? playGuideProvider()() : false; }

void UIViewController::disableEscape(bool value) {
  _disableEscape = value;
  // Runs after the new value is stored, and on every call, even when the value has not changed.
  if (onDisableEscapeValueChanged) onDisableEscapeValueChanged();
}

void UIViewController::PushView(UIModuleBase* myUIView) {
  if (!myUIView) return;
  currentPresendingViewStack.push_back(myUIView);
  currentPresendingViewObjectStack.push_back(myUIView->object());
}

void UIViewController::PopViewOnly() {
  if (currentPresendingViewStack.empty()) return;
  currentPresendingViewStack.pop_back();
  currentPresendingViewObjectStack.pop_back();
}

void UIViewController::PopView() {
  if (currentPresendingViewStack.empty()) return;
  currentPresendingViewStack.back()->CloseThisView();
}

void UIViewController::RemoveView(UIModuleBase* module) {
  // Walking from the top down keeps an erase from shifting entries still to be visited. Removing a
  // module that lies at 0 and 2 of three entries erases 2, keeps 1, erases 0.
  for (size_t i = currentPresendingViewStack.size(); i-- > 0;) {
    if (currentPresendingViewStack[i] != module) continue;
    currentPresendingViewStack.erase(currentPresendingViewStack.begin() + static_cast<ptrdiff_t>(i));
    currentPresendingViewObjectStack.erase(currentPresendingViewObjectStack.begin() + static_cast<ptrdiff_t>(i));
  }
}

bool UIViewController::TryHideShowView() {
  auto* self = Instance();
  if (!self || self->currentPresendingViewStack.empty()) return false;
  self->PopView();
  return true;
}

void UIViewController::onUpdate() {
  if (roundEndAnimePlaying) return;
  if (!engine().input().backKeyDown()) return;
  if (TryHideShowView()) return;
  // Reached only with an empty stack, so the guide holds back the quit dialog but not the closing
  // of an open one.
  if (!ShouldShowPlayGuide()) UIManager::GetInstance()->LoadModule("QuitGameModule", CanvasType::UICanvas);
}

}  // namespace Korvane::Quelt
