#pragma once
// The app's wiring of the game's links, made once as the game scene is built.
// Install registers the template types of every layer, the services of the
// layers above the game core in GameLinks, the toasts of the table, and this
// object as the game's FrameworkLink, which loads the modules the game flow asks
// for by name (the loading screen, the table screen and the score sheet; any
// other name is only noted in the log) and keeps the framework defaults for
// tweens, the listener volume and the play-time mark.
#include <set>
#include <string>

#include "engine/core/WeakRef.h"
#include "framework/tool/Singleton.h"
#include "game/core/FrameworkLink.h"

namespace engine {
class Object;
}

namespace quelt {

class AppLinks : public KorvaneFrame::Tool::Singleton<AppLinks>, public Korvane::Quelt::FrameworkLink {
 public:
  void LoadModule(const std::string& moduleName, Canvas canvas) override;
  void CloseModule(const std::string& moduleName) override;

  // Registers this link and the services of the layers above the game core in GameLinks.
  static void Install();
  static void PrepareSprites();

 private:
  friend class KorvaneFrame::Tool::Singleton<AppLinks>;
  AppLinks() = default;
  std::set<std::string> noted_;
};

}  // namespace quelt
