#pragma once
// Shows only the leading part of a text, for a typing reveal: of n characters
// the first floor(p * n) keep their colour, the rest turn transparent.
#include "engine/ui/MeshModifier.h"

namespace RVK {

class ShowText : public engine::MeshModifier {
 public:
  float p = 1.f;

  float P() const { return p; }
  // Clamped to 0..1; rebuilds the text.
  void P(float value);

  void modifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace RVK
