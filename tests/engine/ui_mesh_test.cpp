// Meshes of graphics: images (simple, sliced, filled), mesh modifiers and the
// shadow, shader stages, and the glyph quads of text.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "ui_support.h"

using namespace engine;
using namespace uitest;

namespace {

// A 540 x 960 screen with a canvas of one unit per pixel.
struct MeshFixture : ::testing::Test {
  // The test framework builds a new fixture object for each test, so no test sees the graphics,
  // canvas or component state of another.
  Engine engine{EngineConfig{}};
  Object* canvas = nullptr;
  void SetUp() override {
    canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
  }
  // Puts a graphic of type G on its own object below the canvas. The RectTransform is added and
  // sized first, so the graphic finds its rectangle in place. The returned pointer is not the
  // caller's to delete. The tests read positions in the graphic's local space with the origin at
  // the centre, so a 100 x 100 graphic runs from -50 to 50 on both axes.
  template <class G>
  G* graphic(Vec2 size, Vec2 at = {}) {
    Object* o = engine.createObject("G", canvas);
    auto* rt = o->addComponent<RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return o->addComponent<G>();
  }
};

// The texture is twice the sprite's size on both axes and the sprite sits in its corner at 0, 0,
// so its texture coordinates end at 0.5 and not at 1. A mesh that took the whole texture instead
// of the sprite's rectangle would therefore show up in the checks.
std::shared_ptr<Sprite> sprite(int w, int h, Vec4 border = {}) {
  auto tex = std::make_shared<Texture>(w * 2, h * 2);
  return Sprite::create(tex, {0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, 100.f, border);
}

// Whether the mesh's triangles cover a local point.
bool covers(const VertexHelper& vh, Vec2 p) {
  auto& v = vh.vertices();
  auto& idx = vh.indices();
  // Reads the indices three at a time. An empty mesh has no triangles and so covers nothing.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vec3 a = v[static_cast<size_t>(idx[i])].position, b = v[static_cast<size_t>(idx[i + 1])].position,
               c = v[static_cast<size_t>(idx[i + 2])].position;
    // The cross product's sign tells on which side of the edge p1 to p2 the point lies. With p1 =
    // (0, 0), p2 = (10, 0) and q = (5, 5) it is 10 * 5 - 0 * 5 = 50, positive, so q is on the
    // left.
    auto side = [](Vec3 p1, Vec3 p2, Vec2 q) { return (p2.x - p1.x) * (q.y - p1.y) - (p2.y - p1.y) * (q.x - p1.x); };
    const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
    // Either sign is accepted as long as all three agree, so the winding of the triangles does not
    // matter. Zero counts as inside, which makes points on an edge covered; test points should
    // keep clear of the edges.
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

TEST_F(MeshFixture, SimpleImageUsesTheSpriteRectAndCanKeepItsAspect) {
  auto* img = graphic<Image>({100.f, 100.f});
  img->setSprite(sprite(40, 20));
  const auto& m = img->mesh();
  ASSERT_EQ(m.currentVertCount(), 4);
  EXPECT_EQ(m.currentIndexCount(), 6);
  EXPECT_FLOAT_EQ(m.vertices()[2].uv0.x, 0.5f);  // 40 of 80 texture pixels
  EXPECT_FLOAT_EQ(m.vertices()[2].uv0.y, 0.5f);
  // The sprite is 2:1 in a square of 100, so the width stays 100 and the height becomes 50: y runs
  // from -25 to 25 while x still reaches 50.
  img->setPreserveAspect(true);
  // The mesh is asked for again after the change, because it is the call to mesh() that brings it
  // up to date.
  const auto& k = img->mesh();
  EXPECT_FLOAT_EQ(k.vertices()[0].position.y, -25.f);
  EXPECT_FLOAT_EQ(k.vertices()[1].position.y, 25.f);
  EXPECT_FLOAT_EQ(k.vertices()[2].position.x, 50.f);
  // Replaces the 100 x 100 given at creation with the sprite's own 40 x 20.
  img->setNativeSize();
  EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vec2{40.f, 20.f}));
}

TEST_F(MeshFixture, SlicedImageKeepsItsCornersAndShrinksThemToFit) {
  auto* img = graphic<Image>({200.f, 100.f});
  img->setSprite(sprite(48, 48, {16.f, 16.f, 16.f, 16.f}));
  img->setType(Image::Type::Sliced);
  const auto& m = img->mesh();
  // Nine cells of four vertices each; neighbouring cells do not share vertices.
  ASSERT_EQ(m.currentVertCount(), 36);
  std::vector<float> xs;
  for (auto& v : m.vertices()) xs.push_back(v.position.x);
  // std::unique drops only adjacent duplicates, so the values have to be sorted first. The 36
  // values then come down to the four column edges: -100, -100 + 16, 100 - 16 and 100. These are
  // whole numbers that a float holds exactly, so they can be compared without a tolerance.
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{-100.f, -84.f, 84.f, 100.f}));
  // The centre column's texture coordinates are the sprite's inner edges.
  EXPECT_FLOAT_EQ(m.vertices()[12].uv0.x, 16.f / 96.f);
  // Without the centre cell 8 of the 9 cells are left, 8 * 4 = 32 vertices.
  img->setFillCenter(false);
  EXPECT_EQ(img->mesh().currentVertCount(), 32);
  // Narrower than both borders: they shrink in proportion and the centre has no width.
  img->rectTransform()->setSizeDelta({20.f, 100.f});
  // The centre is switched back on so that its absence below comes from the width alone. The
  // borders want 16 + 16 = 32 of 20 units, so both are scaled by 20 / 32 to 10 and meet at x = 0.
  img->setFillCenter(true);
  const auto& n = img->mesh();
  float minX = 1e9f, maxX = -1e9f;
  for (auto& v : n.vertices()) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
  }
  EXPECT_FLOAT_EQ(minX, -10.f);
  EXPECT_FLOAT_EQ(maxX, 10.f);
  // The three cells of the middle column have no width and are left out, which leaves 6 * 4
  // vertices.
  EXPECT_EQ(n.currentVertCount(), 24);
  // Left 20 and right 30 ask for 50 units of a width of 25, so both are halved and the right one,
  // z, becomes 15.
  EXPECT_EQ(Image::adjustedBorders({20.f, 0.f, 30.f, 0.f}, {0.f, 0.f, 25.f, 10.f}).z, 15.f);
}

