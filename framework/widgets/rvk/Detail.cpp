/*
 * Fills uv1 for each line that LineRun::Split finds, leaving positions, colours and other
 * coordinates alone.
 */
#include "framework/widgets/rvk/Detail.h"

#include "framework/widgets/rvk/LineRun.h"

namespace RVK {

void Detail::modifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  auto& verts = vh.vertices();
  for (const LineRun& run : LineRun::Split(verts)) {
    for (int c = run.firstChar; c < run.firstChar + run.charCount; ++c)
      for (int k = 0; k < 4; ++k) {
        auto& v = verts[static_cast<size_t>(c) * 4 + static_cast<size_t>(k)];
        // Corners run top left, top right, bottom right, bottom left, so 1 and 2 are the
        // right-hand side.
        const float u = (k == 1 || k == 2) ? 1.f : 0.f;
        v.uv1 = {u, run.fraction(v.position.y), 0.f, 0.f};
      }
  }
}

}  // namespace RVK
