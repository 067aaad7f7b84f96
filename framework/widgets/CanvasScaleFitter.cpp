/*
 * Sets the canvas scaler's match value from the screen's shape and repeats it when the stored size
 * differs from the current one.
 */
#include "framework/widgets/CanvasScaleFitter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"

namespace Korvane::Quelt {

void CanvasScaleFitter::onCreate() {
  if (!getComponent<engine::CanvasScaler>()) {
    engine::Log::warning("CanvasScaleFitter: no canvas scaler on \"" + name() + "\"");
    return;
  }
  Fit();
}

void CanvasScaleFitter::onUpdate() {
  if (engine().screenWidth() != fittedWidth_ || engine().screenHeight() != fittedHeight_) Fit();
}

void CanvasScaleFitter::Fit() {
  auto* scaler = getComponent<engine::CanvasScaler>();
  // Returns before the size is stored, so a scaler added later is still fitted by an update.
  if (!scaler) return;
  fittedWidth_ = engine().screenWidth();
  fittedHeight_ = engine().screenHeight();
  const float w = static_cast<float>(fittedWidth_);
  const float h = static_cast<float>(fittedHeight_);
  const float ratio = h > 0.f ? w / h : 0.f;
  // 1080 by 1920 gives 0.5625 and matches width (0); 1536 by 2048 gives 0.75 and matches height
  // (1). A zero height counts as ratio 0, hence width.
  scaler->setMatchWidthOrHeight(ratio <= 0.5625f ? 0.f : 1.f);
}

}  // namespace Korvane::Quelt