TEST_F(MeshFixture, FilledImagesCutByAmountAndOrigin) {
  auto* img = graphic<Image>({100.f, 100.f});
  img->setSprite(sprite(64, 64));
  img->setType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // One point on each side of the cut, both in the graphic's local space. A horizontal fill of
    // 0.25 from the left ends at x = -25, between -30 and -20. For the radial cut 18 degrees below
    // the right, the edge at x = 40 lies at y = -40 * tan(18), about -13, between -8 and -20.
    Vec2 inside, outside;
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, true, 0.25f, {-30.f, 0.f}, {-20.f, 0.f}},
      {Image::FillMethod::Horizontal, 1, true, 0.25f, {30.f, 0.f}, {20.f, 0.f}},
      {Image::FillMethod::Vertical, 1, true, 0.5f, {0.f, 10.f}, {0.f, -10.f}},
      // Radial 360 from the top, clockwise 0.3: to 18 degrees below the right.
      {Image::FillMethod::Radial360, 2, true, 0.3f, {30.f, 20.f}, {-20.f, 30.f}},
      {Image::FillMethod::Radial360, 2, true, 0.3f, {40.f, -8.f}, {40.f, -20.f}},
      {Image::FillMethod::Radial360, 2, false, 0.3f, {-30.f, 20.f}, {20.f, 30.f}},
      {Image::FillMethod::Radial360, 0, true, 0.5f, {-30.f, 10.f}, {30.f, 10.f}},
      {Image::FillMethod::Radial180, 0, true, 0.5f, {-20.f, 10.f}, {20.f, 10.f}},
      {Image::FillMethod::Radial90, 0, true, 0.5f, {-40.f, 40.f}, {40.f, -40.f}},
  };
  for (auto& c : cases) {
    // One image serves all the cases, so all four settings are written each time and none is
    // carried over from the case before.
    img->setFillMethod(c.method);
    img->setFillOrigin(c.origin);
    img->setFillClockwise(c.clockwise);
    img->setFillAmount(c.amount);
    const auto& m = img->mesh();
    // Packs the case into one number for the failure message: hundreds for the method, tens for
    // the origin, units for the direction. Origin 2 clockwise ends in 21.
    const int n = static_cast<int>(c.method) * 100 + c.origin * 10 + (c.clockwise ? 1 : 0);
    EXPECT_TRUE(covers(m, c.inside)) << n << " at " << c.inside.x << "," << c.inside.y;
    EXPECT_FALSE(covers(m, c.outside)) << n << " at " << c.outside.x << "," << c.outside.y;
  }
  // The last case's radial method is still set. At 0 it must give an empty mesh, not triangles
  // without area, and at 1 it must reach the corners.
  img->setFillAmount(0.f);
  EXPECT_EQ(img->mesh().currentVertCount(), 0);
  img->setFillAmount(1.f);
  EXPECT_TRUE(covers(img->mesh(), {49.f, 49.f}));
  EXPECT_TRUE(covers(img->mesh(), {-49.f, -49.f}));
}

