#pragma once
// Scales a root canvas to the screen. With ScaleWithScreenSize (the game's
// mode) the canvas keeps the reference resolution (1080 x 1920) on the axis
// the match weight picks: 0 fits the width, 1 the height, values between blend
// the two logarithmically.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode scaleMode() const { return mode_; }
  void setScaleMode(ScaleMode m) { mode_ = m; }
  Vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vec2 r) { reference_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float m);
  // The factor of ConstantPixelSize.
  float constantScaleFactor() const { return constant_; }
  void setConstantScaleFactor(float f) { constant_ = f > 0.f ? f : 1.f; }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void setReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v > 0.f ? v : 100.f; }

  // Canvas units to pixels on a screen of the given size.
  float scaleFor(float screenWidth, float screenHeight) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 reference_{1080.f, 1920.f};
  float match_ = 0.f;
  float constant_ = 1.f;
  float referencePixelsPerUnit_ = 100.f;
};

}  // namespace engine
