#include "framework/widgets/rvk/Curved.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace RVK {

void Curved::modifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  auto* rt = engine::RectTransform::of(object());
  if (!rt) return;
  const float w = rt->rect().width;
  const float px = rt->pivot().x;
  // Vertex x is relative to the pivot; an element without width reads the curve at 0.
  for (auto& v : vh.vertices()) {
    const float t = w != 0.f ? (v.position.x + px * w) / w : 0.f;
    v.position.y += curveForText.evaluate(t) * curveMultiplier;
  }
}

}  // namespace RVK
