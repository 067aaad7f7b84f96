// Eases against their textbook formulas, and the name table templates use.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {
constexpr double kPi = 3.14159265358979323846;
// Sets how far the Back eases overshoot: with this value InBack dips to about -0.1 before it
// rises.
constexpr double kS = 1.70158;

double outBounce(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
  if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}
// Runs the in curve at double speed and half height, then its mirror image. For a square at t =
// 0.75 that is 1 - 0.5² / 2 = 0.875.
double inOut(std::function<double(double)> in, double t) {
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
// The ends are returned as they are because the formula misses 0 at t = 0 by about 0.0005. The
// shift s is a quarter period, which puts the sine at -1 when t = 1, so the curve arrives at 1.
double inElastic(double t, double p) {
  if (t == 0 || t == 1) return t;
  const double s = p / 4;
  return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p);
}

struct Case {
  Ease ease;
  std::function<double(double)> f;
};

const Case kCases[] = {
    {Ease::Linear, [](double t) { return t; }},
    {Ease::InSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
    {Ease::InOutSine, [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
    {Ease::InQuad, [](double t) { return t * t; }},
    {Ease::OutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, [](double t) { return inOut([](double x) { return x * x; }, t); }},
    {Ease::InCubic, [](double t) { return t * t * t; }},
    {Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
    {Ease::InOutCubic, [](double t) { return inOut([](double x) { return x * x * x; }, t); }},
    {Ease::InQuart, [](double t) { return std::pow(t, 4); }},
    {Ease::OutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
    {Ease::InOutQuart, [](double t) { return inOut([](double x) { return std::pow(x, 4); }, t); }},
    {Ease::InQuint, [](double t) { return std::pow(t, 5); }},
    {Ease::OutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
    {Ease::InOutQuint, [](double t) { return inOut([](double x) { return std::pow(x, 5); }, t); }},
    {Ease::InExpo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }},
    {Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {Ease::InOutExpo, [](double t) { return inOut([](double x) { return x == 0 ? 0 : std::pow(2, 10 * (x - 1)); }, t); }},
    {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::OutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::InOutCirc, [](double t) { return inOut([](double x) { return 1 - std::sqrt(1 - x * x); }, t); }},
    {Ease::InElastic, [](double t) { return inElastic(t, 0.3); }},
    {Ease::OutElastic, [](double t) { return 1 - inElastic(1 - t, 0.3); }},
    {Ease::InOutElastic, [](double t) { return inOut([](double x) { return inElastic(x, 0.45); }, t); }},
    {Ease::InBack, [](double t) { return t * t * ((kS + 1) * t - kS); }},
    {Ease::OutBack, [](double t) { t -= 1; return t * t * ((kS + 1) * t + kS) + 1; }},
    {Ease::InOutBack, [](double t) {
       // Halving the height in inOut would halve the overshoot as well. The larger s makes up for
       // it and keeps the dip at about 0.1.
       const double s = kS * 1.525;
       return inOut([s](double x) { return x * x * ((s + 1) * x - s); }, t);
     }},
    {Ease::InBounce, [](double t) { return 1 - outBounce(1 - t); }},
    {Ease::OutBounce, [](double t) { return outBounce(t); }},
    {Ease::InOutBounce, [](double t) { return inOut([](double x) { return 1 - outBounce(1 - x); }, t); }},
};
}  // namespace

TEST(TweenEase, EachEaseMatchesItsFormulaAtZeroHalfAndOne) {
  // A new ease placed before Flash makes this fail until the table has a row for it. Flash has its
  // own test below.
  ASSERT_EQ(std::size(kCases), static_cast<size_t>(Ease::Flash) - 1);
  for (const auto& c : kCases) {
    SCOPED_TRACE(easeName(c.ease));
    // The ends are compared exactly, since a tween has to land on its target without a rounding
    // error; between them a small tolerance is enough.
    EXPECT_EQ(easeValue(c.ease, 0.f), 0.f);
    EXPECT_EQ(easeValue(c.ease, 1.f), 1.f);
    EXPECT_NEAR(easeValue(c.ease, 0.5f), c.f(0.5), 1e-4);
    // The half way point cannot tell the InOut eases apart, as each gives 0.5 there. This second
    // point can.
    EXPECT_NEAR(easeValue(c.ease, 0.3f), c.f(0.3), 1e-4);
  }
}

TEST(TweenEase, FlashRunsToTheEndAndFlashesBackEverShallower) {
  EXPECT_EQ(easeValue(Ease::Flash, 0.f), 0.f);
  EXPECT_EQ(easeValue(Ease::Flash, 1.f), 1.f);
  // The expected values describe five legs of 0.2 each: up to 1, back to 0.5, up, back to 0.75,
  // up. At 0.5 the third leg is half done, between 0.5 and 1, hence 0.75.
  EXPECT_NEAR(easeValue(Ease::Flash, 0.2f), 1.f, 1e-5);   // first arrival
  EXPECT_NEAR(easeValue(Ease::Flash, 0.4f), 0.5f, 1e-5);  // first flash, half way back
  EXPECT_NEAR(easeValue(Ease::Flash, 0.5f), 0.75f, 1e-5);
  EXPECT_NEAR(easeValue(Ease::Flash, 0.6f), 1.f, 1e-5);
  EXPECT_NEAR(easeValue(Ease::Flash, 0.8f), 0.75f, 1e-5);  // second flash, a quarter back
  EXPECT_NEAR(flashEase(0.5f, 0), 0.5f, 1e-6);             // no flash: linear
}

TEST(TweenEase, NamesRoundTrip) {
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
    Ease e = Ease::Unset;
    ASSERT_TRUE(easeFromName(easeName(static_cast<Ease>(i)), &e));
    EXPECT_EQ(e, static_cast<Ease>(i));
  }
  Ease e = Ease::Linear;
  // An unknown name returns false and leaves the output as it was, so a caller can set a fallback
  // beforehand.
  EXPECT_FALSE(easeFromName("outback", &e));
  EXPECT_EQ(e, Ease::Linear);
}
