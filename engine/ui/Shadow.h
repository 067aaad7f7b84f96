#pragma once
// The shadow effect, a base for outline effects: draws a copy of the mesh,
// offset by the effect distance and in the effect colour, under the graphic.
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/MeshModifier.h"

namespace engine {

class Shadow : public MeshModifier {
 public:
  Color effectColor() const { return effectColor_; }
  void setEffectColor(Color c);
  Vec2 effectDistance() const { return effectDistance_; }
  void setEffectDistance(Vec2 d);
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void setUseGraphicAlpha(bool on);

  void modifyMesh(VertexHelper& vh) override;

 protected:
  // Appends a copy of verts[start, end) and turns the originals into the shadow:
  // moved by (x, y), coloured `color` (its alpha times the vertex's when useGraphicAlpha).
  // The copies, drawn later, stay on top.
  void applyShadow(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x, float y) const;

 private:
  Color effectColor_{0.f, 0.f, 0.f, 0.5f};
  Vec2 effectDistance_{1.f, -1.f};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine
