// A headless picture of the widgets as a template carries them: an outlined
// gradient title (two lines, each with the full gradient), fill bars at 0.05
// and 0.9, and a picture faded towards its edges. "widgets_showcase.png" goes
// to the test artifacts folder for people to look at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shader.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiTemplate.h"
#include "framework/widgets/CanvasSize.h"
#include "framework/widgets/CircleOutline.h"
#include "framework/widgets/SlicedFilledImage.h"
#include "framework/widgets/WidgetComponents.h"
#include "framework/widgets/rvk/Gradient.h"

using namespace engine;

namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// SDL counts rows from the top, so the row is flipped: on a 960 high target, yFromBottom 0 reads
// row 959. ABGR8888 is a packed format whose bytes lie in memory as R, G, B, A on a little-endian
// machine, which is why px[0] is red.
Rgb pixelAt(SdlBackend& backend, int x, int yFromBottom) {
  SDL_Rect r{x, backend.height() - 1 - yFromBottom, 1, 1};
  Uint8 px[4] = {0, 0, 0, 0};
  SDL_RenderReadPixels(backend.renderer(), &r, SDL_PIXELFORMAT_ABGR8888, px, 4);
  return {px[0], px[1], px[2]};
}

// Each channel must lie within the tolerance by itself, limits included; differences are not
// summed.
bool near(Rgb c, Rgb want, int tolerance) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

// A white capsule 64 x 32 with a soft top light: caps of 16 pixels at each end.
std::shared_ptr<Sprite> barSprite() {
  auto tex = std::make_shared<Texture>(64, 32, "widgets/bar");
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      // Clamping the centre to 16..48 makes d the distance to the capsule's middle segment: purely
      // vertical between the caps, radial inside them.
      const float cx = std::clamp(x + 0.5f, 16.f, 48.f), cy = 16.f;
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // Alpha falls from 1 to 0 over the last pixel of the radius. At x = 30, y = 0 the distance
      // is 15.5, so alpha is 0.5 and the edge looks smooth.
      const float a = std::clamp(16.f - d, 0.f, 1.f);
      // Brightness runs from 255 in row 0 to 195 in row 31.
      const auto shade = static_cast<uint8_t>(255.f - 60.f * static_cast<float>(y) / 31.f);
      tex->setPixel(x, y, shade, shade, shade, static_cast<uint8_t>(a * 255.f));
    }
  tex->markChanged();
  // The 16 pixel borders match the caps, so a sliced bar 900 units wide stretches only the
  // straight middle part.
  return Sprite::whole(tex, 100.f, {16.f, 0.f, 16.f, 0.f});
}

// A card-table picture: felt green under a diamond lattice of soft gold lines.
std::shared_ptr<Sprite> feltSprite() {
  auto tex = std::make_shared<Texture>(256, 192, "widgets/felt");
  auto toLine = [](int t) {
    // The second modulo handles a negative x - y: -5 gives 27, and min(27, 5) = 5 steps to the
    // nearest line. The factor 0.7071 turns steps along an axis into distance at right angles to
    // the diagonal, here about 3.5 pixels.
    const int m = ((t % 32) + 32) % 32;
    return static_cast<float>(std::min(m, 32 - m)) * 0.7071f;
  };
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 256; ++x) {
      // x + y and x - y give the two families of diagonals; taking the nearer one forms the
      // diamonds.
      const float d = std::min(toLine(x + y), toLine(x - y));
      // Full gold up to 0.6 pixels from a line, fading to none at 1.6.
      const float a = std::clamp(1.6f - d, 0.f, 1.f);
      // 1 at the centre and 0.75 in the corner, where hypot(128, 96) is 160. The factor darkens
      // only the felt, not the gold.
      const float glow = 1.f - 0.25f * std::hypot(x - 128.f, y - 96.f) / 160.f;
      auto mix = [&](float felt, float gold) { return static_cast<uint8_t>((felt * glow) * (1.f - a) + gold * a); };
      tex->setPixel(x, y, mix(28.f, 226.f), mix(122.f, 184.f), mix(72.f, 92.f), 255);
    }
  tex->markChanged();
  return Sprite::whole(tex, 100.f);
}

