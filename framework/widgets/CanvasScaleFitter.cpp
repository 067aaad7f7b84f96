#include "framework/widgets/CanvasScaleFitter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"

namespace Korvane::Quelt {

void CanvasScaleFitter::onCreate() {
  auto* scaler = getComponent<engine::CanvasScaler>();
  if (!scaler) {
    engine::Log::warning("CanvasScaleFitter: no canvas scaler on \"" + name() + "\"");
    return;
  }
  const float w = static_cast<float>(engine().screenWidth());
  const float h = static_cast<float>(engine().screenHeight());
  const float ratio = h > 0.f ? w / h : 0.f;
  scaler->setMatchWidthOrHeight(ratio <= 0.5625f ? 0.f : 1.f);
}

}  // namespace Korvane::Quelt
