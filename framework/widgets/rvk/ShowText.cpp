/*
 * Hides trailing characters by clearing their vertex colours; the mesh keeps its size.
 */
#include "framework/widgets/rvk/ShowText.h"

#include <algorithm>
#include <cmath>

namespace RVK {

void ShowText::P(float value) {
  p = std::clamp(value, 0.f, 1.f);
  setDirty();
}

void ShowText::modifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  auto& verts = vh.vertices();
  const int chars = static_cast<int>(verts.size()) / 4;
  const int shown = static_cast<int>(std::floor(p * static_cast<float>(chars)));
  // With p = 0.5 and 5 characters, 2 stay and clearing starts at vertex 8. A negative p hides
  // everything.
  for (size_t i = static_cast<size_t>(std::max(shown, 0)) * 4; i < verts.size(); ++i) verts[i].color = {0, 0, 0, 0};
}

}  // namespace RVK
