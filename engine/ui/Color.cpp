/*
 * Converts colours between float and 8-bit channels, blends them and reads them from text. Parsing
 * trims the text, then takes either the hex path after a '#' or the name table, and gives nullopt
 * for whatever fits neither.
 */
#include "engine/ui/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {
// Clamping first keeps the cast in range. Rounding is to nearest, so 0.5 gives 127.5 and then 128.
uint8_t to8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Named {
  const char* name;
  Color color;
};
// The names rich text and templates accept.
constexpr Named kNamed[] = {
    {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},          {"red", {1, 0, 0, 1}},
    {"green", Color::rgba8(0, 128, 0)}, {"lime", {0, 1, 0, 1}},       {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},       {"cyan", {0, 1, 1, 1}},           {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},      {"fuchsia", {1, 0, 1, 1}},        {"grey", Color::rgba8(128, 128, 128)},
    {"gray", Color::rgba8(128, 128, 128)}, {"orange", Color::rgba8(255, 165, 0)}, {"purple", Color::rgba8(128, 0, 128)},
    {"brown", Color::rgba8(165, 42, 42)}, {"clear", {0, 0, 0, 0}},   {"transparent", {0, 0, 0, 0}},
};
}  // namespace

// The cast drops the fraction: halfway from 0 to 255 is 127.
Color32 Color32::lerp(Color32 a, Color32 b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  auto ch = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// Exact at the end, so that a finished fade or tint leaves its end colour.
Color Color::lerp(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (t == 1.f) return b;
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 Color::to32() const { return {to8(r), to8(g), to8(b), to8(a)}; }

std::optional<Color> Color::parse(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') {
    text.remove_prefix(1);
    int v[8];
    // The i >= 8 test must come first, as it stops a ninth digit from being written past the end
    // of v.
    for (size_t i = 0; i < text.size(); ++i)
      if (i >= 8 || (v[i] = hexDigit(text[i])) < 0) return std::nullopt;
    switch (text.size()) {
      // Times 17 doubles a digit: 'a' is 10 and gives 170, the same as "aa". 'f' gives 255.
      case 3: return rgba8(static_cast<uint8_t>(v[0] * 17), static_cast<uint8_t>(v[1] * 17), static_cast<uint8_t>(v[2] * 17));
      case 4:
        return rgba8(static_cast<uint8_t>(v[0] * 17), static_cast<uint8_t>(v[1] * 17), static_cast<uint8_t>(v[2] * 17),
                     static_cast<uint8_t>(v[3] * 17));
      case 6:
      case 8: {
        // Alpha starts at 255, so six digits give an opaque colour. A pair such as "80" becomes 8
        // * 16 + 0 = 128.
        uint8_t c[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < text.size() / 2; ++i) c[i] = static_cast<uint8_t>(v[2 * i] * 16 + v[2 * i + 1]);
        return rgba8(c[0], c[1], c[2], c[3]);
      }
      // Lengths 0, 1, 2, 5 and 7 end here, so a lone '#' is refused.
      default: return std::nullopt;
    }
  }
  // Names match in any letter case, which requires the entries of kNamed to be in lower case.
  std::string lower(text);
  for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (auto& n : kNamed)
    if (lower == n.name) return n.color;
  return std::nullopt;
}

}  // namespace engine
