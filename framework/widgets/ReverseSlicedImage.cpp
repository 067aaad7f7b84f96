/*
 * Draws a bordered, sliced sprite as a grid of three by three quads. onPopulateMesh runs the base
 * image first, and GenerateSlicedSprite_ then discards that mesh and builds its own. The function
 * stops places the four grid lines of each axis, while the inner UVs cut the texture into matching
 * cells.
 */
#include "framework/widgets/ReverseSlicedImage.h"

namespace Korvane::Quelt {
namespace {
// Stops 0, a, b, length of one axis: the centre keeps `centre`, the spare
// length goes to the two sides as near : far (evenly when both are 0).
void stops(float near, float far, float centre, float length, float out[4]) {
  // With near 10, far 30, centre 60 and length 200 the spare 140 splits into 35 and 105, giving
  // stops 0, 35, 95, 200.
  out[0] = 0.f;
  out[1] = 0.f;
  if (length > centre) {
    const float spare = length - centre;
    out[1] = near + far != 0.f ? near / (near + far) * spare : spare * 0.5f;
  }
  // A length of 50 with the same centre gives 0, 0, 50, 50: both side cells collapse to no width.
  out[2] = centre < length ? centre + out[1] : length;
  out[3] = length;
}
}  // namespace

engine::Vec4 ReverseSlicedImage::GetAdjustedBorders(engine::Vec4 border, engine::Rect rect) {
  return engine::Image::adjustedBorders(border, rect);
}

void ReverseSlicedImage::AddQuad(engine::VertexHelper& vh, engine::Vec2 posMin, engine::Vec2 posMax,
                                 engine::Color32 color, engine::Vec2 uvMin, engine::Vec2 uvMax) {
  engine::Image::addQuad(vh, posMin, posMax, color, uvMin, uvMax);
}

void ReverseSlicedImage::onPopulateMesh(engine::VertexHelper& vh) {
  engine::Image::onPopulateMesh(vh);
  if (activeSprite() && activeSprite()->hasBorder() && type() == Type::Sliced) GenerateSlicedSprite_(vh);
}

void ReverseSlicedImage::GenerateSlicedSprite_(engine::VertexHelper& vh) {
  const auto& active = activeSprite();
  const engine::Vec4 inner = active ? active->innerUV() : engine::Vec4{};
  const engine::Vec4 b0 = active ? active->border() : engine::Vec4{};
  const engine::Rect r = pixelAdjustedRect();
  const float ppu = pixelsPerUnit();
  // Dividing by ppu turns sprite pixels into canvas units before the borders are fitted to the
  // rectangle.
  const engine::Vec4 b = GetAdjustedBorders({b0.x / ppu, b0.y / ppu, b0.z / ppu, b0.w / ppu}, r);
  vh.clear();

  const auto& assigned = sprite() ? sprite() : active;
  const engine::Rect sr = assigned ? assigned->rect() : engine::Rect{};
  float xs[4], ys[4];
  stops(b.x, b.z, sr.width - b.x - b.z, r.width, xs);
  stops(b.y, b.w, sr.height - b.y - b.w, r.height, ys);
  const float us[4] = {0.f, inner.x, inner.z, 1.f};
  const float vs[4] = {0.f, inner.y, inner.w, 1.f};
  // The stops count from 0, so the rectangle's origin is added before they serve as positions.
  for (float& x : xs) x += r.x;
  for (float& y : ys) y += r.y;

  const engine::Color32 c = vertexColor();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      AddQuad(vh, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, c, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
}

}  // namespace Korvane::Quelt
