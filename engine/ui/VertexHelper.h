#pragma once
// The mesh builder of UI graphics. A graphic fills it with vertices and
// triangles; mesh modifiers then read and rewrite it, either as the raw vertex
// list (four vertices per quad, as text and images add them) or as a triangle
// stream (three vertices per triangle).
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"

namespace engine {

struct UIVertex {
  Vec3 position;
  Vec3 normal{0.f, 0.f, -1.f};
  Vec4 tangent{1.f, 0.f, 0.f, -1.f};
  Color32 color;
  Vec4 uv0, uv1, uv2, uv3;

  static UIVertex make(Vec3 position, Color32 color, Vec2 uv) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = {uv.x, uv.y, 0.f, 0.f};
    return v;
  }
};

class VertexHelper {
 public:
  void clear() {
    vertices_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void addVert(const UIVertex& v) { vertices_.push_back(v); }
  void addVert(Vec3 position, Color32 color, Vec2 uv) { vertices_.push_back(UIVertex::make(position, color, uv)); }
  void addTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // Four vertices and the triangles (0, 1, 2) and (2, 3, 0).
  void addUIVertexQuad(const UIVertex (&quad)[4]);
  // Vertices with their own index list.
  void addUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
  // Three vertices per triangle.
  void addUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  // The mesh as a triangle stream (three vertices per triangle, in index order).
  void getUIVertexStream(std::vector<UIVertex>& stream) const;

  void populateUIVertex(UIVertex& v, int i) const { v = vertices_[static_cast<size_t>(i)]; }
  void setUIVertex(const UIVertex& v, int i) { vertices_[static_cast<size_t>(i)] = v; }

  std::vector<UIVertex>& vertices() { return vertices_; }
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  std::vector<int>& indices() { return indices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
