/*
 * Turns screen size into a canvas scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::setMatchWidthOrHeight(float m) { match_ = std::clamp(m, 0.f, 1.f); }

float CanvasScaler::scaleFor(float w, float h) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constant_;
  if (w <= 0.f || h <= 0.f || reference_.x <= 0.f || reference_.y <= 0.f) return 1.f;
  // Blending logarithms balances opposite ratios: width doubled, height halved and match 0.5 give
  // 1.
  const float lw = std::log2(w / reference_.x);
  const float lh = std::log2(h / reference_.y);
  return std::exp2(lw + (lh - lw) * match_);
}

}  // namespace engine