// Adds a vertex that no triangle uses, which leaves the picture alone but lets a modifier that
// runs later see that this one ran before it.
struct Appender : MeshModifier {
  void modifyMesh(VertexHelper& vh) override {
    vh.addVert({0.f, 0.f, 0.f}, {}, {});
    order.push_back('A');
  }
  std::string order;
};
// Changes nothing and notes how many vertices the mesh had when its turn came; -1 means it has not
// run.
struct Counter : MeshModifier {
  void modifyMesh(VertexHelper& vh) override { seen = vh.currentVertCount(); }
  int seen = -1;
};

TEST_F(MeshFixture, ModifiersRunInOrderOnEachRebuildWhileEnabled) {
  auto* img = graphic<Image>({10.f, 10.f});
  // The order of these two lines is what the test relies on: the Appender comes first, so the
  // Counter sees the image's 4 vertices plus 1. The other way round it would see 4.
  auto* a = img->object()->addComponent<Appender>();
  auto* c = img->object()->addComponent<Counter>();
  // Called for its effect, since the modifiers run while the mesh is being built.
  img->mesh();
  EXPECT_EQ(c->seen, 5);
  const unsigned builds = img->rebuildCount();
  img->mesh();
  EXPECT_EQ(img->rebuildCount(), builds) << "no rebuild without a change";
  a->setEnabled(false);
  img->mesh();
  EXPECT_EQ(c->seen, 4);
  img->rectTransform()->setSizeDelta({20.f, 10.f});
  img->mesh();
  EXPECT_EQ(img->rebuildCount(), builds + 2) << "a disabled modifier and a resize both rebuild";
}

TEST_F(MeshFixture, ShadowDrawsAnOffsetCopyUnderTheGraphic) {
  auto* img = graphic<Image>({10.f, 10.f});
  img->setColor(Color::rgba8(200, 100, 50, 128));
  auto* s = img->object()->addComponent<Shadow>();
  // Right and down, with y pointing up.
  s->setEffectDistance({3.f, -2.f});
  const auto& m = img->mesh();
  std::vector<UIVertex> stream;
  // The stream holds the mesh as plain triangles, three vertices each and none shared, so a quad
  // takes 6 entries and the shadow with its graphic takes 12. The shadow's 6 come first because
  // triangles are drawn in order and the graphic has to cover it.
  m.getUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 12u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(stream[i].position.x, stream[i + 6].position.x + 3.f);
    EXPECT_FLOAT_EQ(stream[i].position.y, stream[i + 6].position.y - 2.f);
    // The shadow's own half opacity is multiplied by the graphic's: 128 * 128 / 255 = 64 in whole
    // numbers, so a faded graphic also casts a fainter shadow.
    EXPECT_EQ(stream[i].color, (Color32{0, 0, 0, static_cast<uint8_t>(128 * 128 / 255)}));
    EXPECT_EQ(stream[i + 6].color, (Color32{200, 100, 50, 128}));
  }
}

