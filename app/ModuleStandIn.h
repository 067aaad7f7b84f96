#pragma once
// The app's link between the game core and the framework: the modules the game
// flow loads by name (the loading screen, the table screen and the score sheet;
// any other name is only noted in the log), tweens, the listener volume and the
// play-time mark. Also installs the template types of every layer, the services
// of the layers above the game core in GameLinks, and the toasts for the table.
#include <set>
#include <string>

#include "engine/core/WeakRef.h"
#include "framework/tool/Singleton.h"
#include "game/core/FrameworkLink.h"

namespace engine {
class Object;
}

namespace quelt {

class ModuleStandIn : public KorvaneFrame::Tool::Singleton<ModuleStandIn>, public Korvane::Quelt::FrameworkLink {
 public:
  void LoadModule(const std::string& moduleName, Canvas canvas) override;
  void CloseModule(const std::string& moduleName) override;

  // Registers this link and the services of the layers above the game core in GameLinks.
  static void Install();
  static void PrepareSprites();

 private:
  friend class KorvaneFrame::Tool::Singleton<ModuleStandIn>;
  ModuleStandIn() = default;
  std::set<std::string> noted_;
};

}  // namespace quelt
