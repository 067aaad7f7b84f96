#include "framework/widgets/SlicedFilledImage.h"

#include <algorithm>

namespace Korvane::Quelt {

engine::Vec4 SlicedFilledImage::GetAdjustedBorders(engine::Vec4 border, engine::Rect rect) {
  return engine::Image::adjustedBorders(border, rect);
}

void SlicedFilledImage::AddQuad(engine::VertexHelper& vh, engine::Vec2 posMin, engine::Vec2 posMax,
                                engine::Color32 color, engine::Vec2 uvMin, engine::Vec2 uvMax) {
  engine::Image::addQuad(vh, posMin, posMax, color, uvMin, uvMax);
}

void SlicedFilledImage::onPopulateMesh(engine::VertexHelper& vh) {
  engine::Image::onPopulateMesh(vh);
  if (type() == Type::Sliced && activeSprite()) GenerateSlicedSprite_(vh);
}

void SlicedFilledImage::GenerateSlicedSprite_(engine::VertexHelper& vh) {
  const auto& active = activeSprite();
  const engine::Vec4 inner = active ? active->innerUV() : engine::Vec4{};
  const engine::Vec4 b0 = active ? active->border() : engine::Vec4{};
  const engine::Rect r = pixelAdjustedRect();
  const float ppu = pixelsPerUnit();
  const engine::Vec4 b = GetAdjustedBorders({b0.x / ppu, b0.y / ppu, b0.z / ppu, b0.w / ppu}, r);
  vh.clear();

  const float f = fillAmount();
  const float w = r.width;
  const float L = b.x, Rb = b.z;
  const float u1 = inner.x, u2 = inner.z;
  const auto& assigned = sprite() ? sprite() : active;
  const float S = assigned ? assigned->rect().width : 0.f;
  // Lengths are in canvas units, texture widths in sprite pixels (ppu of them to
  // a unit); a sprite without width keeps u where it starts.
  auto du = [S, ppu](float length) { return S > 0.f ? length * ppu / S : 0.f; };
  const engine::Color32 c = vertexColor();
  const float y0 = r.y, y1 = r.y + r.height;
  auto quad = [&](float x0, float x1, float ua, float ub) {
    AddQuad(vh, {r.x + x0, y0}, {r.x + x1, y1}, c, {ua, 0.f}, {ub, 1.f});
  };

  const float end = f * w;
  if (w > 0.f && f < L / w) {
    quad(0.f, end, 0.f, du(end));
  } else if (Rb <= (1.f - f) * w) {
    quad(0.f, L, 0.f, u1);
    quad(L, end, u1, u2);
  } else {
    quad(0.f, L, 0.f, u1);
    quad(L, end - Rb, u1, u2);
    // Rounding may carry a full cap a hair past the texture's edge, which the
    // renderer refuses for the whole mesh.
    quad(end - Rb, end, u2, std::min(1.f, u2 + du(end - (w - Rb))));
  }
}

}  // namespace Korvane::Quelt
