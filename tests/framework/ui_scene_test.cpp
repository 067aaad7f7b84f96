// The framework's part of the game scene: the five canvases in drawing order
// at the 1080 x 1920 reference, the sound player with its clips, the view
// stack and the effects; and a headless picture of the scene with a dialog
// open over the table, whose buttons sound and close it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/View.h"
#include "framework/effects/ParticleManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tool/SystemDefine.h"
#include "ui_support.h"

using KorvaneFrame::Tool::SystemDefine;
using KorvaneFrame::UI::CanvasType;
using Korvane::Quelt::SoundManager;

namespace {

class UiSceneTest : public uimod::SceneTest {
 protected:
  void SetUp() override {
    // The capture opens before the base builds the scene. In the other order, errors logged during
    // the build would escape the zero count that the test checks first.
    log_.emplace();
    uimod::SceneTest::SetUp();
  }
  // Optional, so that capturing starts at emplace() in SetUp and not when the fixture is
  // constructed.
  std::optional<engine::Log::Capture> log_;
};

TEST_F(UiSceneTest, HoldsTheFiveCanvasesInOrderAndItsServices) {
  EXPECT_EQ(log_->count(engine::LogLevel::Error), 0);
  std::vector<engine::Object*> roots;
  // Nested canvases are skipped. The roots keep the order of layers(), which is the order compared
  // with the tags below.
  for (engine::Canvas* layer : engine::Canvas::layers())
    if (layer->isRootCanvas()) roots.push_back(layer->object());
  ASSERT_EQ(roots.size(), 5u);
  const char* tags[] = {"Canvas", "GameCanvas", "UICanvas", "GuideCanvas", "OtherCanvas"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(tags[i]);
    EXPECT_EQ(roots[size_t(i)]->tag(), tags[i]);
    // SystemDefine, the UI manager and the layer list must agree on the same object for each
    // index, since callers pick a canvas by number.
    EXPECT_EQ(SystemDefine::CanvasAt(i), roots[size_t(i)]);
    EXPECT_EQ(ui().canvasTransList[size_t(i)], roots[size_t(i)]);
    auto* scaler = roots[size_t(i)]->getComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution(), engine::Vec2(1080.f, 1920.f));
    // The root rectangle equals the reference only if the screen has the same 9:16 shape; another
    // shape would leave one axis longer.
    EXPECT_EQ(engine::RectTransform::of(roots[size_t(i)])->rect().size(), engine::Vec2(1080.f, 1920.f));
  }
  EXPECT_EQ(SystemDefine::Important_Widget_Token(), (std::vector<std::string>{"#", "*"}));

  ASSERT_NE(SoundManager::instance, nullptr);
  EXPECT_EQ(SoundManager::instance->soundList.size(), size_t(Korvane::Quelt::SoundTypeCount));
  for (auto& clip : SoundManager::instance->soundList) EXPECT_NE(clip, nullptr);
  EXPECT_NE(SoundManager::instance->audioSource, nullptr);
  // Comparing addresses shows that the singleton is the component on the scene's own object and
  // not a second instance.
  EXPECT_EQ(eng().find("UIViewController")->getComponent<Korvane::Quelt::UIViewController>(), &views());
  auto* pm = Korvane::Quelt::ParticleManager::Instance();
  EXPECT_EQ(pm->object()->name(), "ParticleManager");
  EXPECT_TRUE(pm->flashStar && pm->endGamePS3 && pm->winParticleLeft && pm->winParticleRight);
}

class UiSceneShotTest : public uimod::SceneTest {
 protected:
  // Asks the base for the headless renderer, which the screenshot and the pixel reads need.
  UiSceneShotTest() : uimod::SceneTest(true) {}
  int plays(const std::string& clip) {
    int n = 0;
    // The comparison adds 0 or 1. The result is a running total over the recorded calls, so the
    // expectations below go 1, 2, 2.
    for (auto& c : audio_->calls(engine::AudioCall::Kind::Play)) n += c.clip == clip;
    return n;
  }
};

TEST_F(UiSceneShotTest, ADialogOverTheTableSoundsAndCloses) {
  ui().LoadModule("GameModule", CanvasType::GameCanvas);
  // Loaded on a canvas above the game's, so the dialog and its mask are drawn over the table.
  ui().LoadModule("QuitGameModule", CanvasType::UICanvas);
  // Waits out the opening animation; pixels read earlier could show a half-open dialog.
  settle();
  ASSERT_TRUE(backend_->saveScreenshot(uimod::artifact("ui_game_scene_dialog.png")));

  auto pixel = [&](int x, int yFromBottom) {
    // SDL counts rows from the top, so the height is flipped: 0 from the bottom reads row height -
    // 1.
    SDL_Rect r{x, backend_->height() - 1 - yFromBottom, 1, 1};
    Uint8 px[4] = {};
    // ABGR8888 puts the bytes in memory as red, green, blue, alpha on a little-endian machine, so
    // px[0] is red.
    SDL_RenderReadPixels(backend_->renderer(), &r, SDL_PIXELFORMAT_ABGR8888, px, 4);
    return std::array<int, 3>{px[0], px[1], px[2]};
  };
  const auto panel = pixel(270, 560);   // inside the panel, above the question
  const auto corner = pixel(20, 900);   // the table under the dimming mask
  // The three channels sum to at most 765, so 600 means an average above 200 and 120 an average
  // below 40.
  EXPECT_GT(panel[0] + panel[1] + panel[2], 600) << "a light panel";
  EXPECT_LT(corner[0] + corner[1] + corner[2], 120) << "the table dimmed";
  EXPECT_GT(corner[1], corner[0]) << "still green felt";

  engine::InputInjector input(eng());
  input.tap("Yes#");
  EXPECT_EQ(plays("Sound/OpenView"), 1);
  // Yes sounds but leaves the dialog on the stack; No is the button that takes it off.
  EXPECT_EQ(stack(), (std::vector<std::string>{"QuitGameModule"}));
  input.tap("No#");
  EXPECT_EQ(plays("Sound/OpenView"), 2);
  EXPECT_TRUE(stack().empty());
  // The stack is empty right after the tap, but the view is checked for being hidden only after
  // its closing animation has had time to end.
  settle();
  EXPECT_FALSE(module("QuitGameModule")->myUIView->isVisible());
  input.tap("No#");
  EXPECT_EQ(plays("Sound/OpenView"), 2) << "a hidden dialog takes no touches";
}

}  // namespace
