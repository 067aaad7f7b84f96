// The demonstration template drawn headless: pixels at known points, and a tap
// on its button. The PNG stays in the test artifacts for people to look at.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiTemplate.h"
#include "ui_support.h"

using namespace engine;
using namespace uitest;

namespace {

struct DemoScene : ::testing::Test {
  Engine engine{EngineConfig{}};
  std::unique_ptr<SdlBackend> backend;
  Object* root = nullptr;

  void SetUp() override {
    std::string why;
    backend = SdlBackend::createHeadless(540, 960, &why);
    ASSERT_TRUE(backend) << why;
    engine.setBackend(backend.get());
    DemoCounter::registerType();
    ASSERT_EQ(SpriteLibrary::loadSheet(fixture("demo_sprites.xml")), 2);
    root = UiTemplate::loadFile(fixture("Demo.xml"))->instantiate();
    engine.stepFrames(2);
  }
  void TearDown() override { engine.setBackend(nullptr); }
};

TEST_F(DemoScene, DrawsPanelFillTextAndButton) {
  ASSERT_TRUE(backend->saveScreenshot(artifact("ui_demo.png")));
  EXPECT_EQ(root->name(), "Demo");
  // The canvas is 1080 x 1920 units on a 540 x 960 screen: half a pixel per unit.
  // Background outside the panel.
  EXPECT_TRUE(near(pixelAt(*backend, 10, 10), 0x1E, 0x2A, 0x38, 3));
  // Panel inside, and its darker sliced rim (the panel starts at x = 45).
  EXPECT_TRUE(near(pixelAt(*backend, 120, 300), 0xF5, 0xEB, 0xD7, 4));
  Rgba rim = pixelAt(*backend, 48, 480);
  EXPECT_LT(rim.r, 120) << rim.r;
  // Radial fill 0.3 clockwise from the top: filled at one o'clock, empty at nine o'clock.
  const int cx = 270, cy = 480 + 20;
  EXPECT_TRUE(near(pixelAt(*backend, cx + 60, cy + 60), 0xF5, 0x7C, 0x00));
  EXPECT_TRUE(near(pixelAt(*backend, cx - 60, cy + 20), 0xC8, 0xC0, 0xB0));
  EXPECT_TRUE(near(pixelAt(*backend, cx + 40, cy - 80), 0xC8, 0xC0, 0xB0));
  // The button.
  EXPECT_TRUE(near(pixelAt(*backend, 165, 255), 0x2E, 0x6B, 0xD6, 6));
}

TEST_F(DemoScene, TapOnTheButtonCountsAndTintsWhileHeld) {
  auto* counter = root->getComponent<DemoCounter>();
  InputInjector input(engine);
  input.press(input.pointOf("OkBtn#"));
  EXPECT_TRUE(near(pixelAt(*backend, 165, 255), 0x2E * 0x9E / 255, 0x6B * 0x9E / 255, 0xD6 * 0x9E / 255, 6));
  input.release();
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_TRUE(near(pixelAt(*backend, 165, 255), 0x2E, 0x6B, 0xD6, 6));
  input.tap("Panel#/OkBtn#");
  EXPECT_EQ(counter->clicks, 2);
}

TEST(UiDrawing, MasksClipTheirChildrenAndGroupsFadeThem) {
  Engine engine{EngineConfig{}};
  std::string why;
  auto backend = SdlBackend::createHeadless(540, 960, &why);
  ASSERT_TRUE(backend) << why;
  engine.setBackend(backend.get());
  Object* canvas = engine.createObject("Canvas");
  canvas->addComponent<Canvas>();
  auto box = [&](const char* name, Object* parent, Vec2 size, Color c) {
    Object* o = engine.createObject(name, parent);
    o->addComponent<RectTransform>()->setSizeDelta(size);
    o->addComponent<Image>()->setColor(c);
    return o;
  };
  Object* view = box("View", canvas, {200.f, 200.f}, Color::black());
  view->addComponent<RectMask2D>();
  box("Wide", view, {500.f, 50.f}, Color::white());
  Object* faded = box("Faded", canvas, {100.f, 100.f}, Color::white());
  RectTransform::of(faded)->setAnchoredPosition({0.f, 300.f});
  faded->addComponent<CanvasGroup>()->setAlpha(0.5f);
  engine.step();
  backend->saveScreenshot(artifact("ui_mask_and_group.png"));
  EXPECT_TRUE(near(pixelAt(*backend, 270, 480), 255, 255, 255, 2));
  EXPECT_TRUE(near(pixelAt(*backend, 360, 480), 255, 255, 255, 2)) << "inside the mask";
  EXPECT_TRUE(near(pixelAt(*backend, 380, 480), 14, 70, 44, 2)) << "clipped outside the mask";
  EXPECT_TRUE(near(pixelAt(*backend, 270, 780), (255 + 14) / 2, (255 + 70) / 2, (255 + 44) / 2, 3));
  engine.setBackend(nullptr);
}

}  // namespace
