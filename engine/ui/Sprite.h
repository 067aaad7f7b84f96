#pragma once
// A sprite: a pixel rectangle of a texture with a nine-slice border, a pivot and
// pixels per unit. Pixel rectangles and texture coordinates have their origin
// at the bottom left, as the UI's y axis does.
#include <memory>
#include <string>

#include "engine/ui/Geometry.h"
#include "engine/ui/Texture.h"

namespace engine {

class Sprite {
 public:
  // rect: pixels of the texture (x, y from the bottom left); border: left, bottom, right, top in pixels;
  // pivot: 0..1 of the rect.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.f, Vec4 border = {});
  // The whole texture.
  static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.f, Vec4 border = {});

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vec4 border() const { return border_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  bool hasBorder() const { return border_.x != 0.f || border_.y != 0.f || border_.z != 0.f || border_.w != 0.f; }
  // Texture coordinates of the outer edges (u left, v bottom, u right, v top).
  Vec4 outerUV() const;
  // Texture coordinates of the inner edges of the border, in the same order.
  Vec4 innerUV() const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec4 border_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.f;
};

}  // namespace engine
