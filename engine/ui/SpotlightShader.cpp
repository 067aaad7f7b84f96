#include "engine/ui/SpotlightShader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Material.h"

namespace engine {
namespace {

// Builds the dim as triangles in the graphic's local space.
class Mesh {
 public:
  Mesh(std::vector<UIVertex>& out, Rect area, Color32 dim) : out_(out), area_(area), dim_(dim) {
    clear_ = dim;
    clear_.a = 0;
  }

  void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, bool abClear = false) {
    const Color32 ab = abClear ? clear_ : dim_;
    Triangle({a, ab}, {b, ab}, {c, dim_});
    Triangle({c, dim_}, {d, dim_}, {a, ab});
  }
  void Box(Rect r) {
    if (r.width <= 0.f || r.height <= 0.f) return;
    Quad(r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()});
  }

 private:
  struct Point {
    Vec2 p;
    Color32 c;
  };
  void Triangle(Point a, Point b, Point c) {
    for (const Point& v : {a, b, c}) {
      const float u = area_.width > 0.f ? (v.p.x - area_.x) / area_.width : 0.f;
      const float w = area_.height > 0.f ? (v.p.y - area_.y) / area_.height : 0.f;
      out_.push_back(UIVertex::make({v.p.x, v.p.y, 0.f}, v.c, {u, w}));
    }
  }

  std::vector<UIVertex>& out_;
  Rect area_;
  Color32 dim_, clear_;
};

// How far along the direction from inside the area its edge lies.
float DistanceToEdge(Rect area, Vec2 from, Vec2 dir) {
  float t = INFINITY;
  if (dir.x > 1e-6f) t = std::min(t, (area.xMax() - from.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, (area.xMin() - from.x) / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (area.yMax() - from.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, (area.yMin() - from.y) / dir.y);
  return std::max(0.f, t);
}

// The area less a circle: rays from the centre at even steps and through the
// four corners, so that between two rays the area's edge is straight. Along each
// ray the hole, the rim and the dim end at the area's edge. Drawn within the
// circle's square, the rest of the graphic being rectangles.
void CircleHole(Mesh& mesh, Rect area, Vec2 centre, float radius, float rim) {
  constexpr float kTurn = 2.f * std::numbers::pi_v<float>;
  std::vector<float> angles;
  angles.reserve(SpotlightShader::kCircleSegments + 4);
  for (int i = 0; i < SpotlightShader::kCircleSegments; ++i)
    angles.push_back(kTurn * static_cast<float>(i) / SpotlightShader::kCircleSegments);
  for (Vec2 corner : {area.min(), Vec2{area.xMax(), area.yMin()}, area.max(), Vec2{area.xMin(), area.yMax()}}) {
    float a = std::atan2(corner.y - centre.y, corner.x - centre.x);
    if (a < 0.f) a += kTurn;
    angles.insert(std::upper_bound(angles.begin(), angles.end(), a), a);
  }
  struct Ray {
    Vec2 hole, rim, edge;
  };
  auto ray = [&](float a) {
    const Vec2 d{std::cos(a), std::sin(a)};
    const float edge = DistanceToEdge(area, centre, d);
    auto at = [&](float t) { return Vec2{centre.x + d.x * t, centre.y + d.y * t}; };
    return Ray{at(std::min(radius, edge)), at(std::min(radius + rim, edge)), at(edge)};
  };
  Ray first = ray(angles.front()), prev = first;
  for (size_t i = 1; i <= angles.size(); ++i) {
    const Ray next = i < angles.size() ? ray(angles[i]) : first;
    if (rim > 0.f) mesh.Quad(prev.hole, next.hole, next.rim, prev.rim, true);
    mesh.Quad(prev.rim, next.rim, next.edge, prev.edge);
    prev = next;
  }
}

// The area less a rectangle, as up to four bands around it.
void RectangleHole(Mesh& mesh, Rect area, Rect hole) {
  const float x0 = std::clamp(hole.xMin(), area.xMin(), area.xMax());
  const float x1 = std::clamp(hole.xMax(), area.xMin(), area.xMax());
  const float y0 = std::clamp(hole.yMin(), area.yMin(), area.yMax());
  const float y1 = std::clamp(hole.yMax(), area.yMin(), area.yMax());
  if (x1 <= x0 || y1 <= y0) {
    mesh.Box(area);
    return;
  }
  mesh.Box(Rect::minMax(area.xMin(), area.yMin(), area.xMax(), y0));
  mesh.Box(Rect::minMax(area.xMin(), y1, area.xMax(), area.yMax()));
  mesh.Box(Rect::minMax(area.xMin(), y0, x0, y1));
  mesh.Box(Rect::minMax(x1, y0, area.xMax(), y1));
}

}  // namespace

SpotlightShader::SpotlightShader()
    : Shader(kName, {{"_MaskType", Property::Kind::Float, 1.f, {}}, {"_Origin", Property::Kind::Vector, 0.f, {}}}) {}

void SpotlightShader::vertexStage(const Material& m, const ShadeContext& ctx, std::vector<UIVertex>& tris) const {
  if (tris.empty()) return;
  Color32 dim = tris.front().color;
  dim.a = static_cast<uint8_t>(std::lround(dim.a * kDimAlpha));
  dim.r = dim.g = dim.b = 0;
  const Rect area = ctx.graphicRect;
  const Matrix toLocal = ctx.localToCanvas.inverse();
  const Vec4 o = m.getVector("_Origin");
  tris.clear();
  Mesh mesh(tris, area, dim);
  if (m.getFloat("_MaskType") < 0.5f) {
    const Vec3 c = toLocal.point({o.x, o.y, 0.f});
    const float scale = toLocal.lossyScale().x;
    const Vec2 centre{c.x, c.y};
    if (!area.contains(centre)) {
      // A hole centred off the graphic: the rays cannot cover the area from there.
      mesh.Box(area);
      return;
    }
    const float radius = std::max(0.f, o.z * scale), rim = std::max(0.f, o.w * scale);
    // Around the circle's square the dim is plain rectangles, which draw far faster than triangles.
    const float reach = radius + rim;
    const Rect square = Rect::minMax(std::max(area.xMin(), centre.x - reach), std::max(area.yMin(), centre.y - reach),
                                     std::min(area.xMax(), centre.x + reach), std::min(area.yMax(), centre.y + reach));
    RectangleHole(mesh, area, square);
    CircleHole(mesh, square, centre, radius, rim);
    return;
  }
  const Vec3 a = toLocal.point({o.x, o.y, 0.f}), b = toLocal.point({o.z, o.w, 0.f});
  RectangleHole(mesh, area, Rect::minMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
}

}  // namespace engine
