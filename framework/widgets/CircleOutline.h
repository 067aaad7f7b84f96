#pragma once
// An outline made of shadow copies of the text on concentric circles around
// it: circle i of circleCount has firstSample + (i - 1) * sampleIncrement
// copies at the effect distance times i / circleCount, odd circles turned by
// half a step so that neighbouring rings interleave. The copies come first in
// the mesh, inner circle first, and the text last, on top. The working list
// comes from the shared list pool, so rebuilds stop allocating once it is large enough.
#include <vector>

#include "engine/ui/Shadow.h"

namespace Korvane::Quelt {

class CircleOutline : public engine::Shadow {
 public:
  int circleCount() const { return m_circleCount; }
  void circleCount(int value);  // at least 1
  int firstSample() const { return m_firstSample; }
  void firstSample(int value);  // at least 2
  int sampleIncrement() const { return m_sampleIncrement; }
  void sampleIncrement(int value);  // at least 1

  // Copies on all circles: circleCount * (2 * firstSample + (circleCount - 1) * sampleIncrement) / 2.
  int copyCount() const;

  void modifyMesh(engine::VertexHelper& vh) override;
  void ModifyVertices(std::vector<engine::UIVertex>& verts);

 private:
  int m_circleCount = 2;
  int m_firstSample = 4;
  int m_sampleIncrement = 2;
};

}  // namespace Korvane::Quelt
