#pragma once
// Colours of the UI: float RGBA for graphics and tweens, and the 8-bit RGBA
// that mesh vertices carry (mesh effects interpolate those channel by channel).
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  // Channel-wise interpolation, t clamped to 0..1.
  static Color32 lerp(Color32 a, Color32 b, float t);
};

struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
  // Component-wise, t clamped to 0..1.
  static Color lerp(Color a, Color b, float t);
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a name ("red", "white", "clear", ...).
  static std::optional<Color> parse(std::string_view text);

  Color32 to32() const;
  static Color from32(Color32 c) { return rgba8(c.r, c.g, c.b, c.a); }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