// Positions are offsets from the canvas centre in canvas units, and the pixel checks below repeat
// these numbers, so moving an object means changing its checks too. Each fill object stretches
// over its 900 unit track, which makes fillAmount a fraction of those 900 units. The title's line
// break is a character reference because XML turns a raw newline in an attribute into a space.
constexpr const char* kShowcase = R"(
<Object name="Showcase">
  <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
  <CanvasSize bgRect="Bg"/>
  <Object name="Bg">
    <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
    <Image color="#16202C"/>
  </Object>
  <Object name="Title#">
    <RectTransform anchoredPosition="0 620" sizeDelta="1000 460"/>
    <Text text="QUELT&#10;Trumps" font="DejaVuSans-Bold" fontSize="150" alignment="MiddleCenter" lineSpacing="0.95"/>
    <RVK.Gradient topColor="#FFE680" bottomColor="#E8741A"/>
    <CircleOutline effectColor="#3B1606" effectDistance="7 -7" circleCount="2" firstSample="6" sampleIncrement="4"/>
  </Object>
  <Object name="Caption05">
    <RectTransform anchoredPosition="-330 215" sizeDelta="300 60"/>
    <Text text="fill 0.05" fontSize="40" color="#C8D2DC" alignment="MiddleLeft"/>
  </Object>
  <Object name="Track05">
    <RectTransform anchoredPosition="0 150" sizeDelta="900 64"/>
    <Image sprite="widgets/bar" type="Sliced" color="#00000090"/>
    <Object name="Fill05">
      <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <SlicedFilledImage sprite="widgets/bar" type="Sliced" fillAmount="0.05" color="#5BD36B"/>
    </Object>
  </Object>
  <Object name="Caption90">
    <RectTransform anchoredPosition="-330 45" sizeDelta="300 60"/>
    <Text text="fill 0.9" fontSize="40" color="#C8D2DC" alignment="MiddleLeft"/>
  </Object>
  <Object name="Track90">
    <RectTransform anchoredPosition="0 -20" sizeDelta="900 64"/>
    <Image sprite="widgets/bar" type="Sliced" color="#00000090"/>
    <Object name="Fill90">
      <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <SlicedFilledImage sprite="widgets/bar" type="Sliced" fillAmount="0.9" color="#5BD36B"/>
    </Object>
  </Object>
  <Object name="CaptionFade">
    <RectTransform anchoredPosition="0 -180" sizeDelta="900 60"/>
    <Text text="Unlit/ImageAlpha edge fade" fontSize="40" color="#C8D2DC" alignment="MiddleCenter"/>
  </Object>
  <Object name="Felt">
    <RectTransform anchoredPosition="0 -560" sizeDelta="900 620"/>
    <Image sprite="widgets/felt"/>
    <SetImageAlpha leftX="0.12" rightX="0.12" topY="0.15" bottomY="0.15" alphaSmooth="1.5"/>
  </Object>
</Object>
)";

}  // namespace

