// The spotlight shader's cut: the dim covers the graphic exactly once outside
// the hole and nowhere inside it, the circle's rim fades in, a hole reaching past
// the graphic's edge stops there, and an empty rectangle cuts nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"
#include "engine/ui/SpotlightShader.h"

using namespace engine;

namespace {

const Rect kArea{-500.f, -400.f, 1000.f, 800.f};

// The graphic's quad at full white, cut by the shader with the hole given.
std::vector<UIVertex> Cut(float maskType, Vec4 origin) {
  auto m = Material::create(SpotlightShader::kName);
  EXPECT_TRUE(m);
  m->setFloat("_MaskType", maskType);
  m->setVector("_Origin", origin);
  std::vector<UIVertex> tris;
  const Color32 white{255, 255, 255, 255};
  for (Vec2 p : {kArea.min(), Vec2{kArea.xMax(), kArea.yMin()}, kArea.max(), kArea.max(),
                 Vec2{kArea.xMin(), kArea.yMax()}, kArea.min()})
    tris.push_back(UIVertex::make({p.x, p.y, 0.f}, white, {0.f, 0.f}));
  ShadeContext ctx;  // the graphic's space is the canvas's
  ctx.graphicRect = kArea;
  m->shader()->vertexStage(*m, ctx, tris);
  return tris;
}

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float Area(const std::vector<UIVertex>& tris) {
  float sum = 0.f;
  for (size_t i = 0; i + 2 < tris.size(); i += 3)
    sum += std::fabs(Cross(tris[i].position.xy(), tris[i + 1].position.xy(), tris[i + 2].position.xy())) / 2.f;
  return sum;
}

// The dim's alpha at a point (0 to 255), or nothing where no triangle lies.
std::optional<float> AlphaAt(const std::vector<UIVertex>& tris, Vec2 p) {
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vec2 a = tris[i].position.xy(), b = tris[i + 1].position.xy(), c = tris[i + 2].position.xy();
    const float whole = Cross(a, b, c);
    if (std::fabs(whole) < 1e-3f) continue;
    const float u = Cross(p, b, c) / whole, v = Cross(a, p, c) / whole, w = 1.f - u - v;
    if (u < -1e-4f || v < -1e-4f || w < -1e-4f) continue;
    return u * tris[i].color.a + v * tris[i + 1].color.a + w * tris[i + 2].color.a;
  }
  return std::nullopt;
}

}  // namespace

TEST(SpotlightShader, CutsOneHoleAndDimsTheRestOnce) {
  const float full = std::round(255.f * SpotlightShader::kDimAlpha);
  const float rectArea = kArea.width * kArea.height;
  struct Probe {
    Vec2 at;
    std::optional<float> alpha;  // nothing: inside the hole
  };
  struct Case {
    const char* name;
    float maskType;
    Vec4 origin;
    float holeArea;
    std::vector<Probe> probes;
  };
  const float kPi = std::numbers::pi_v<float>;
  const Case cases[] = {
      {"circle", 0.f, {100.f, -50.f, 150.f, 20.f}, kPi * 150.f * 150.f,
       {{{100.f, -50.f}, std::nullopt}, {{240.f, -50.f}, std::nullopt}, {{100.f, 110.f}, full / 2.f},
        {{100.f, 200.f}, full}, {{-490.f, -390.f}, full}, {{490.f, 390.f}, full}}},
      // The disc less its segment beyond the edge, 50 from the centre.
      {"circle past the right edge", 0.f, {450.f, 0.f, 100.f, 0.f},
       kPi * 1e4f - (1e4f * std::acos(0.5f) - 50.f * std::sqrt(7500.f)),
       {{{480.f, 0.f}, std::nullopt}, {{300.f, 0.f}, full}, {{490.f, 390.f}, full}}},
      {"rectangle", 1.f, {-100.f, -50.f, 100.f, 50.f}, 200.f * 100.f,
       {{{0.f, 0.f}, std::nullopt}, {{99.f, 49.f}, std::nullopt}, {{150.f, 0.f}, full}, {{0.f, 80.f}, full},
        {{-490.f, 390.f}, full}}},
      {"corners given the other way round", 1.f, {100.f, 50.f, -100.f, -50.f}, 200.f * 100.f,
       {{{0.f, 0.f}, std::nullopt}, {{150.f, 0.f}, full}}},
      {"no hole", 1.f, {0.f, 0.f, 0.f, 0.f}, 0.f, {{{0.f, 0.f}, full}, {{490.f, 390.f}, full}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tris = Cut(c.maskType, c.origin);
    ASSERT_EQ(tris.size() % 3, 0u);
    EXPECT_NEAR(Area(tris), rectArea - c.holeArea, rectArea * 0.003f) << "no gap, no overlap";
    for (const Probe& p : c.probes) {
      SCOPED_TRACE(std::to_string(p.at.x) + ", " + std::to_string(p.at.y));
      const auto alpha = AlphaAt(tris, p.at);
      ASSERT_EQ(alpha.has_value(), p.alpha.has_value());
      if (alpha) {
        EXPECT_NEAR(*alpha, *p.alpha, 3.f);
      }
    }
    for (const UIVertex& v : tris) EXPECT_EQ(v.color.r + v.color.g + v.color.b, 0) << "the dim is black";
  }
}
