/*
 * Turns a time fraction into progress by picking the tweeny easing object for an enum value and
 * running it from 0 to 1, while the flash curve is worked out here. The enum value also indexes a
 * name table that is read in both directions, to write an ease and to parse one. Nothing here
 * keeps state between calls, so they may come in any order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <string>

#include <tweeny/easing.h>

namespace engine {
namespace {
using E = tweeny::easing;

template <class F>
float run(F f, float t) {
  return f.run(t, 0.f, 1.f);
}

// Indexed by the numeric value of Ease, so the order must follow the enumerators. Count sizes the
// array: an enumerator added without a name leaves a null pointer at the end, which the string
// comparison in easeFromName can't take.
constexpr std::array<const char*, static_cast<size_t>(Ease::Count)> kNames = {
    "Unset",     "Linear",     "InSine",      "OutSine",   "InOutSine",  "InQuad",      "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",    "InOutCubic", "InQuart",   "OutQuart",    "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",  "InExpo",    "OutExpo",    "InOutExpo",   "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",   "OutElastic", "InOutElastic", "InBack",   "OutBack",
    "InOutBack", "InBounce",   "OutBounce",   "InOutBounce", "Flash"};
}  // namespace

float flashEase(float t, int flashes) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  if (flashes < 0) flashes = 0;
  // Segment 0 runs 0 -> 1; each flash then goes down by depth d and back up,
  // d halving from 0.5.
  const int segments = 1 + 2 * flashes;
  // With 2 flashes there are 5 segments: t = 0.5 gives x = 2.5, so segment 2 at u = 0.5, halfway
  // up from the first dip, and the value is 1 - 0.5 * 0.5 = 0.75.
  const float x = t * static_cast<float>(segments);
  int i = static_cast<int>(x);
  // Rounding can lift x to the segment count for t just under 1; the clamp then gives u = 1 on the
  // last climb, which is the end value.
  if (i >= segments) i = segments - 1;
  const float u = x - static_cast<float>(i);
  if (i == 0) return u;
  const int flash = (i - 1) / 2;
  const float depth = 0.5f * std::ldexp(1.f, -flash);
  const bool goingDown = (i - 1) % 2 == 0;
  return goingDown ? 1.f - depth * u : 1.f - depth * (1.f - u);
}

float easeValue(Ease ease, float t) {
  // The ends are exact for every ease (tweeny's Expo stops 2^-10 short of them).
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  switch (ease) {
    // An ease that was left unresolved still moves, as linear.
    case Ease::Unset:
    case Ease::Count:
    case Ease::Linear: return t;
    case Ease::InSine: return run(E::sinusoidalIn, t);
    case Ease::OutSine: return run(E::sinusoidalOut, t);
    case Ease::InOutSine: return run(E::sinusoidalInOut, t);
    case Ease::InQuad: return run(E::quadraticIn, t);
    case Ease::OutQuad: return run(E::quadraticOut, t);
    case Ease::InOutQuad: return run(E::quadraticInOut, t);
    case Ease::InCubic: return run(E::cubicIn, t);
    case Ease::OutCubic: return run(E::cubicOut, t);
    case Ease::InOutCubic: return run(E::cubicInOut, t);
    case Ease::InQuart: return run(E::quarticIn, t);
    case Ease::OutQuart: return run(E::quarticOut, t);
    case Ease::InOutQuart: return run(E::quarticInOut, t);
    case Ease::InQuint: return run(E::quinticIn, t);
    case Ease::OutQuint: return run(E::quinticOut, t);
    case Ease::InOutQuint: return run(E::quinticInOut, t);
    case Ease::InExpo: return run(E::exponentialIn, t);
    case Ease::OutExpo: return run(E::exponentialOut, t);
    case Ease::InOutExpo: return run(E::exponentialInOut, t);
    case Ease::InCirc: return run(E::circularIn, t);
    case Ease::OutCirc: return run(E::circularOut, t);
    case Ease::InOutCirc: return run(E::circularInOut, t);
    case Ease::InElastic: return run(E::elasticIn, t);
    case Ease::OutElastic: return run(E::elasticOut, t);
    case Ease::InOutElastic: return run(E::elasticInOut, t);
    case Ease::InBack: return run(E::backIn, t);
    case Ease::OutBack: return run(E::backOut, t);
    case Ease::InOutBack: return run(E::backInOut, t);
    case Ease::InBounce: return run(E::bounceIn, t);
    case Ease::OutBounce: return run(E::bounceOut, t);
    case Ease::InOutBounce: return run(E::bounceInOut, t);
    case Ease::Flash: return flashEase(t);
  }
  return t;
}

const char* easeName(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : "Unset";
}

// out may be null to test a name only, and is left untouched when the name is unknown.
bool easeFromName(std::string_view name, Ease* out) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) {
      if (out) *out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace engine