// Fades from transparent at the left edge to opaque at the right, per point.
struct FadeRight : Shader {
  // Only _Power is declared here, with 1 as its default. _Lift has no declaration and gets its
  // value from the material.
  FadeRight() : Shader("Test/FadeRight", {{"_Power", Property::Kind::Float, 1.f, {}}}) {}
  int pixelDetail(const Material&) const override { return 16; }
  float pixelAlpha(const Material& m, const ShadeContext& ctx, const PixelInput& in) const override {
    // Runs from 0 at the left edge to 1 at the right. On the test's graphic, 400 wide and starting
    // at -200, the middle gives (0 + 200) / 400 = 0.5. With a _Power of 1 the ramp stays linear.
    const float t = (in.local.x - ctx.graphicRect.xMin()) / ctx.graphicRect.width;
    return std::pow(t, m.getFloat("_Power"));
  }
  bool hasVertexStage() const override { return true; }
  void vertexStage(const Material& m, const ShadeContext&, std::vector<UIVertex>& tris) const override {
    // Moves the whole graphic by the same amount, so its shape and the fade along x stay as they
    // were.
    for (auto& v : tris) v.position.y += m.getFloat("_Lift");
  }
};

TEST(ShaderEffects, PixelStageFadesAcrossTheGraphicAndVertexStageMovesIt) {
  // The shader has to be registered before Material::create looks it up by its name.
  Shader::add(std::make_shared<FadeRight>());
  Engine engine{EngineConfig{}};
  std::string why;
  auto backend = SdlBackend::createHeadless(540, 960, &why);
  ASSERT_TRUE(backend) << why;
  engine.setBackend(backend.get());
  Object* canvas = engine.createObject("Canvas");
  canvas->addComponent<Canvas>();
  Object* o = engine.createObject("Fade", canvas);
  o->addComponent<RectTransform>()->setSizeDelta({400.f, 100.f});
  auto* img = o->addComponent<Image>();
  auto m = Material::create("Test/FadeRight");
  ASSERT_TRUE(m);
  // Nothing has set this value on the material, so it comes from the shader's declaration.
  EXPECT_FLOAT_EQ(m->getFloat("_Power"), 1.f);
  m->setFloat("_Lift", 200.f);
  img->setMaterial(m);
  engine.step();
  backend->saveScreenshot(artifact("ui_shader_fade.png"));
  // Background (14, 70, 44) at the left, white at the right, a ramp between; all 200 up.
  const int y = 480 + 200;
  // The graphic is 400 wide around x = 270, from 70 to 470. Both samples lie 2 pixels inside its
  // ends, where the fade is not quite 0 or 1, hence the tolerance.
  EXPECT_TRUE(near(pixelAt(*backend, 72, y), 14, 70, 44, 8));
  EXPECT_TRUE(near(pixelAt(*backend, 468, y), 255, 255, 255, 8));
  // Below any red value, so the first sample passes. Each later one is 40 pixels on, a tenth of
  // the width, and must be strictly brighter by about (255 - 14) / 10 = 24.
  int last = -1;
  for (int x = 90; x < 460; x += 40) {
    const int r = pixelAt(*backend, x, y).r;
    EXPECT_GT(r, last) << x;
    last = r;
  }
  // The graphic now covers y from 630 to 730, so its old centre at 480 must show bare background.
  EXPECT_TRUE(near(pixelAt(*backend, 270, 480), 14, 70, 44, 2)) << "moved up by the vertex stage";
  EXPECT_FALSE(Material::create("No/Such"));
  // The backend is declared after the engine and is therefore destroyed first; the engine must let
  // go of it before that.
  engine.setBackend(nullptr);
}

// Returns a copy, so a test can keep the quads of one text and compare them with those of the next
// after the mesh has been rebuilt.
std::vector<UIVertex> glyphQuads(Text* t) { return t->mesh().vertices(); }

