#pragma once
// The services' part of the scene "Game": the platform stand-ins with their
// overlay, the analytics (the event facade, the win counter and the starts of
// the event and app analytics services), the rating prompt, the ad handler
// that brings the ad library's work to the main thread, the ad service and the
// consent step, all kept across scene loads; and the settings dialog's privacy
// page from the account values. The analytics and the rating prompt are
// registered in the game's links here.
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
