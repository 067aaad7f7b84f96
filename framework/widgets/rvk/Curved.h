#pragma once
// Bends a text along a curve: each vertex rises by the curve's value at its
// place across the element's rectangle (0 at the left edge, 1 at the right),
// times the multiplier.
#include "engine/core/AnimationCurve.h"
#include "engine/ui/MeshModifier.h"

namespace RVK {

class Curved : public engine::MeshModifier {
 public:
  engine::AnimationCurve curveForText = engine::AnimationCurve::linear(0.f, 0.f, 1.f, 10.f);
  float curveMultiplier = 1.f;

  void modifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace RVK
