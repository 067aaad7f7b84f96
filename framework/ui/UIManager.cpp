/*
 * Keeps one module per name and drives it through load, open and close. A load spawns the template
 * from the pool under a canvas, registers the module under its object's name, then opens it.
 * Entries are weak, so a destroyed module reads as unregistered and the next load builds it anew.
 * The private list of unstacked names decides both whether opening pushes on the view stack and
 * which close method runs.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/ObjectPool.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIViewController.h"

namespace KorvaneFrame::UI {

using KorvaneFrame::Tool::SystemDefine;

UIManager::UIManager() {
  _expectModuleName = {"GameModule",      "BidModule_Gommeli",     "BidModule_Normal",
                       "BidModule_Part",  "BidModule_Spades",      "SelectTrumpSuitModule",
                       "SwapCardsModule", "RewardSwapModule",      "LobbyModule"};
  // The push order makes the list index equal to the CanvasType value, which CreateModule relies
  // on when it indexes by the enum.
  for (int i = 0; i < CanvasTypeCount; ++i) {
    engine::Object* canvas = SystemDefine::CanvasAt(i);
    if (!canvas)
      throw engine::LookupError("UIManager: no canvas tagged \"" + std::string(CanvasTags[static_cast<size_t>(i)]) +
                                "\"; no module can be loaded");
    canvasTransList.push_back(canvas);
  }
}

bool UIManager::IsExpected(const std::string& moduleName) const {
  return std::find(_expectModuleName.begin(), _expectModuleName.end(), moduleName) != _expectModuleName.end();
}

UIModuleBase* UIManager::FindModule(const std::string& moduleName) const {
  auto it = allModules.find(moduleName);
  return it == allModules.end() ? nullptr : it->second.get();
}

bool UIManager::CreateModule(const std::string& moduleName, CanvasType canvasType) {
  engine::Object* parent = canvasTransList.at(static_cast<size_t>(canvasType));
  engine::Object* instance =
      KorvaneFrame::ObjectPool::ObjectPool::GetInstance()->SpawnObject(moduleName, parent, engine::Vec2{});
  if (!instance) return false;
  // AddModule takes its key from the object's name, so the rename has to come before it, or a
  // lookup by moduleName would miss.
  instance->setName(moduleName);
  auto* module = instance->getComponent<UIModuleBase>();
  if (!module) {
    engine::Log::error("UIManager: the template of " + moduleName + " carries no module component; not loaded");
    // An instance without a module cannot be registered, so no later call here could find it; it
    // is destroyed instead of staying on the canvas.
    instance->engine().destroy(instance);
    return false;
  }
  AddModule(module);
  return true;
}

void UIManager::LoadModule(const std::string& moduleName, CanvasType canvasType) {
  if (!FindModule(moduleName) && !CreateModule(moduleName, canvasType)) return;
  if (FindModule(moduleName)) OpenModule(moduleName);
}

void UIManager::PreLoadModule(const std::string& moduleName, CanvasType canvasType) {
  if (FindModule(moduleName)) return;
  if (!CreateModule(moduleName, canvasType)) return;
  // The module is registered by now, so a later LoadModule finds it and only opens it.
  if (auto* module = FindModule(moduleName)) module->object()->setActive(false);
}

void UIManager::OpenModule(const std::string& moduleName) {
  UIModuleBase* module = FindModule(moduleName);
  if (!module) return;
  engine::Object* o = module->object();
  o->setActive(true);
  o->setAsLastSibling();
  module->OpenModuleView();
  // Each opening pushes another entry, so a module opened twice without closing is on the stack
  // twice.
  if (!IsExpected(moduleName) && !module->StaysOffViewStack())
    if (auto* controller = Korvane::Quelt::UIViewController::Instance()) controller->PushView(module);
}

void UIManager::CloseModule(const std::string& moduleName) {
  UIModuleBase* module = FindModule(moduleName);
  if (!module) return;
  if (IsExpected(moduleName)) module->CloseModuleViewAnime();
  else module->CloseThisView();
}

void UIManager::CloseModuleWithoutAnime(const std::string& moduleName) {
  UIModuleBase* module = FindModule(moduleName);
  if (!module) return;
  module->object()->setActive(false);
  // Otherwise the entry outlives the dialog and the back key keeps closing a module nobody sees.
  if (auto* controller = Korvane::Quelt::UIViewController::Instance()) controller->RemoveView(module);
}

void UIManager::AddModule(UIModuleBase* uiModule) {
  if (!uiModule) return;
  const std::string& name = uiModule->object()->name();
  // The first live module keeps its name; a second one with the same name is ignored.
  if (FindModule(name)) return;
  // Assignment also replaces an entry whose module has died, which emplace would leave in place.
  allModules[name] = uiModule->weakAs(uiModule);
}

void UIManager::RemoveModule(const std::string& moduleName) { allModules.erase(moduleName); }

}  // namespace KorvaneFrame::UI
