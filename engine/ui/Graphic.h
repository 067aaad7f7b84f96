#pragma once
// Base of everything the UI draws: colour, material, raycast target and a mesh
// built on demand. A graphic fills a VertexHelper in onPopulateMesh (local
// space, relative to the pivot); the mesh modifiers on its object then rewrite
// it in component order. The mesh is rebuilt only when marked dirty or when the
// rectangle's size changed. Colour tints of buttons multiply over color()
// without touching it, so a colour tween and a press tint never fight.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component {
 public:
  Graphic();
  ~Graphic() override;

  Color color() const { return color_; }
  virtual void setColor(Color c);
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }

  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // Insets of the hit area (left, bottom, right, top); negative values enlarge it.
  Vec4 raycastPadding() const { return raycastPadding_; }
  void setRaycastPadding(Vec4 p) { raycastPadding_ = p; }

  // The graphic's own material, or the default one.
  const std::shared_ptr<Material>& material() const;
  void setMaterial(std::shared_ptr<Material> m);
  bool hasOwnMaterial() const { return material_ != nullptr; }
  // The texture the mesh samples; white for untextured graphics.
  virtual std::shared_ptr<Texture> mainTexture() const;

  void setVerticesDirty() { dirty_ = true; }
  // Materials are read afresh every frame; kept for the callers that mark them.
  void setMaterialDirty() {}
  void setAllDirty() { dirty_ = true; }
  bool verticesDirty() const { return dirty_; }

  RectTransform* rectTransform() const;
  // The canvas it draws on, or null.
  Canvas* canvas() const;
  // The rectangle the mesh fills.
  virtual Rect pixelAdjustedRect() const;
  virtual void setNativeSize() {}

  // The mesh in local space, modifiers applied; rebuilt here when out of date.
  const VertexHelper& mesh();
  // Counts rebuilds; tests and benchmarks read it.
  unsigned rebuildCount() const { return rebuilds_; }

  // Whether a touch at the screen point lands on this graphic (raycast target, inside the
  // padded rectangle, every raycast filter above agreeing).
  virtual bool raycast(Vec2 screenPoint) const;

 protected:
  virtual void onPopulateMesh(VertexHelper& vh);
  // Whether the mesh must be rebuilt although nobody marked it (text on a rescaled canvas).
  virtual bool meshOutdated() const { return false; }
  // Colour of the mesh vertices.
  Color32 vertexColor() const { return color_.to32(); }
  void onEnable() override;
  void onDisable() override;

 private:
  void rebuild();

  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  Vec4 raycastPadding_;
  std::shared_ptr<Material> material_;
  VertexHelper mesh_;
  bool dirty_ = true;
  Rect builtRect_;
  unsigned rebuilds_ = 0;
};

}  // namespace engine
