// The software renderer's rectangle copies: a full-screen picture drawn at half
// its size (the table felt on a 540 x 960 screen) draws, also under a clip
// rectangle, and so does an untextured quad under a clip.
#include <gtest/gtest.h>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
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
