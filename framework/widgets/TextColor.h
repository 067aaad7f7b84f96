#pragma once
// A vertical two-colour gradient over a whole text: every vertex takes the
// colour of its height between the lowest and the highest vertex of the text
// (not per line). The first `index` characters keep their own colour, so a
// label can lead with a differently coloured word.
#include "engine/ui/Color.h"
#include "engine/ui/MeshModifier.h"

class TextColor : public engine::MeshModifier {
 public:
  engine::Color32 topColor{255, 255, 255, 255};
  engine::Color32 bottomColor{0, 0, 0, 255};
  int index = 0;

  // Read and write the colours without a rebuild; the next one picks them up.
  engine::Color32 TOP() const { return topColor; }
  void TOP(engine::Color32 c) { topColor = c; }
  engine::Color32 BOT() const { return bottomColor; }
  void BOT(engine::Color32 c) { bottomColor = c; }

  void modifyMesh(engine::VertexHelper& vh) override;
};
