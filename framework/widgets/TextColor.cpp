/*
 * Recolours a text mesh in two passes over its vertex stream, first finding the height range, then
 * blending each colour by height.
 */
#include "framework/widgets/TextColor.h"

#include <algorithm>
#include <vector>

void TextColor::modifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  std::vector<engine::UIVertex> stream;
  vh.getUIVertexStream(stream);
  if (stream.empty()) return;
  float bottom = stream[0].position.y, top = stream[0].position.y;
  for (const auto& v : stream) {
    bottom = std::min(bottom, v.position.y);
    top = std::max(top, v.position.y);
  }
  const float h = top - bottom;
  // Six stream vertices per character; a flat text takes the bottom colour.
  const size_t first = index > 0 ? static_cast<size_t>(index) * 6u : 0u;
  // Index 2 starts at vertex 12, though the skipped characters still count towards the height
  // range; an index past the end recolours nothing.
  for (size_t i = first; i < stream.size(); ++i) {
    const float t = h > 0.f ? (stream[i].position.y - bottom) / h : 0.f;
    stream[i].color = engine::Color32::lerp(bottomColor, topColor, t);
  }
  vh.clear();
  vh.addUIVertexTriangleStream(stream);
}
