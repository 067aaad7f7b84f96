/*
 * Runs the text mesh effects on hand-built character quads and on real Text labels, and compares
 * the resulting vertices with values worked out by hand. Most tests add an effect to the fixture's
 * host object, fill a VertexHelper, call modifyMesh directly and read the mesh back. Two vertex
 * layouts matter throughout: four vertices per character for quads, and six per character once an
 * effect has rewritten the mesh as a triangle stream. The last tests cover switching effects off
 * and reading their settings from a template.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/TemplateError.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "framework/widgets/CircleOutline.h"
#include "framework/widgets/ListPool.h"
#include "framework/widgets/TextColor.h"
#include "framework/widgets/WidgetComponents.h"
#include "framework/widgets/rvk/Curved.h"
#include "framework/widgets/rvk/Detail.h"
#include "framework/widgets/rvk/Gradient.h"
#include "framework/widgets/rvk/ShowText.h"
#include "widgets_support.h"

using namespace engine;
using Korvane::Quelt::CircleOutline;
using Korvane::Quelt::ListPool;
using widgettest::addChar;
using widgettest::addLine;

namespace {

// CanvasFixture is a base class, so its engine and canvas exist before host is initialised through
// ui(). GoogleTest builds a new fixture for each test, so no effect carries over. The 200 unit
// width is what the curve test measures against.
struct TextEffects : ::testing::Test, widgettest::CanvasFixture {
  Object* host = ui("Label", {200.f, 100.f});
  template <class T>
  T* effect() {
    return host->addComponent<T>();
  }
};

constexpr float kPi = 3.14159265358979323846f;

}  // namespace

TEST_F(TextEffects, CircleOutlineDefaultsMakeTenCopiesOnTwoRingsWithTheTextLast) {
  auto* outline = effect<CircleOutline>();
  outline->setEffectDistance({4.f, -6.f});
  outline->setEffectColor(Color::rgba8(10, 20, 30, 128));
  VertexHelper vh;
  addChar(vh, 0.f, 0.f, 20.f, 10.f, {200, 100, 50, 200});
  addChar(vh, 12.f, 0.f, 20.f);
  const int n = 12;  // two characters as a triangle stream
  std::vector<UIVertex> text;
  // The stream is taken before the effect runs, as the reference for both the copies and the
  // untouched text.
  vh.getUIVertexStream(text);
  outline->modifyMesh(vh);
  ASSERT_EQ(outline->copyCount(), 10);
  // Ten copies and the text itself: 11 * 12 = 132. The index count is the same because a triangle
  // stream shares no vertices.
  ASSERT_EQ(vh.currentVertCount(), 11 * n);
  ASSERT_EQ(vh.currentIndexCount(), 11 * n);
  std::vector<UIVertex> out;
  vh.getUIVertexStream(out);
  // Inner ring: 45, 135, 225, 315 degrees at half the distance; outer: 0, 60, ... 300 at the full one.
  std::vector<std::pair<float, float>> rings;  // (degrees, radius fraction)
  // The defaults behave as 4 samples on the inner ring and 2 more on the next, giving 4 + 6 = 10
  // copies, inner ring first.
  for (float a : {45.f, 135.f, 225.f, 315.f}) rings.emplace_back(a, 0.5f);
  for (float a : {0.f, 60.f, 120.f, 180.f, 240.f, 300.f}) rings.emplace_back(a, 1.f);
  for (int k = 0; k < 10; ++k) {
    const float a = rings[static_cast<size_t>(k)].first * kPi / 180.f, f = rings[static_cast<size_t>(k)].second;
    for (int i = 0; i < n; ++i) {
      const UIVertex& v = out[static_cast<size_t>(k * n + i)];
      // The effect distance scales the axes separately, so the rings are ellipses. The first copy,
      // at 45 degrees and half distance, moves by 4 * 0.5 * 0.707 = 1.41 in x and -2.12 in y.
      EXPECT_NEAR(v.position.x - text[static_cast<size_t>(i)].position.x, 4.f * f * std::cos(a), 1e-4f) << k;
      EXPECT_NEAR(v.position.y - text[static_cast<size_t>(i)].position.y, -6.f * f * std::sin(a), 1e-4f) << k;
      // The outline colour replaces the text's colour, but the two alphas are multiplied, so faded
      // text gets a faded outline. With whole number division 128 * 200 / 255 is 100 for the first
      // character; the opaque second one keeps 128.
      const uint8_t alpha = static_cast<uint8_t>(128 * text[static_cast<size_t>(i)].color.a / 255);
      EXPECT_EQ(v.color, (Color32{10, 20, 30, alpha})) << k;
    }
  }
  // The last block is the original text unchanged, so it is drawn over its copies.
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(out[static_cast<size_t>(10 * n + i)].position, text[static_cast<size_t>(i)].position);
    EXPECT_EQ(out[static_cast<size_t>(10 * n + i)].color, text[static_cast<size_t>(i)].color);
  }
}

TEST_F(TextEffects, CircleOutlineSettingsKeepTheirMinimaAndSetTheCopyCount) {
  auto* outline = effect<CircleOutline>();
  outline->circleCount(0);
  outline->firstSample(1);
  outline->sampleIncrement(0);
  // Values below the minimum are raised to it, not ignored: 0, 1 and 0 become 1, 2 and 1.
  EXPECT_EQ(outline->circleCount(), 1);
  EXPECT_EQ(outline->firstSample(), 2);
  EXPECT_EQ(outline->sampleIncrement(), 1);
  // Copies are the sum over the rings, each with inc samples more than the one before: 3 rings
  // from 5 by 3 give 5 + 8 + 11 = 24.
  struct Case {
    int circles, first, inc, copies;
  } cases[] = {{1, 2, 1, 2}, {2, 4, 2, 10}, {3, 4, 2, 18}, {3, 5, 3, 24}, {4, 3, 1, 18}};
  for (const auto& c : cases) {
    outline->circleCount(c.circles);
    outline->firstSample(c.first);
    outline->sampleIncrement(c.inc);
    VertexHelper vh;
    addLine(vh, 3, 0.f, 0.f, 10.f);
    outline->modifyMesh(vh);
    EXPECT_EQ(outline->copyCount(), c.copies);
    // Three characters make 18 stream vertices for each copy, plus 18 for the text itself.
    EXPECT_EQ(vh.currentVertCount(), 18 * (c.copies + 1)) << c.circles << " " << c.first << " " << c.inc;
  }
}

TEST_F(TextEffects, CircleOutlineRebuildsBorrowOneListFromThePool) {
  auto* label = host->addComponent<Text>();
  label->setFontSize(40);
  label->setText("Quelt");
  host->addComponent<CircleOutline>();
  label->mesh();  // the first rebuild may grow the pool
  // The pool is shared by the whole process, so the test compares against these counts and does
  // not expect fixed numbers.
  const int made = ListPool<UIVertex>::countAll();
  const int idle = ListPool<UIVertex>::countInactive();
  for (int i = 0; i < 3; ++i) {
    // Marks the mesh as stale so that the next mesh() call runs the outline again. Five glyphs of
    // 6 vertices, 11 times over, make 330.
    label->setVerticesDirty();
    EXPECT_EQ(label->mesh().currentVertCount(), 5 * 6 * 11);
  }
  EXPECT_EQ(ListPool<UIVertex>::countAll(), made);
  EXPECT_EQ(ListPool<UIVertex>::countInactive(), idle) << "the list went back";
}

TEST_F(TextEffects, ShowTextRevealsTheLeadingCharacters) {
  auto* show = effect<RVK::ShowText>();
  // The number shown is rounded down: 0.99 of five characters is 4.95 and shows 4, so the last one
  // appears only at 1.
  struct Case {
    float p;
    int shown;
  } cases[] = {{0.5f, 2}, {1.f, 5}, {0.f, 0}, {0.99f, 4}, {0.2f, 1}};
  for (const auto& c : cases) {
    show->P(c.p);
    VertexHelper vh;
    addLine(vh, 5, 0.f, 0.f, 10.f);
    // A copy, needed because modifyMesh changes the vertices in place.
    const auto before = vh.vertices();
    show->modifyMesh(vh);
    for (size_t i = 0; i < 20; ++i) {
      const bool visible = static_cast<int>(i / 4) < c.shown;
      // Hidden characters stay in the mesh with a fully clear colour. Vertex count and positions
      // do not change, so the text does not shift while it is revealed.
      EXPECT_EQ(vh.vertices()[i].color, visible ? before[i].color : (Color32{0, 0, 0, 0})) << c.p << " " << i;
      EXPECT_EQ(vh.vertices()[i].position, before[i].position);
    }
  }
  // Out of range values are limited when set, as reading them back shows.
  show->P(1.5f);
  EXPECT_FLOAT_EQ(show->P(), 1.f);
  show->P(-1.f);
  EXPECT_FLOAT_EQ(show->P(), 0.f);
}

TEST_F(TextEffects, TextColorColoursByHeightInTheWholeTextAfterTheSkippedCharacters) {
  auto* tc = effect<TextColor>();
  tc->index = 2;
  tc->TOP({255, 0, 0, 255});
  tc->BOT({0, 0, 255, 255});
  VertexHelper vh;
  addLine(vh, 3, 0.f, 40.f, 60.f);  // first line, upper half of the text
  addLine(vh, 2, 0.f, 0.f, 20.f);   // second line
  std::vector<UIVertex> before;
  vh.getUIVertexStream(before);
  tc->modifyMesh(vh);
  const auto& v = vh.vertices();
  ASSERT_EQ(v.size(), 30u);
  // Index 2 skips two characters, which is 12 vertices of the triangle stream.
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(v[i].color, before[i].color) << "skipped character " << i / 6;
  for (size_t i = 12; i < 30; ++i) {
    // The blend runs over the whole text from 0 to 60, not per line. The bottom of the first line,
    // at 40, therefore gets two thirds of the top colour.
    const float t = v[i].position.y / 60.f;
    EXPECT_EQ(v[i].color, Color32::lerp({0, 0, 255, 255}, {255, 0, 0, 255}, t)) << i;
  }
  // Each character's six stream vertices start at its top left and have the bottom left in fifth
  // place, so 12 and 28 = 24 + 4 pick those corners.
  EXPECT_EQ(v[12].color, (Color32{255, 0, 0, 255})) << "the third character's top is the text's top";
  EXPECT_EQ(v[28].color, (Color32{0, 0, 255, 255})) << "the last bottom left is the text's bottom";
  // A flat text, and a text skipped whole, stay readable.
  VertexHelper flat;
  // Top and bottom are equal here, so there is no height to divide by; the bottom colour is
  // expected.
  addLine(flat, 2, 0.f, 5.f, 5.f);
  tc->index = 0;
  tc->modifyMesh(flat);
  EXPECT_EQ(flat.vertices()[0].color, (Color32{0, 0, 255, 255}));
  VertexHelper skipped;
  addLine(skipped, 2, 0.f, 0.f, 10.f);
  // Index 9 is past the two characters, so none is coloured, yet the mesh still changes from 8
  // quad vertices to 12.
  tc->index = 9;
  tc->modifyMesh(skipped);
  EXPECT_EQ(skipped.currentVertCount(), 12) << "rewritten as a triangle stream";
  VertexHelper empty;
  tc->modifyMesh(empty);
  EXPECT_EQ(empty.currentVertCount(), 0);
}

TEST_F(TextEffects, GradientAndDetailTreatEachLineByItsOwnTopAndBottom) {
  auto* g = effect<RVK::Gradient>();
  g->topColor = Color(1.f, 1.f, 0.f);
  g->bottomColor = Color(0.f, 0.f, 1.f);
  auto* d = effect<RVK::Detail>();
  VertexHelper vh;
  addLine(vh, 3, 0.f, 60.f, 100.f);                // line 1
  addChar(vh, 0.f, 0.f, 40.f);                     // line 2 starts left again
  addChar(vh, 12.f, 10.f, 30.f);                   // a short glyph inside line 2
  const Color32 top{255, 255, 0, 255}, bottom{0, 0, 255, 255};
  // The gradient writes colours and Detail writes uv1, so both can run on the same mesh and be
  // checked together. Neither changes the quad layout, which is why the checks below index by
  // four.
  g->modifyMesh(vh);
  d->modifyMesh(vh);
  const auto& v = vh.vertices();
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(v[static_cast<size_t>(c * 4)].color, top);
    EXPECT_EQ(v[static_cast<size_t>(c * 4 + 3)].color, bottom);
    EXPECT_FLOAT_EQ(v[static_cast<size_t>(c * 4)].uv1.y, 1.f);
    EXPECT_FLOAT_EQ(v[static_cast<size_t>(c * 4 + 2)].uv1.y, 0.f);
  }
  EXPECT_EQ(v[12].color, top);
  EXPECT_EQ(v[15].color, bottom);
  EXPECT_EQ(v[16].color, Color32::lerp(bottom, top, 30.f / 40.f)) << "by the height within line 2";
  EXPECT_FLOAT_EQ(v[19].uv1.y, 0.25f);
  for (size_t i = 0; i < v.size(); ++i) {
    const int k = static_cast<int>(i % 4);
    // Corners 1 and 2 of a quad are the right-hand ones, so uv1.x runs from 0 to 1 across each
    // character.
    EXPECT_FLOAT_EQ(v[i].uv1.x, (k == 1 || k == 2) ? 1.f : 0.f) << i;
    EXPECT_EQ(v[i].uv0.z, 0.f);
  }
  // A line without height takes the bottom colour and v = 0, never NaN.
  VertexHelper flat;
  addLine(flat, 2, 0.f, 7.f, 7.f);
  g->modifyMesh(flat);
  d->modifyMesh(flat);
  EXPECT_EQ(flat.vertices()[0].color, bottom);
  EXPECT_EQ(flat.vertices()[1].uv1.y, 0.f);
  VertexHelper empty;
  g->modifyMesh(empty);
  d->modifyMesh(empty);
  EXPECT_EQ(empty.currentVertCount(), 0);
}

TEST_F(TextEffects, CurvedLiftsByTheCurveAcrossTheRectangle) {
  auto* curve = effect<RVK::Curved>();
  // Sends a single vertex at height 3 through the effect and returns how far it rose, checking on
  // the way that x stayed put.
  auto lifted = [&](float x) {
    VertexHelper vh;
    vh.addVert({x, 3.f, 0.f}, {}, {});
    curve->modifyMesh(vh);
    EXPECT_EQ(vh.vertices()[0].position.x, x);
    return vh.vertices()[0].position.y - 3.f;
  };
  // 200 wide, pivot in the middle: x from -100 (left edge) to 100 (right edge).
  EXPECT_FLOAT_EQ(lifted(100.f), 10.f);
  EXPECT_FLOAT_EQ(lifted(-100.f), 0.f);
  EXPECT_NEAR(lifted(0.f), 5.f, 1e-5f);
  curve->curveMultiplier = 2.f;
  // With the pivot on the left edge, x runs from 0 to 200. So 50 is a quarter of the way, where
  // the default curve from 0 to 10 gives 2.5, doubled by the multiplier to 5.
  host->getComponent<RectTransform>()->setPivot({0.f, 0.5f});
  EXPECT_NEAR(lifted(50.f), 5.f, 1e-5f);
  curve->curveForText = AnimationCurve::smooth({{0.f, 0.f}, {0.5f, 8.f}, {1.f, 0.f}});
  curve->curveMultiplier = 1.f;
  // The pivot is still on the left, so 100 is now the middle of the rectangle.
  EXPECT_NEAR(lifted(100.f), 8.f, 1e-5f) << "an arch peaks in the middle";
  // A zero width would make the position along the curve a division by zero; the expected lift is
  // the curve's value at 0.
  host->getComponent<RectTransform>()->setSizeDelta({0.f, 100.f});
  EXPECT_FLOAT_EQ(lifted(7.f), 0.f) << "no width: the curve's start";
}

TEST_F(TextEffects, EffectsOnAGlyphMeshDoNothingWhileSwitchedOff) {
  auto* label = host->addComponent<Text>();
  label->setFontSize(40);
  label->setText("ab cd");
  const auto plain = label->mesh().vertices();
  auto* g = effect<RVK::Gradient>();
  auto* o = effect<CircleOutline>();
  // The space adds no quad, so "ab cd" counts as 4 glyphs: 4 * 6 * 11 = 264.
  EXPECT_EQ(label->mesh().currentVertCount(), 4 * 6 * 11) << "gradient over quads, then the outline";
  // The stream ends on the last glyph's top left: the gradient's top colour, on top of the copies.
  EXPECT_EQ(label->mesh().vertices().back().color, (Color32{255, 255, 255, 255}));
  EXPECT_EQ(label->mesh().vertices().front().color, (Color32{0, 0, 0, 128})) << "the first copy is shadow";
  g->setEnabled(false);
  o->setEnabled(false);
  // With both effects off the mesh is back to plain quads, so even the vertex count must match the
  // first one.
  ASSERT_EQ(label->mesh().vertices().size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(label->mesh().vertices()[i].color, plain[i].color);
}

TEST(TextEffectTemplates, CurvesAndEffectSettingsComeFromTheTemplate) {
  Engine engine;
  KorvaneFrame::UI::WidgetComponents::Register();
  auto t = UiTemplate::parse(R"(
    <Object name="Banner">
      <RectTransform sizeDelta="400 100"/>
      <Text text="Spades broken" fontSize="30"/>
      <RVK.Curved curveForText="0 0 0 0; 1 10 0 0" curveMultiplier="2"/>
      <RVK.ShowText p="1.5"/>
      <TextColor topColor="#FF0000" bottomColor="#0000FF" index="3"/>
      <CircleOutline circleCount="0" effectDistance="3 -3"/>
    </Object>)", "banner");
  Object* o = t->instantiate();
  auto* curve = o->getComponent<RVK::Curved>();
  ASSERT_TRUE(curve);
  // Between flat keys the curve follows 3t² - 2t³, which is 0.15625 at t = 0.25. The multiplier of
  // 2 is not part of evaluate.
  EXPECT_NEAR(curve->curveForText.evaluate(0.25f), 10.f * 0.15625f, 1e-5f) << "flat slopes at both keys";
  EXPECT_FLOAT_EQ(curve->curveMultiplier, 2.f);
  // The template holds 1.5 here and a circleCount of 0 below; both arrive limited, just as when
  // set from code.
  EXPECT_FLOAT_EQ(o->getComponent<RVK::ShowText>()->P(), 1.f);
  EXPECT_EQ(o->getComponent<TextColor>()->TOP(), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(o->getComponent<TextColor>()->index, 3);
  EXPECT_EQ(o->getComponent<CircleOutline>()->circleCount(), 1);
  EXPECT_EQ(o->getComponent<CircleOutline>()->effectDistance(), (Vec2{3.f, -3.f}));
  // A key takes four numbers and keys are split by semicolons. The first string is one number
  // short, the second has a short first key, the third is not a number.
  for (const char* bad : {"0 0 0", "0 0; 1 5 0 0", "zero"}) {
    const std::string xml = std::string(R"(<Object name="B"><RVK.Curved curveForText=")") + bad + R"("/></Object>)";
    // Parsing and instantiating share one statement, so the error may come from either step.
    EXPECT_THROW(UiTemplate::parse(xml, "bad")->instantiate(), TemplateError) << bad;
  }
}
