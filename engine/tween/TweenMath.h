#pragma once
// Interpolation and snapping of the value types tweens drive.
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Color.h"

namespace engine::tweenmath {

// Unclamped, so that Back and Elastic eases overshoot (colours clamp their t).
// Exact at both ends: a finished tween leaves its end value, not one rounded near it.
inline float lerp(float a, float b, float t) { return t == 1.f ? b : a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
inline Color lerp(Color a, Color b, float t) { return Color::lerp(a, b, t); }

// Whole units.
inline float snap(float v) { return std::round(v); }
inline Vec2 snap(Vec2 v) { return {snap(v.x), snap(v.y)}; }
inline Vec3 snap(Vec3 v) { return {snap(v.x), snap(v.y), snap(v.z)}; }
inline Color snap(Color c) { return c; }

// The end angle nearest the start: each axis turns by at most half a turn.
inline float nearestAngle(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return from + d;
}
inline Vec3 nearestAngles(Vec3 from, Vec3 to) {
  return {nearestAngle(from.x, to.x), nearestAngle(from.y, to.y), nearestAngle(from.z, to.z)};
}

inline float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace engine::tweenmath
