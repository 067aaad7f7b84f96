#pragma once
// Helpers of the engine's UI tests: the fixture and artifact paths, the
// demonstration template's click counter, and pixel reads of the last frame of
// an offscreen backend.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace uitest {

inline std::filesystem::path fixture(const std::string& name) {
  return std::filesystem::path(QUELT_TEST_FIXTURES) / "ui" / name;
}
inline std::filesystem::path artifact(const std::string& name) {
  return std::filesystem::path(QUELT_TEST_ARTIFACTS) / name;
}

// Counts clicks of the demonstration's button and writes them on its label.
class DemoCounter : public engine::Component {
 public:
  int clicks = 0;
  void OnOkClick() {
    ++clicks;
    if (auto* label = object()->findDeep("Label#"))
      if (auto* t = label->getComponent<engine::Text>()) t->setText("Tamam " + std::to_string(clicks));
  }
  static void registerType() {
    engine::ComponentRegistry::add<DemoCounter>("DemoCounter");
    engine::ComponentRegistry::addMethod("DemoCounter", "OnOkClick", &DemoCounter::OnOkClick);
  }
};

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// The pixel of the last rendered frame at a screen point (origin bottom left, as the UI's).
inline Rgba pixelAt(engine::SdlBackend& backend, int x, int yFromBottom) {
  SDL_Rect r{x, backend.height() - 1 - yFromBottom, 1, 1};
  Uint8 px[4] = {0, 0, 0, 0};
  SDL_RenderReadPixels(backend.renderer(), &r, SDL_PIXELFORMAT_ABGR8888, px, 4);
  return {px[0], px[1], px[2], px[3]};
}

inline bool near(Rgba c, int r, int g, int b, int tolerance = 12) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

}  // namespace uitest
