/*
 * Scales a pixel's alpha by where it lies in the graphic's rectangle. pixelAlpha turns the local
 * position into fractions of the width and height, and fade reads the five properties from the
 * material and multiplies one ramp per edge. No state is kept between pixels.
 */
#include "engine/ui/ImageAlphaShader.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Material.h"

namespace engine {
namespace {
// 0 at the edge, 1 once `width` inside; no fade without width.
float ramp(float distanceFromEdge, float width) {
  // Written as a negated test so that a NaN width also ends here.
  if (!(width > 0.f)) return 1.f;
  return std::clamp(distanceFromEdge / width, 0.f, 1.f);
}
}  // namespace

ImageAlphaShader::ImageAlphaShader()
    : Shader(kName, {{"_AlphaLX", Property::Kind::Float, 0.f, {}},
                     {"_AlphaRX", Property::Kind::Float, 1.f, {}},
                     {"_AlphaTY", Property::Kind::Float, 1.f, {}},
                     {"_AlphaBY", Property::Kind::Float, 0.f, {}},
                     {"_AlphaPower", Property::Kind::Float, 1.f, {}}}) {}

// Fine enough that the ramps read as smooth gradients on a full-screen image.
int ImageAlphaShader::pixelDetail(const Material&) const { return 16; }

float ImageAlphaShader::fade(const Material& m, float nx, float ny) {
  const float lx = m.getFloat("_AlphaLX"), rx = m.getFloat("_AlphaRX");
  const float ty = m.getFloat("_AlphaTY"), by = m.getFloat("_AlphaBY");
  const float power = m.getFloat("_AlphaPower");
  // The right and top widths are measured from the far edge, hence 1 - rx. With "_AlphaLX" at 0.2,
  // nx = 0.1 gives a left ramp of 0.5.
  const float f = ramp(nx, lx) * ramp(1.f - nx, 1.f - rx) * ramp(ny, by) * ramp(1.f - ny, 1.f - ty);
  // A power of 0 or below switches the whole fade off.
  if (!(power > 0.f) || f >= 1.f) return 1.f;
  return std::pow(f, power);
}

float ImageAlphaShader::pixelAlpha(const Material& m, const ShadeContext& ctx, const PixelInput& in) const {
  const Rect& r = ctx.graphicRect;
  const float nx = r.width > 0.f ? (in.local.x - r.x) / r.width : 0.5f;
  const float ny = r.height > 0.f ? (in.local.y - r.y) / r.height : 0.5f;
  return fade(m, nx, ny);
}

}  // namespace engine
