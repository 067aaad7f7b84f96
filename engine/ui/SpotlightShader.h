#pragma once
// "UI/Spotlight": dims a graphic everywhere but in one hole, the way a guide
// points at the one thing to touch. "_MaskType" 0 cuts a circle, with
// "_Origin" = (centre x, centre y, radius, rim): the dim fades in over the rim,
// a band just outside the radius. "_MaskType" 1 cuts the rectangle between the
// corners (x, y) and (z, w); an empty rectangle ((0, 0, 0, 0)) cuts nothing.
// Positions and lengths are canvas units, origin at the root canvas's pivot.
//
// The dim is black at kDimAlpha of the graphic's own alpha, so a transparent
// graphic shows nothing. The hole is cut in the vertex stage: a few hundred
// vertices, rebuilt from the four numbers whenever the frame is built.
#include "engine/ui/Shader.h"

namespace engine {

class SpotlightShader : public Shader {
 public:
  static constexpr const char* kName = "UI/Spotlight";
  static constexpr float kDimAlpha = 0.72f;
  static constexpr int kCircleSegments = 72;

  SpotlightShader();

  bool hasVertexStage() const override { return true; }
  void vertexStage(const Material& material, const ShadeContext& ctx, std::vector<UIVertex>& triangles) const override;
};

}  // namespace engine
