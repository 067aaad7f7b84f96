/*
 * Builds, chains and inverts the affine matrices that place UI rectangles. Columns hold the images
 * of the local axes, so in a * b the right-hand matrix acts first, and vector() carries directions
 * while point() adds the translation.
 */
#include "engine/ui/Geometry.h"

namespace engine {

Matrix Matrix::trs(Vec3 tr, Vec3 e, Vec3 s) {
  constexpr float kDeg = 3.14159265358979323846f / 180.f;
  const float cx = std::cos(e.x * kDeg), sx = std::sin(e.x * kDeg);
  const float cy = std::cos(e.y * kDeg), sy = std::sin(e.y * kDeg);
  const float cz = std::cos(e.z * kDeg), sz = std::sin(e.z * kDeg);
  // R = Ry * Rx * Rz: z first, then x, then y.
  Matrix m;
  m.ax = {cy * cz + sy * sx * sz, cx * sz, -sy * cz + cy * sx * sz};
  m.ay = {-cy * sz + sy * sx * cz, cx * cz, sy * sz + cy * sx * cz};
  m.az = {sy * cx, -sx, cy * cx};
  // Scaling whole columns stretches the local axes before the rotation: with x scale 2 and 90
  // degrees about z, local (1,0,0) lands on (0,2,0).
  m.ax = m.ax * s.x;
  m.ay = m.ay * s.y;
  m.az = m.az * s.z;
  m.t = tr;
  return m;
}

Matrix Matrix::operator*(const Matrix& o) const {
  Matrix m;
  m.ax = vector(o.ax);
  m.ay = vector(o.ay);
  m.az = vector(o.az);
  m.t = point(o.t);
  return m;
}

Matrix Matrix::inverse(bool* ok) const {
  const float a = ax.x, b = ay.x, c = az.x;
  const float d = ax.y, e = ay.y, f = az.y;
  const float g = ax.z, h = ay.z, i = az.z;
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  // A zero scale on one axis, z included, ends here; only `ok` tells this identity from a real
  // inverse.
  if (std::fabs(det) < 1e-12f) {
    if (ok) *ok = false;
    return {};
  }
  if (ok) *ok = true;
  const float inv = 1.f / det;
  Matrix m;
  // Column k of the inverse is row k of the cofactor matrix, over the determinant.
  m.ax = {A * inv, B * inv, C * inv};
  m.ay = {-(b * i - c * h) * inv, (a * i - c * g) * inv, -(a * h - b * g) * inv};
  m.az = {(b * f - c * e) * inv, -(a * f - c * d) * inv, (a * e - b * d) * inv};
  // Undoing p' = Mp + t puts -M⁻¹t in the translation: scale 2 with t.x 10 gives -5.
  Vec3 nt = m.vector(t);
  m.t = {-nt.x, -nt.y, -nt.z};
  return m;
}

Vec2 Matrix::lossyScale() const {
  return {std::sqrt(ax.x * ax.x + ax.y * ax.y + ax.z * ax.z), std::sqrt(ay.x * ay.x + ay.y * ay.y + ay.z * ay.z)};
}

bool Matrix::axisAligned() const {
  constexpr float eps = 1e-5f;
  // Mirrored axes answer false too; z is not looked at.
  return std::fabs(ax.y) < eps && std::fabs(ay.x) < eps && ax.x > 0.f && ay.y > 0.f;
}

}  // namespace engine
