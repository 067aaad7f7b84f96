#pragma once
// The module registry: every screen and dialog is loaded by its module name
// onto one of the five canvases, registered under that name for the whole run,
// and afterwards opened, found and closed by the same name. Modules come from
// the object pool (the template the asset path table names) and are never
// destroyed; a second load of a name only opens the one instance again.
// Opening pushes the module on the view stack unless it is one of the nine
// unstacked names of expectModuleName or stays off the stack by its own choice
// (UIModuleBase::StaysOffViewStack).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/WeakRef.h"
#include "framework/tool/Singleton.h"
#include "framework/ui/CanvasType.h"

namespace engine {
class Object;
}

namespace KorvaneFrame::UI {

class UIModuleBase;

class UIManager : public KorvaneFrame::Tool::Singleton<UIManager> {
 public:
  // The five canvas objects by CanvasType value, taken once on construction.
  std::vector<engine::Object*> canvasTransList;
  // Module name to module; entries are added on first load and stay.
  std::unordered_map<std::string, engine::WeakRef<UIModuleBase>> allModules;

  const std::vector<std::string>& expectModuleName() const { return _expectModuleName; }

  // Creates and registers the module on the canvas unless the name is registered, then opens it.
  void LoadModule(const std::string& moduleName, CanvasType canvasType);
  // Creates and registers the module on the canvas and leaves it inactive; nothing for a registered name.
  void PreLoadModule(const std::string& moduleName, CanvasType canvasType);
  // Activates a registered module on top of its canvas, shows its view and pushes it (again) on the view stack.
  void OpenModule(const std::string& moduleName);
  // The registered module, or null.
  UIModuleBase* FindModule(const std::string& moduleName) const;
  // Asks a registered module to close itself (the unstacked ones hide through CloseModuleViewAnime).
  void CloseModule(const std::string& moduleName);
  // Deactivates a registered module at once and takes its entries off the view stack.
  void CloseModuleWithoutAnime(const std::string& moduleName);
  void AddModule(UIModuleBase* uiModule);
  void RemoveModule(const std::string& moduleName);

 private:
  friend class KorvaneFrame::Tool::Singleton<UIManager>;
  // Throws engine::LookupError when a canvas is missing: no module can be loaded then.
  UIManager();
  // Step 1 of a load: spawns, names and registers the module; false when that failed.
  bool CreateModule(const std::string& moduleName, CanvasType canvasType);
  bool IsExpected(const std::string& moduleName) const;

  std::vector<std::string> _expectModuleName;
};

}  // namespace KorvaneFrame::UI
