#pragma once
// A progress bar from a nine-slice sprite: a Sliced image that fills from the
// left by its fill amount while the sprite's left and right caps keep their
// shape. Below the width of the left cap the bar is a cut-off piece of the cap;
// then the cap and a stretched middle; once the fill reaches into the right cap,
// the right cap follows the fill's end. Other image types draw as usual.
#include "engine/ui/Image.h"

namespace Korvane::Quelt {

class SlicedFilledImage : public engine::Image {
 public:
  // The borders (left, bottom, right, top) scaled down so that opposite ones fit the rectangle.
  static engine::Vec4 GetAdjustedBorders(engine::Vec4 border, engine::Rect rect);
  static void AddQuad(engine::VertexHelper& vh, engine::Vec2 posMin, engine::Vec2 posMax, engine::Color32 color,
                      engine::Vec2 uvMin, engine::Vec2 uvMax);

 protected:
  void onPopulateMesh(engine::VertexHelper& vh) override;

 private:
  void GenerateSlicedSprite_(engine::VertexHelper& vh);
};

}  // namespace Korvane::Quelt
