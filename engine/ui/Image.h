#pragma once
// A sprite drawn in the rectangle: simple (optionally keeping the sprite's
// aspect), sliced (nine slices from the sprite's border, the corners keep their
// size), or filled (horizontal, vertical or radial by a fill amount from a fill
// origin). Derived images may replace the mesh in onPopulateMesh.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins by method (the int values the fill origin takes).
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s);
  // Drawn instead of the sprite while set.
  const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
  void setOverrideSprite(std::shared_ptr<Sprite> s);
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  Type type() const { return type_; }
  void setType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m);
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int o);
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f);
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool on);
  bool fillCenter() const { return fillCenter_; }
  void setFillCenter(bool on);
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on);
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void setPixelsPerUnitMultiplier(float m);
  // The sprite's pixels per unit over the canvas's reference pixels per unit.
  float pixelsPerUnit() const;
  bool hasBorder() const { return activeSprite() && activeSprite()->hasBorder(); }

  std::shared_ptr<Texture> mainTexture() const override;
  // Sizes the rectangle to the sprite's pixel size.
  void setNativeSize() override;

  // Borders (left, bottom, right, top) scaled down so that opposite borders fit the rectangle.
  static Vec4 adjustedBorders(Vec4 border, Rect rect);

 protected:
  void onPopulateMesh(VertexHelper& vh) override;

  void generateSimple(VertexHelper& vh, bool preserveAspect);
  void generateSliced(VertexHelper& vh);
  void generateFilled(VertexHelper& vh);
  // Appends a quad from posMin to posMax with texture coordinates uvMin to uvMax.
  static void addQuad(VertexHelper& vh, Vec2 posMin, Vec2 posMax, Color32 color, Vec2 uvMin, Vec2 uvMax);

 private:
  Rect drawingRect(bool preserveAspect) const;

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.f;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1.f;
};

}  // namespace engine
