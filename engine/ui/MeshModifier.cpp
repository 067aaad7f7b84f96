/*
 * Finds the graphic beside the modifier and marks its vertices dirty; without one, nothing
 * happens.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* MeshModifier::graphic() const { return object() ? object()->getComponent<Graphic>() : nullptr; }

void MeshModifier::setDirty() {
  if (auto* g = graphic()) g->setVerticesDirty();
}

}  // namespace engine
