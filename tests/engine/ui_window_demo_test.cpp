// The demonstration template in a real window, for a person or a script to
// click (xdotool under Xvfb). Runs only when QUELT_UI_WINDOW_DEMO is set:
//   Xvfb :99 & DISPLAY=:99 QUELT_UI_WINDOW_DEMO=1 ./engine_tests --gtest_filter='UiWindowDemo.*'
// It prints the button's window coordinates, runs until the button has been
// clicked (or QUELT_UI_WINDOW_DEMO_SECONDS, default 20, have passed), then
// saves the window's frame as ui_window_demo.png in the test artifacts. In the
// sanitizer build add ASAN_OPTIONS=detect_leaks=0: the X and GL driver
// libraries keep a few allocations past exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/ui/InputInjector.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiTemplate.h"
#include "ui_support.h"

using namespace engine;
using namespace uitest;

TEST(UiWindowDemo, ShowsTheDemonstrationAndTakesMouseClicks) {
  if (!std::getenv("QUELT_UI_WINDOW_DEMO")) GTEST_SKIP() << "set QUELT_UI_WINDOW_DEMO to open the window";
  const char* secondsEnv = std::getenv("QUELT_UI_WINDOW_DEMO_SECONDS");
  const double seconds = secondsEnv ? std::atof(secondsEnv) : 20.0;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  std::string why;
  auto backend = SdlBackend::createWindow(540, 960, "Quelt UI demo", &why);
  ASSERT_TRUE(backend) << why;
  {
    EngineConfig cfg;
    cfg.fixedStep = 0.f;
    Engine engine(cfg);
    engine.setBackend(backend.get());
    DemoCounter::registerType();
    SpriteLibrary::loadSheet(fixture("demo_sprites.xml"));
    Object* root = UiTemplate::loadFile(fixture("Demo.xml"))->instantiate();
    auto* counter = root->getComponent<DemoCounter>();
    engine.step(1.f / 60.f);

    int ww = 0, wh = 0;
    SDL_GetWindowSize(backend->window(), &ww, &wh);
    const Vec2 button = InputInjector(engine).pointOf("OkBtn#");
    const float kx = ww > 0 ? static_cast<float>(ww) / static_cast<float>(backend->width()) : 1.f;
    const float ky = wh > 0 ? static_cast<float>(wh) / static_cast<float>(backend->height()) : 1.f;
    std::printf("window %dx%d renderer %dx%d button-window-xy %d %d\n", ww, wh, backend->width(), backend->height(),
                static_cast<int>(button.x * kx), static_cast<int>((static_cast<float>(backend->height()) - button.y) * ky));
    std::printf("READY\n");
    std::fflush(stdout);

    const Uint64 start = SDL_GetTicks64();
    int framesAfterClick = -1;
    while (!engine.quitRequested() && SDL_GetTicks64() - start < static_cast<Uint64>(seconds * 1000.0)) {
      backend->pump(engine);
      engine.step(1.f / 60.f);
      backend->present();
      if (counter->clicks > 0 && framesAfterClick < 0) framesAfterClick = 0;
      if (framesAfterClick >= 0 && ++framesAfterClick > 30) break;
    }
    EXPECT_TRUE(backend->saveScreenshot(artifact("ui_window_demo.png")));
    std::printf("clicks %d\n", counter->clicks);
    EXPECT_GE(counter->clicks, 1) << "no click reached the button";
    engine.setBackend(nullptr);
  }
  backend.reset();
  SDL_Quit();  // also lets go of the desktop bus SDL opened for the window
}
