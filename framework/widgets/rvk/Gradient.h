#pragma once
// A vertical two-colour gradient drawn line by line: each line of the text runs
// the whole gradient between its own top and bottom. The vertex colours are
// replaced, not tinted.
#include "engine/ui/Color.h"
#include "engine/ui/MeshModifier.h"

namespace RVK {

class Gradient : public engine::MeshModifier {
 public:
  engine::Color topColor = engine::Color::white();
  engine::Color bottomColor = engine::Color::black();

  void SetDirty() { setDirty(); }
  void modifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace RVK
