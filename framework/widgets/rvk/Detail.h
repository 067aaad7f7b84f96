#pragma once
// Writes a per-line texture coordinate into uv1 for a text shader: u runs 0 to
// 1 across each character, v 0 to 1 from the bottom to the top of its line.
#include "engine/ui/MeshModifier.h"

namespace RVK {

class Detail : public engine::MeshModifier {
 public:
  void modifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace RVK