TEST_F(MeshFixture, TextMakesOneQuadPerVisibleGlyphAndColourTagsMakeNone) {
  auto* t = graphic<Text>({1000.f, 200.f});
  t->setFontSize(40);
  t->setText("Çok güzel ♠♥♦♣");
  auto plain = glyphQuads(t);
  // Three letters, five letters and four suits; the two spaces make no quad.
  ASSERT_EQ(plain.size(), 12u * 4u);
  t->setText("Çok güzel ♠<color=red>♥♦</color>♣");
  auto tagged = glyphQuads(t);
  ASSERT_EQ(tagged.size(), plain.size());
  for (size_t g = 0; g < 12; ++g) {
    const UIVertex* q = &tagged[g * 4];
    // Top left, top right, bottom right, bottom left; reading order left to right.
    EXPECT_LT(q[0].position.x, q[1].position.x);
    EXPECT_GT(q[0].position.y, q[3].position.y);
    EXPECT_FLOAT_EQ(q[1].position.x, q[2].position.x);
    if (g > 0) {
      EXPECT_GT(q[0].position.x, tagged[(g - 1) * 4].position.x);
    }
    // Counted without the spaces, the suits are glyphs 8 to 11, so the tag surrounds 9 and 10.
    const bool red = g == 9 || g == 10;
    EXPECT_EQ(q[0].color, red ? (Color32{255, 0, 0, 255}) : (Color32{255, 255, 255, 255})) << g;
    // The tags must not take up any width either: each glyph starts where it did in the untagged
    // text.
    EXPECT_FLOAT_EQ(q[0].position.x, plain[g * 4].position.x);
  }
  t->setText("<color=#00FF0080>A</color><color=nope>B");
  EXPECT_EQ(t->mesh().vertices()[0].color, (Color32{0, 255, 0, 128}));
  // A is one glyph, the twelve characters of the tag that names no colour are drawn as they stand,
  // and B is the last: 1 + 12 + 1 = 14.
  EXPECT_EQ(t->mesh().currentVertCount(), 4 * 14) << "an unreadable tag stays text";
  EXPECT_EQ(Text::stripTags("a<color=red>ş</color>b"), "aşb");
  // Every Turkish letter has pixels.
  t->setText("ÇĞİÖŞÜçğıöşü");
  EXPECT_EQ(t->glyphCount(), 12);
}

// A size of a font that shows a few glyphs holds a page of a few kilobytes; a text that does not
// fit on the page there is goes onto a larger one, and each glyph's quad still reads its own pixels.
TEST_F(MeshFixture, GlyphPagesGrowWithWhatTheyHoldAndEveryQuadReadsItsGlyph) {
  auto* t = graphic<Text>({1000.f, 1900.f});
  t->setFontSize(37);
  t->setHorizontalOverflow(Text::HorizontalWrap::Wrap);
  // A glyph is kept cropped to its ink: each edge of the box its quad reads on the page holds some.
  auto quadsReadTheirGlyphs = [&] {
    const auto& quads = glyphQuads(t);
    const auto page = t->mainTexture();
    const auto& px = page->pixels();
    auto ink = [&](int x, int y) {
      // Four bytes a pixel, rows stored one after the other; the fourth byte is the alpha.
      return px[(static_cast<size_t>(y) * static_cast<size_t>(page->width()) + static_cast<size_t>(x)) * 4u + 3] > 0;
    };
    for (size_t q = 0; q + 3 < quads.size(); q += 4) {
      // Texture coordinates are fractions of the page, and multiplying back may land just beside a
      // whole pixel, so the result is rounded and not cut off.
      const int x0 = static_cast<int>(std::lround(quads[q].uv0.x * page->width()));
      const int x1 = static_cast<int>(std::lround(quads[q + 2].uv0.x * page->width()));
      // Texture coordinates count up from the bottom and pixel rows down from the top. On a page
      // 64 high, 0.75 is row (1 - 0.75) * 64 = 16.
      const int y0 = static_cast<int>(std::lround((1.f - quads[q].uv0.y) * page->height()));
      const int y1 = static_cast<int>(std::lround((1.f - quads[q + 2].uv0.y) * page->height()));
      // Must come before the loops, which index the pixels without a check. A failure leaves only
      // this lambda, not the test.
      ASSERT_TRUE(x0 >= 0 && x0 < x1 && x1 <= page->width() && y0 >= 0 && y0 < y1 && y1 <= page->height()) << q / 4;
      bool top = false, bottom = false, left = false, right = false;
      // x1 and y1 are one past the box, so the last row is y1 - 1 and the last column x1 - 1.
      for (int x = x0; x < x1; ++x) top = top || ink(x, y0), bottom = bottom || ink(x, y1 - 1);
      for (int y = y0; y < y1; ++y) left = left || ink(x0, y), right = right || ink(x1 - 1, y);
      EXPECT_TRUE(top && bottom && left && right) << "glyph " << q / 4 << " of " << t->text();
    }
  };
  t->setText("0123");
  quadsReadTheirGlyphs();
  // Growing gives the text another texture, so this one keeps the first page's size for the
  // comparison at the end.
  const auto small = t->mainTexture();
  // At most a sixteenth of the full page's area, for example a quarter of each side.
  EXPECT_LE(small->width() * small->height() * 16, FontAtlas::kPageSize * FontAtlas::kPageSize)
      << small->width() << " x " << small->height();
  std::string many;
  for (char c = 'A'; c <= 'Z'; ++c) many += c;
  for (char c = 'a'; c <= 'z'; ++c) many += c;
  t->setText(many + " ÇĞİÖŞÜçğıöşü 0123456789");
  // 26 + 26 letters, 12 Turkish ones and 10 digits.
  ASSERT_EQ(t->glyphCount(), 74);
  quadsReadTheirGlyphs();
  EXPECT_GT(t->mainTexture()->width() * t->mainTexture()->height(), small->width() * small->height());
}

