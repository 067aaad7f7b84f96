#pragma once
// "Unlit/ImageAlpha": fades a graphic towards its edges. Across the graphic's
// rectangle (0 at the left and bottom, 1 at the right and top) the alpha ramps
// up from 0 at the left edge to 1 at "_AlphaLX", down from 1 at "_AlphaRX" to
// 0 at the right edge, and the same vertically with "_AlphaBY" and "_AlphaTY".
// The four ramps multiply and the product is raised to "_AlphaPower", so a
// power above 1 pulls the fade inwards. A ramp of zero width fades nothing.
#include "engine/ui/Shader.h"

namespace engine {

class ImageAlphaShader : public Shader {
 public:
  static constexpr const char* kName = "Unlit/ImageAlpha";
  ImageAlphaShader();

  int pixelDetail(const Material& material) const override;
  float pixelAlpha(const Material& material, const ShadeContext& ctx, const PixelInput& in) const override;
  // The fade at a point of the rectangle given in 0..1 on both axes.
  static float fade(const Material& material, float nx, float ny);
};

}  // namespace engine
