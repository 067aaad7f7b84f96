#pragma once
// A nine-slice sprite drawn the other way round: the centre keeps the sprite's
// own size and the borders stretch to take up the rest of the rectangle, split
// between the two sides of an axis in the ratio of their borders. When the
// rectangle is no larger than the centre, the centre takes it all. Without a
// border, or for other image types, the image draws as usual.
#include "engine/ui/Image.h"

namespace Korvane::Quelt {

class ReverseSlicedImage : public engine::Image {
 public:
  static engine::Vec4 GetAdjustedBorders(engine::Vec4 border, engine::Rect rect);
  static void AddQuad(engine::VertexHelper& vh, engine::Vec2 posMin, engine::Vec2 posMax, engine::Color32 color,
                      engine::Vec2 uvMin, engine::Vec2 uvMax);

 protected:
  void onPopulateMesh(engine::VertexHelper& vh) override;

 private:
  void GenerateSlicedSprite_(engine::VertexHelper& vh);
};

}  // namespace Korvane::Quelt
