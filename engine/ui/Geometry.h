#pragma once
// Small value types of the UI layer: a 4-vector (uv channels, borders, shader
// vectors), an axis-aligned rectangle, and the affine matrix that carries a
// rect transform's local space into world space (world units are screen pixels
// on an overlay canvas, origin bottom left).
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

struct Vec4 {
  float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
  constexpr Vec4() = default;
  constexpr Vec4(float x_, float y_, float z_ = 0.f, float w_ = 0.f) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Vec4&) const = default;
};

struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  static constexpr Rect minMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// Column-major affine transform: p' = ax*p.x + ay*p.y + az*p.z + t.
struct Matrix {
  Vec3 ax{1.f, 0.f, 0.f};
  Vec3 ay{0.f, 1.f, 0.f};
  Vec3 az{0.f, 0.f, 1.f};
  Vec3 t{};

  static Matrix identity() { return {}; }
  // Translation, then rotation (Euler degrees, applied z, x, y), then scale.
  static Matrix trs(Vec3 translation, Vec3 eulerDegrees, Vec3 scale);
  Vec3 point(Vec3 p) const {
    return {ax.x * p.x + ay.x * p.y + az.x * p.z + t.x, ax.y * p.x + ay.y * p.y + az.y * p.z + t.y,
            ax.z * p.x + ay.z * p.y + az.z * p.z + t.z};
  }
  Vec3 vector(Vec3 v) const {
    return {ax.x * v.x + ay.x * v.y + az.x * v.z, ax.y * v.x + ay.y * v.y + az.y * v.z,
            ax.z * v.x + ay.z * v.y + az.z * v.z};
  }
  Matrix operator*(const Matrix& o) const;
  // The inverse; the identity when the matrix is singular.
  Matrix inverse(bool* ok = nullptr) const;
  // The scale along the local x and y axes.
  Vec2 lossyScale() const;
  // Whether the matrix only scales and translates in x and y (no rotation or skew).
  bool axisAligned() const;
};

// Euler angles (degrees) of a rotation by `degrees` about z; helpers for tweens.
inline Vec3 eulerZ(float degrees) { return {0.f, 0.f, degrees}; }

}  // namespace engine
