/*
 * Checks the meshes and material values of three image widgets against numbers worked out by hand.
 * The two slicing widgets are tested by changing a property, reading the mesh again and comparing
 * positions and texture coordinates relative to the rectangle's left or lower edge. quadsOf()
 * reads the filled bar as a row of quads, while the reverse-sliced frame is read as a three by
 * three grid. The fade component is tested through the material it gives its image, whose values
 * are fixed when the object becomes active.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/ImageAlphaShader.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "framework/widgets/ReverseSlicedImage.h"
#include "framework/widgets/SetImageAlpha.h"
#include "framework/widgets/SlicedFilledImage.h"
#include "widgets_support.h"

using namespace engine;
using Korvane::Quelt::ReverseSlicedImage;
using Korvane::Quelt::SlicedFilledImage;

namespace {

// Pixels per unit 100 over the canvas's reference 100: borders count one unit per pixel.
std::shared_ptr<Sprite> sprite(int w, int h, Vec4 border) {
  // The border is given as left, bottom, right, top, so {20, 0, 40, 0} means a left cap of 20 and
  // a right cap of 40.
  return Sprite::whole(std::make_shared<Texture>(w, h, "bar"), 100.f, border);
}

// One horizontal piece of the bar: its left and right x and the u coordinates at those edges.
struct Quad {
  float x0, x1, u0, u1;
};

// The quads of a mesh along x (relative to the rectangle's left edge) with their u range.
std::vector<Quad> quadsOf(const VertexHelper& vh, Rect r) {
  std::vector<Quad> out;
  const auto& v = vh.vertices();
  // Four vertices make a quad: i is the bottom left, i + 1 the top left and i + 2 lies on the
  // right edge. The bound stops before an incomplete group.
  for (size_t i = 0; i + 3 < v.size(); i += 4) {
    // Checked for each quad on each call: the bar is sliced along x only, so a quad spans the full
    // height and the whole v range even when the sprite has top and bottom borders.
    EXPECT_FLOAT_EQ(v[i].position.y, r.yMin());
    EXPECT_FLOAT_EQ(v[i + 1].position.y, r.yMax());
    EXPECT_FLOAT_EQ(v[i].uv0.y, 0.f);
    EXPECT_FLOAT_EQ(v[i + 1].uv0.y, 1.f);
    out.push_back({v[i].position.x - r.x, v[i + 2].position.x - r.x, v[i].uv0.x, v[i + 2].uv0.x});
  }
  return out;
}

struct ImageWidgets : ::testing::Test, widgettest::CanvasFixture {};

}  // namespace

TEST_F(ImageWidgets, SlicedFillKeepsTheCapsWhileItFillsFromTheLeft) {
  // Caps of 20 on a sprite 60 wide (inner u 1/3 .. 2/3), a bar 200 wide.
  auto* bar = ui("Bar", {200.f, 40.f})->addComponent<SlicedFilledImage>();
  bar->setSprite(sprite(60, 20, {20.f, 0.f, 20.f, 0.f}));
  bar->setType(Image::Type::Sliced);
  bar->setColor(Color::rgba8(10, 200, 30));
  // S is the sprite's width in pixels; u1 and u2 are where the left cap ends and the right cap
  // begins in the texture.
  const float S = 60.f, u1 = 20.f / 60.f, u2 = 40.f / 60.f;
  // Expected quads by fill, in units of the 200 wide bar. At 0.05 the edge is at 10, half of the
  // left cap, so u stops at 10/60. At 0.1 the cap is complete and the middle quad is present with
  // no width. At 0.95 the edge is at 190: the last quad is still 20 wide, from 170 to 190, and
  // shows 10 of the right cap's 20 pixels. An empty bar still has one quad, of zero width.
  struct Case {
    float fill;
    std::vector<Quad> quads;
  } cases[] = {
      {0.f, {{0.f, 0.f, 0.f, 0.f}}},
      {0.05f, {{0.f, 10.f, 0.f, 10.f / S}}},
      {0.1f, {{0.f, 20.f, 0.f, u1}, {20.f, 20.f, u1, u2}}},
      {0.5f, {{0.f, 20.f, 0.f, u1}, {20.f, 100.f, u1, u2}}},
      {0.9f, {{0.f, 20.f, 0.f, u1}, {20.f, 180.f, u1, u2}}},
      {0.95f, {{0.f, 20.f, 0.f, u1}, {20.f, 170.f, u1, u2}, {170.f, 190.f, u2, u2 + 10.f / S}}},
      {1.f, {{0.f, 20.f, 0.f, u1}, {20.f, 180.f, u1, u2}, {180.f, 200.f, u2, u2 + 20.f / S}}},
  };
  const Rect r = bar->pixelAdjustedRect();
  for (const auto& c : cases) {
    bar->setFillAmount(c.fill);
    const auto got = quadsOf(bar->mesh(), r);
    // Asserted before the loop, which indexes both lists by the same counter.
    ASSERT_EQ(got.size(), c.quads.size()) << c.fill;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x0, c.quads[i].x0, 1e-3f) << c.fill << " quad " << i;
      EXPECT_NEAR(got[i].x1, c.quads[i].x1, 1e-3f) << c.fill << " quad " << i;
      EXPECT_NEAR(got[i].u0, c.quads[i].u0, 1e-5f) << c.fill << " quad " << i;
      EXPECT_NEAR(got[i].u1, c.quads[i].u1, 1e-5f) << c.fill << " quad " << i;
    }
    // Two triangles, so six indices, for each quad.
    EXPECT_EQ(bar->mesh().currentIndexCount(), static_cast<int>(got.size()) * 6);
    EXPECT_EQ(bar->mesh().vertices()[0].color, (Color32{10, 200, 30, 255}));
  }
  // Only Sliced images with a sprite are filled this way.
  bar->setFillAmount(0.5f);
  bar->setType(Image::Type::Simple);
  ASSERT_EQ(quadsOf(bar->mesh(), r).size(), 1u);
  // A Simple image ignores the fill amount: it is 0.5 here, yet the quad spans all 200 units.
  EXPECT_FLOAT_EQ(quadsOf(bar->mesh(), r)[0].x1, 200.f);
  bar->setType(Image::Type::Sliced);
  bar->setSprite(nullptr);
  // Without a sprite the image falls back to a single plain quad.
  EXPECT_EQ(bar->mesh().currentVertCount(), 4);
}

// Sprites of other densities (and a pixels-per-unit multiplier) count caps in
// sprite pixels: a full bar ends exactly at the sprite's right edge.
TEST_F(ImageWidgets, SlicedFillMeasuresTheCapsInSpritePixels) {
  auto* bar = ui("Bar", {460.f, 48.f})->addComponent<SlicedFilledImage>();
  bar->setSprite(Sprite::whole(std::make_shared<Texture>(120, 44, "bar"), 200.f, {22.f, 22.f, 22.f, 22.f}));
  bar->setType(Image::Type::Sliced);
  // One unit covers 200 * 0.46 / 100 = 0.92 sprite pixels, so a cap of 22 pixels is about 23.9
  // units wide.
  bar->setPixelsPerUnitMultiplier(0.46f);
  const Rect r = bar->pixelAdjustedRect();
  bar->setFillAmount(1.f);
  auto q = quadsOf(bar->mesh(), r);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_NEAR(q[2].u1, 1.f, 1e-5f);
  // The tolerance above would accept a value slightly over 1, so the upper bound is checked
  // exactly as well.
  EXPECT_LE(q[2].u1, 1.f) << "never past the texture's edge";
  // 5 % of 460 is 23 units, just short of the 23.9 unit cap, hence one quad; its u ends at 23 *
  // 0.92 = 21.16 pixels of 120.
  bar->setFillAmount(0.05f);
  q = quadsOf(bar->mesh(), r);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_NEAR(q[0].u1, 23.f * 0.92f / 120.f, 1e-5f);
}

TEST_F(ImageWidgets, SlicedFillOnABarNarrowerThanItsCapsSqueezesThem) {
  auto* bar = ui("Bar", {30.f, 40.f})->addComponent<SlicedFilledImage>();
  bar->setSprite(sprite(60, 20, {20.f, 0.f, 40.f, 0.f}));
  bar->setType(Image::Type::Sliced);
  bar->setFillAmount(1.f);
  // Caps 20 and 40 fitted into 30: 10 and 20.
  const auto q = quadsOf(bar->mesh(), bar->pixelAdjustedRect());
  // The middle quad is still emitted although the caps leave it no width, so the right cap stays
  // at index 2.
  ASSERT_EQ(q.size(), 3u);
  EXPECT_NEAR(q[0].x1, 10.f, 1e-4f);
  EXPECT_NEAR(q[2].x0, 10.f, 1e-4f);
  EXPECT_NEAR(q[2].x1, 30.f, 1e-4f);
  // A bar without width has nothing to share between the caps; the result must still be finite
  // numbers, as one NaN vertex spoils the mesh.
  bar->object()->getComponent<RectTransform>()->setSizeDelta({0.f, 40.f});
  bar->setFillAmount(0.5f);
  for (const auto& v : bar->mesh().vertices()) {
    EXPECT_FALSE(std::isnan(v.position.x));
    EXPECT_FALSE(std::isnan(v.uv0.x));
  }
}

TEST_F(ImageWidgets, ReverseSlicingKeepsTheCentreAndStretchesTheBorders) {
  // A sprite 100 x 60 with borders left 20, bottom 10, right 30, top 10.
  auto* img = ui("Frame", {250.f, 100.f})->addComponent<ReverseSlicedImage>();
  img->setSprite(sprite(100, 60, {20.f, 10.f, 30.f, 10.f}));
  img->setType(Image::Type::Sliced);
  // Reads the four column and four row edges of the grid. The nine quads run column by column,
  // each from bottom to top, so a column starts every 12 vertices and a row every 4. Vertex 2 of a
  // quad is its top right corner: the one of quad 8 gives the right edge, the one of quad 2 the
  // top edge.
  auto columnsAndRows = [&](std::vector<float>& xs, std::vector<float>& ys) {
    const auto& vh = img->mesh();
    EXPECT_EQ(vh.currentVertCount(), 36);
    EXPECT_EQ(vh.currentIndexCount(), 54);
    const Rect r = img->pixelAdjustedRect();
    xs.clear();
    ys.clear();
    for (int col = 0; col < 3; ++col) xs.push_back(vh.vertices()[static_cast<size_t>(col * 12)].position.x - r.x);
    xs.push_back(vh.vertices()[8 * 4 + 2].position.x - r.x);
    for (int row = 0; row < 3; ++row) ys.push_back(vh.vertices()[static_cast<size_t>(row * 4)].position.y - r.y);
    ys.push_back(vh.vertices()[2 * 4 + 2].position.y - r.y);
  };
  std::vector<float> xs, ys;
  // The centre is 100 - 20 - 30 = 50 wide, so the left border takes 200 * 20 / 50 = 80 and the
  // right one 120.
  columnsAndRows(xs, ys);
  EXPECT_EQ(xs, (std::vector<float>{0.f, 80.f, 130.f, 250.f})) << "centre 50, spare 200 as 20 : 30";
  EXPECT_EQ(ys, (std::vector<float>{0.f, 30.f, 70.f, 100.f})) << "centre 40, spare 60 split evenly";
  // Texture stops of the first and last quads.
  const auto& v = img->mesh().vertices();
  EXPECT_FLOAT_EQ(v[0].uv0.x, 0.f);
  // Only the positions stretch; the texture is still cut at the borders, 20 of 100 across and 10
  // of 60 up.
  EXPECT_FLOAT_EQ(v[2].uv0.x, 0.2f);
  EXPECT_FLOAT_EQ(v[2].uv0.y, 10.f / 60.f);
  EXPECT_FLOAT_EQ(v[34].uv0.x, 1.f);
  EXPECT_FLOAT_EQ(v[34].uv0.y, 1.f);

  // The width of 40 is below the centre's 50, so nothing is spare and both side columns collapse
  // to zero width.
  img->object()->getComponent<RectTransform>()->setSizeDelta({40.f, 100.f});
  columnsAndRows(xs, ys);
  EXPECT_EQ(xs, (std::vector<float>{0.f, 0.f, 40.f, 40.f})) << "no wider than the centre: the centre takes all";

  // No vertical border but room to spare: the spare height is split evenly, not 0 / 0.
  img->setSprite(sprite(100, 60, {20.f, 0.f, 30.f, 0.f}));
  columnsAndRows(xs, ys);
  // The centre is the sprite's whole 60 in height, and the spare 40 goes 20 below and 20 above.
  EXPECT_EQ(ys, (std::vector<float>{0.f, 20.f, 80.f, 100.f}));

  // Without any border it is a standard image.
  img->setSprite(sprite(100, 60, {}));
  EXPECT_EQ(img->mesh().currentVertCount(), 4);
}

TEST_F(ImageWidgets, SetImageAlphaGivesTheImageAnEdgeFadeMaterial) {
  Object* o = engine.createObject("Panel", canvas);
  // Inactive while it is put together, because the fade reads its fields once, on activation; on
  // an active object the values set below would come too late.
  o->setActive(false);
  o->addComponent<RectTransform>()->setSizeDelta({300.f, 200.f});
  auto* img = o->addComponent<Image>();
  auto* fade = o->addComponent<SetImageAlpha>();
  fade->leftX = 0.1f;
  fade->rightX = 0.1f;
  fade->topY = 0.2f;
  fade->bottomY = 0.2f;
  fade->alphaSmooth = 2.f;
  o->setActive(true);  // created here, with its fields set
  const Material& m = *img->material();
  // The same object, not an equal copy: the image draws with the very material the component made.
  ASSERT_EQ(&m, fade->_Material().get());
  EXPECT_EQ(m.shader()->name(), "Unlit/ImageAlpha");
  // The shader values are twice the field on the left and bottom, and 1 minus twice the field on
  // the right and top: 0.1 gives 0.2 and 0.8, 0.2 gives 0.4 and 0.6.
  EXPECT_FLOAT_EQ(m.getFloat("_AlphaLX"), 0.2f);
  EXPECT_FLOAT_EQ(m.getFloat("_AlphaRX"), 0.8f);
  EXPECT_FLOAT_EQ(m.getFloat("_AlphaTY"), 0.6f);
  EXPECT_FLOAT_EQ(m.getFloat("_AlphaBY"), 0.4f);
  EXPECT_FLOAT_EQ(m.getFloat("_AlphaPower"), 2.f);
  EXPECT_EQ(m.renderQueue(), 3000);
  // The fade: opaque in the middle, clear at the edges, squared ramps of 0.2 / 0.4 of the size.
  struct Case {
    // At nx 0.1 the left ramp is 0.1 / 0.2 = 0.5, squared 0.25. At ny 0.7 the top ramp is 0.3 /
    // 0.4 = 0.75, squared 0.5625. Near a corner the two factors multiply: 0.25 * 0.25 = 0.0625.
    float nx, ny, alpha;
  } cases[] = {{0.5f, 0.5f, 1.f},  {0.f, 0.5f, 0.f},  {0.1f, 0.5f, 0.25f}, {0.9f, 0.5f, 0.25f},
               {1.f, 0.5f, 0.f},   {0.5f, 0.2f, 0.25f}, {0.5f, 0.7f, 0.5625f}, {0.1f, 0.2f, 0.0625f}};
  for (const auto& c : cases) EXPECT_NEAR(ImageAlphaShader::fade(m, c.nx, c.ny), c.alpha, 1e-5f) << c.nx << " " << c.ny;
  // Later changes of the fields have no effect.
  fade->leftX = 0.4f;
  engine.step();
  // Had the new field been read, this would be 0.8.
  EXPECT_FLOAT_EQ(img->material()->getFloat("_AlphaLX"), 0.2f);
}
