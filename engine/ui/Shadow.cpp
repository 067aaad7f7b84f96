/*
 * Rewrites a graphic's triangle stream so that each original vertex becomes the shadow and an
 * untouched copy of it is appended at the end. The setters only store a value and mark the mesh
 * dirty; the work happens in modifyMesh.
 */
#include "engine/ui/Shadow.h"

namespace engine {

void Shadow::setEffectColor(Color c) {
  effectColor_ = c;
  setDirty();
}

void Shadow::setEffectDistance(Vec2 d) {
  effectDistance_ = d;
  setDirty();
}

void Shadow::setUseGraphicAlpha(bool on) {
  useGraphicAlpha_ = on;
  setDirty();
}

void Shadow::applyShadow(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x, float y) const {
  const size_t needed = verts.size() + static_cast<size_t>(end - start);
  if (verts.capacity() < needed) verts.reserve(needed);
  for (int i = start; i < end; ++i) {
    UIVertex v = verts[static_cast<size_t>(i)];
    verts.push_back(v);
    v.position.x += x;
    v.position.y += y;
    Color32 c = color;
    // Integer product of the two alphas: 128 over a vertex alpha of 128 gives 128 * 128 / 255 =
    // 64, and an opaque vertex leaves it unchanged.
    if (useGraphicAlpha_) c.a = static_cast<uint8_t>(c.a * verts[static_cast<size_t>(i)].color.a / 255);
    v.color = c;
    verts[static_cast<size_t>(i)] = v;
  }
}

void Shadow::modifyMesh(VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  std::vector<UIVertex> stream;
  vh.getUIVertexStream(stream);
  applyShadow(stream, effectColor_.to32(), 0, static_cast<int>(stream.size()), effectDistance_.x, effectDistance_.y);
  // The stream already holds the original triangles, so they are dropped here before it is put
  // back.
  vh.clear();
  vh.addUIVertexTriangleStream(stream);
}

}  // namespace engine
