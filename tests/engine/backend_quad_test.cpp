// The software renderer's rectangle copies: a full-screen picture drawn at half
// its size (the table felt on a 540 x 960 screen) draws, also under a clip
// rectangle, and so does an untextured quad under a clip. Translucent flat
// quads blend, the loose copies a shadow adds draw, and a sliced picture at
// fractional edges shows no seams between its slices.
#include <gtest/gtest.h>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "ui_support.h"

using namespace engine;

TEST(BackendQuads, AFullScreenPictureAtHalfSizeDrawsWithAndWithoutAClip) {
  Engine engine{EngineConfig{}};
  std::string why;
  auto backend = SdlBackend::createHeadless(540, 960, &why);
  ASSERT_TRUE(backend) << why;
  engine.setBackend(backend.get());
  Object* canvas = engine.createObject("Canvas");
  canvas->addComponent<Canvas>();
  canvas->addComponent<CanvasScaler>();
  auto felt = std::make_shared<Texture>(1080, 1920, "felt");
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 1080; ++x) felt->setPixel(x, y, 30, 120, 60, 255);
  Object* bg = engine.createObject("Felt", canvas);
  RectTransform::ensure(bg)->stretchToParent();
  bg->addComponent<Image>()->setSprite(Sprite::whole(felt));
  engine.step();
  EXPECT_TRUE(uitest::near(uitest::pixelAt(*backend, 270, 480), 30, 120, 60, 3));
  EXPECT_TRUE(uitest::near(uitest::pixelAt(*backend, 2, 957), 30, 120, 60, 3));

  bg->setParent(nullptr);
  Object* clip = engine.createObject("Clip", canvas);
  RectTransform::ensure(clip)->setSizeDelta({400.f, 400.f});
  clip->addComponent<RectMask2D>();
  bg->setParent(clip);
  RectTransform::of(bg)->setSizeDelta({1080.f, 1920.f});
  RectTransform::of(bg)->setAnchorMin({0.5f, 0.5f});
  RectTransform::of(bg)->setAnchorMax({0.5f, 0.5f});
  engine.step();
  EXPECT_TRUE(uitest::near(uitest::pixelAt(*backend, 270, 480), 30, 120, 60, 3)) << "inside the clip";
  EXPECT_FALSE(uitest::near(uitest::pixelAt(*backend, 20, 900), 30, 120, 60, 3)) << "clipped outside";

  // An untextured bar wider than the clip: drawn inside it.
  Object* bar = engine.createObject("Bar", clip);
  RectTransform::ensure(bar)->setSizeDelta({1000.f, 100.f});
  bar->addComponent<Image>()->setColor(Color::white());
  engine.step();
  EXPECT_TRUE(uitest::near(uitest::pixelAt(*backend, 270, 480), 255, 255, 255, 2));
  EXPECT_FALSE(uitest::near(uitest::pixelAt(*backend, 20, 480), 255, 255, 255, 2));
  engine.setBackend(nullptr);
}

TEST(BackendQuads, FlatQuadsBlendShadowCopiesDrawAndSlicesMeetWithoutSeams) {
  Engine engine{EngineConfig{}};
  std::string why;
  auto backend = SdlBackend::createHeadless(540, 960, &why);
  ASSERT_TRUE(backend) << why;
  engine.setBackend(backend.get());
  Object* canvas = engine.createObject("Canvas");
  canvas->addComponent<Canvas>();
  canvas->addComponent<CanvasScaler>();  // 1080 x 1920 onto 540 x 960: half a pixel per unit

  // A white panel under a half-transparent black mask with a red shadow 40 units down-right.
  Object* white = engine.createObject("White", canvas);
  RectTransform::ensure(white)->stretchToParent();
  white->addComponent<Image>()->setColor(Color::white());
  Object* mask = engine.createObject("Mask", canvas);
  RectTransform::ensure(mask)->setSizeDelta({400.f, 400.f});
  mask->addComponent<Image>()->setColor(Color::rgba8(0, 0, 0, 128));
  auto* shadow = mask->addComponent<Shadow>();
  shadow->setEffectColor(Color::rgba8(255, 0, 0, 255));
  shadow->setEffectDistance({40.f, -40.f});
  engine.step();
  // In screen pixels from the bottom left: the mask spans 170..370 x 380..580, its shadow 20 pixels right and down.
  EXPECT_TRUE(uitest::near(uitest::pixelAt(*backend, 180, 570), 127, 127, 127, 3)) << "the mask over white";
  // The shadow takes the mask's own alpha: half-transparent red.
  EXPECT_TRUE(uitest::near(uitest::pixelAt(*backend, 270, 480), 127, 63, 63, 3)) << "the mask over its shadow";
  EXPECT_TRUE(uitest::near(uitest::pixelAt(*backend, 380, 370), 255, 127, 127, 3)) << "the shadow alone";
  EXPECT_TRUE(uitest::near(uitest::pixelAt(*backend, 20, 20), 255, 255, 255, 2)) << "outside everything";
  mask->setActive(false);

  // A sliced picture: a plain green square with a 10-pixel border, drawn at an odd size and place.
  auto tex = std::make_shared<Texture>(40, 40, "green");
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) tex->setPixel(x, y, 20, 160, 90, 255);
  Object* panel = engine.createObject("Panel", canvas);
  auto* rect = RectTransform::ensure(panel);
  auto* img = panel->addComponent<Image>();
  img->setSprite(Sprite::whole(tex, 100.f, {10.f, 10.f, 10.f, 10.f}));
  img->setType(Image::Type::Sliced);
  int seams = 0;
  for (float frac : {0.f, 0.3f, 0.5f, 0.7f, 1.1f, 1.5f})
    for (float size : {400.f, 401.f, 333.f, 257.f}) {
      rect->setSizeDelta({size, size * 0.8f});
      rect->setAnchoredPosition({frac, -frac});
      engine.step();
      for (int y = 480 - 50; y <= 480 + 50; ++y)
        for (int x = 270 - 60; x <= 270 + 60; ++x) seams += !uitest::near(uitest::pixelAt(*backend, x, y), 20, 160, 90, 3);
    }
  EXPECT_EQ(seams, 0) << "pixels of the white beneath showing through the panel";
  engine.setBackend(nullptr);
}