TEST(WidgetShowcase, OutlinedGradientTextFillBarsAndAnEdgeFadeFromATemplate) {
  EngineConfig config;
  config.width = 540;
  config.height = 960;
  Engine engine(config);
  std::string why;
  auto backend = SdlBackend::createHeadless(540, 960, &why);
  ASSERT_TRUE(backend) << why;
  engine.setBackend(backend.get());
  // The widget types and the two sprites are put in place before the template that names them is
  // instantiated.
  KorvaneFrame::UI::WidgetComponents::Register();
  SpriteLibrary::add("widgets/bar", barSprite());
  SpriteLibrary::add("widgets/felt", feltSprite());

  auto canvasTemplate = UiTemplate::parse(
      R"(<Object name="Canvas"><Canvas/><CanvasScaler matchWidthOrHeight="0"/><CanvasScaleFitter/></Object>)",
      "canvas");
  Object* canvas = canvasTemplate->instantiate();
  Object* root = UiTemplate::parse(kShowcase, "showcase")->instantiate(canvas);
  ASSERT_TRUE(root);
  engine.step();
  engine.step();
  const auto file = std::filesystem::path(QUELT_TEST_ARTIFACTS) / "widgets_showcase.png";
  // Saved ahead of the pixel checks, so the picture is there to look at when one of them fails.
  ASSERT_TRUE(backend->saveScreenshot(file));

  // The template built the widgets it names.
  EXPECT_TRUE(root->find("Title#")->getComponent<RVK::Gradient>());
  EXPECT_TRUE(root->find("Title#")->getComponent<Korvane::Quelt::CircleOutline>());
  EXPECT_FLOAT_EQ(CanvasSize::Height, 1920.f);
  // The template gives the picture no material, only SetImageAlpha beside the Image, so the shader
  // name shows that the effect reached the Image.
  EXPECT_EQ(root->find("Felt")->getComponent<Image>()->material()->shader()->name(), "Unlit/ImageAlpha");

  // Screen pixels: the canvas is 1080 x 1920 units on 540 x 960, its centre at (270, 480).
  auto at = [&](float ux, float uy) {
    // Two units make one pixel. For the first bar check, (-432, 150) becomes x = 270 - 216 = 54
    // and y = 480 + 75 = 555 from the bottom.
    return pixelAt(*backend, static_cast<int>(270.f + ux / 2.f), static_cast<int>(480.f + uy / 2.f));
  };
  const Rgb bg{0x16, 0x20, 0x2C};
  const Rgb track{12, 17, 24};  // black at 0x90 alpha over the background
  // Bars span x from -450 to 450 units.
  EXPECT_GT(at(-450.f + 0.02f * 900.f, 150.f).g, 150) << "the 0.05 bar's filled end";
  // The 0.05 fill ends at -450 + 45 = -405; this samples -270, well inside the empty part.
  EXPECT_TRUE(near(at(-450.f + 0.2f * 900.f, 150.f), track, 10)) << "the 0.05 bar is empty past its fill";
  // The 0.9 fill ends at 360, so the two samples at 315 and 405 stand 45 units either side of it.
  // The fill's green of 211, shaded by the sprite to no less than about 161, stays above 150.
  EXPECT_GT(at(-450.f + 0.85f * 900.f, -20.f).g, 150);
  EXPECT_TRUE(near(at(-450.f + 0.95f * 900.f, -20.f), track, 10)) << "the 0.9 bar stops at 90 %";
  // The fade: the picture in the middle, the background at the edges, a ramp between
  // (green channel averaged over a patch, as the lattice lines cross the picture).
  auto green = [&](float ux, float uy) {
    int sum = 0;
    // 8 x 8 pixels, hence the division by 64.
    for (int dy = -4; dy < 4; ++dy)
      for (int dx = -4; dx < 4; ++dx)
        sum += pixelAt(*backend, static_cast<int>(270.f + ux / 2.f) + dx, static_cast<int>(480.f + uy / 2.f) + dy).g;
    return sum / 64;
  };
  const int mid = green(0.f, -560.f), ramp = green(-450.f + 0.12f * 900.f, -560.f);
  EXPECT_GT(mid, 100) << "the felt in the middle";
  // The picture's left edge is at -450 and its top at -560 + 310, so both samples lie 2 units, or
  // one pixel, inside it. They test the fade and not the area beside the picture.
  EXPECT_TRUE(near(at(-448.f, -560.f), bg, 12)) << "faded out at the left edge";
  EXPECT_TRUE(near(at(0.f, -560.f + 308.f), bg, 12)) << "faded out at the top edge";
  // The ramp must differ from both ends by more than 10, so a hard edge at this point would fail
  // one of the two checks.
  EXPECT_GT(ramp, bg.g + 10) << "half way up the left ramp";
  EXPECT_LT(ramp, mid - 10);
  // The outline: dark brown pixels around the gold letters.
  int outline = 0, gold = 0;
  // Rows 740 to 919 are canvas heights of about 520 to 880, in the upper part of the title's
  // rectangle. Every second column is enough for a count.
  for (int y = 740; y < 920; ++y)
    for (int x = 40; x < 500; x += 2) {
      const Rgb c = pixelAt(*backend, x, y);
      if (near(c, {0x3B, 0x16, 0x06}, 16)) ++outline;
      // The gradient's top colour (255, 230, 128) passes, its bottom colour (232, 116, 26) fails
      // on green. Roughly the upper 70 % of each line's gradient counts as gold.
      if (c.r > 220 && c.g > 150 && c.b < 140) ++gold;
    }
  EXPECT_GT(outline, 300);
  EXPECT_GT(gold, 300);
  // The engine outlives the backend, which is declared later, so it must let go of the pointer
  // here.
  engine.setBackend(nullptr);
}
