/*
 * Appends quads, indexed meshes and triangle streams to one vertex list and one index list, and
 * expands both back into a stream; each append offsets its indices by the vertex count it started
 * from.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::addUIVertexQuad(const UIVertex (&quad)[4]) {
  const int start = currentVertCount();
  for (const auto& v : quad) vertices_.push_back(v);
  addTriangle(start, start + 1, start + 2);
  addTriangle(start + 2, start + 3, start);
}

void VertexHelper::addUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
  const int start = currentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.reserve(indices_.size() + indices.size());
  for (int i : indices) indices_.push_back(start + i);
}

void VertexHelper::addUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  const int start = currentVertCount();
  vertices_.insert(vertices_.end(), stream.begin(), stream.end());
  // Indices cover whole triangles only: 8 vertices give 8 / 3 * 3 = 6.
  const int n = static_cast<int>(stream.size()) / 3 * 3;
  indices_.reserve(indices_.size() + static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) indices_.push_back(start + i);
}

void VertexHelper::getUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  // A vertex is copied once per index, so a quad's 4 vertices come out as 6.
  for (int i : indices_)
    if (i >= 0 && i < currentVertCount()) stream.push_back(vertices_[static_cast<size_t>(i)]);
}

}  // namespace engine