TEST_F(MeshFixture, TextWrapsAlignsAndFitsBestInItsRectangle) {
  auto* t = graphic<Text>({300.f, 400.f});
  t->setFontSize(30);
  t->setText("one two three four five six seven eight nine ten");
  t->setAlignment(TextAnchor::UpperLeft);
  // Counts lines from the quads alone: a glyph that starts to the left of the one before it has
  // begun a new line. The loop compares with the previous quad and so starts at the second.
  auto lines = [&] {
    int n = 1;
    auto v = t->mesh().vertices();
    float maxRight = -1e9f;
    for (size_t i = 4; i < v.size(); i += 4) {
      if (v[i].position.x < v[i - 4].position.x) ++n;
      maxRight = std::max(maxRight, v[i + 1].position.x);
    }
    // The rectangle is 300 wide around 0, so its right edge is 150; half a unit is left for
    // rounding.
    EXPECT_LE(maxRight, 150.5f);
    return n;
  };
  const int wrapped = lines();
  EXPECT_GE(wrapped, 3);
  EXPECT_FLOAT_EQ(glyphQuads(t)[0].position.x >= -150.f, true);
  // Centred: the glyphs' box sits in the middle of the rectangle.
  t->setText("mid");
  t->setAlignment(TextAnchor::MiddleCenter);
  auto v = glyphQuads(t);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (auto& q : v) {
    x0 = std::min(x0, q.position.x);
    x1 = std::max(x1, q.position.x);
    y0 = std::min(y0, q.position.y);
    y1 = std::max(y1, q.position.y);
  }
  EXPECT_NEAR((x0 + x1) / 2.f, 0.f, 2.f);
  // Looser than across, because the letters of this word stand on the baseline with no ink below
  // it, so their box is not exactly centred on the line.
  EXPECT_NEAR((y0 + y1) / 2.f, 0.f, 8.f);
  // Best fit shrinks a text that cannot fit at its largest size.
  t->setText("one two three four five six seven eight nine ten eleven twelve");
  t->setResizeTextForBestFit(true);
  t->setResizeTextMinSize(10);
  t->setResizeTextMaxSize(120);
  t->rectTransform()->setSizeDelta({300.f, 120.f});
  const int fitted = t->fontSizeUsedForBestFit();
  // Strictly above the minimum, so the size was found by fitting and is not the lower limit used
  // as a last resort.
  EXPECT_GT(fitted, 10);
  EXPECT_LT(fitted, 40);
  EXPECT_LE(t->preferredHeight(), 120.5f);
}

TEST_F(MeshFixture, TextGlyphsFollowTheCanvasScale) {
  canvas->addComponent<CanvasScaler>();  // 1080 x 1920 units on 540 x 960 pixels
  auto* t = graphic<Text>({800.f, 200.f});
  t->setFontSize(60);
  t->setText("Hİ");
  auto v = glyphQuads(t);
  ASSERT_EQ(v.size(), 8u);
  // Rasterised at 30 pixels: the capital H is about 22 pixels, 44 units, tall.
  const float h = v[0].position.y - v[3].position.y;
  // At this scale a pixel is 2 units, so the tolerance allows for 2 pixels of rounding.
  EXPECT_NEAR(h, 44.f, 4.f);
}

}  // namespace
