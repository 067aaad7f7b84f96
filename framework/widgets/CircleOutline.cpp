/*
 * Grows a triangle stream in place into rings of shadow copies. modifyMesh borrows a pooled list,
 * ModifyVertices appends the copies, and the result replaces the helper's mesh before the list
 * goes back. The setters clamp their counts, which keeps the divisors in the ring loop above zero.
 */
#include "framework/widgets/CircleOutline.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "framework/widgets/ListPool.h"

namespace Korvane::Quelt {
namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}  // namespace

void CircleOutline::circleCount(int value) {
  m_circleCount = std::max(value, 1);
  setDirty();
}

void CircleOutline::firstSample(int value) {
  m_firstSample = std::max(value, 2);
  setDirty();
}

void CircleOutline::sampleIncrement(int value) {
  m_sampleIncrement = std::max(value, 1);
  setDirty();
}

// Sum of an arithmetic series: the defaults 2, 4 and 2 give 2 * (8 + 2) / 2 = 10, that is 4 + 6.
// The product is even for any counts, so the division drops nothing.
int CircleOutline::copyCount() const {
  return m_circleCount * (2 * m_firstSample + (m_circleCount - 1) * m_sampleIncrement) / 2;
}

void CircleOutline::modifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  std::vector<engine::UIVertex>* verts = ListPool<engine::UIVertex>::Get();
  vh.getUIVertexStream(*verts);
  ModifyVertices(*verts);
  vh.clear();
  vh.addUIVertexTriangleStream(*verts);
  ListPool<engine::UIVertex>::Release(verts);
}

void CircleOutline::ModifyVertices(std::vector<engine::UIVertex>& verts) {
  if (!isActiveAndEnabled()) return;
  const int n = static_cast<int>(verts.size());
  // One block more than the copies, for the text itself: 6 vertices and 10 copies need 66.
  const size_t needed = static_cast<size_t>(n) * static_cast<size_t>(copyCount() + 1);
  if (verts.capacity() < needed) verts.reserve(needed);

  const engine::Color32 color = effectColor().to32();
  const engine::Vec2 distance = effectDistance();
  int start = 0;
  for (int i = 1; i <= m_circleCount; ++i) {
    const int samples = m_firstSample + (i - 1) * m_sampleIncrement;
    const float step = kTwoPi / static_cast<float>(samples);
    float angle = (i % 2 == 1) ? step * 0.5f : 0.f;
    const float rx = distance.x * static_cast<float>(i) / static_cast<float>(m_circleCount);
    const float ry = distance.y * static_cast<float>(i) / static_cast<float>(m_circleCount);
    for (int s = 0; s < samples; ++s) {
      applyShadow(verts, color, start, start + n, rx * std::cos(angle), ry * std::sin(angle));
      // Steps past the copy just finished, so that the next call works on the text vertices behind
      // it.
      start += n;
      angle += step;
    }
  }
}

}  // namespace Korvane::Quelt
