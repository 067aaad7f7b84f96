#pragma once
// The mesh-modification hook: a component beside a graphic that rewrites its
// mesh every time the graphic rebuilds it, before drawing. It acts only while
// active and enabled, and switching it on or off rebuilds the graphic.
#include "engine/core/Component.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

class MeshModifier : public Component {
 public:
  virtual void modifyMesh(VertexHelper& vh) = 0;
  // The graphic on the same object, or null.
  Graphic* graphic() const;
  // Asks the graphic to rebuild its mesh.
  void setDirty();

 protected:
  void onEnable() override { setDirty(); }
  void onDisable() override { setDirty(); }
};

}  // namespace engine
