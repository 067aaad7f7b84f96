#pragma once
// The services' part of the scene "Game": the platform stand-ins with their
// overlay, the ad handler that brings the ad library's work to the main
// thread, the ad service and the consent step, all kept across scene loads;
// and the settings dialog's privacy page from the account values.
#include "services/platform/Platform.h"

namespace engine {
class Engine;
}

namespace Korvane::Quelt {

class ServicesScene {
 public:
  static void Build(engine::Engine& engine, PlatformSetup setup = {});
};

}  // namespace Korvane::Quelt
