/*
 * Recolours the vertices line by line, using the line bounds from LineRun::Split.
 */
#include "framework/widgets/rvk/Gradient.h"

#include "framework/widgets/rvk/LineRun.h"

namespace RVK {

void Gradient::modifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  auto& verts = vh.vertices();
  const engine::Color32 top = topColor.to32(), bottom = bottomColor.to32();
  for (const LineRun& run : LineRun::Split(verts)) {
    // Characters become vertex indices: firstChar 3 with charCount 2 covers vertices 12 to 19.
    const size_t end = static_cast<size_t>(run.firstChar + run.charCount) * 4;
    for (size_t i = static_cast<size_t>(run.firstChar) * 4; i < end; ++i)
      verts[i].color = engine::Color32::lerp(bottom, top, run.fraction(verts[i].position.y));
  }
}

}  // namespace RVK
