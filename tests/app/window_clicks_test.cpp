// A real mouse on a real window: the game runs windowed (under Xvfb), and
// xdotool clicks the human's bid "13" and then the hearts of the trump dialog;
// the game must take both and go on into play. It runs only when
// QUELT_WINDOW_CLICKS is set, since it needs a display and xdotool:
//   Xvfb :13 -screen 0 1280x1024x24 &
//   DISPLAY=:13 QUELT_WINDOW_CLICKS=1 ASAN_OPTIONS=detect_leaks=0 build/asan/tests/app_tests --gtest_filter='WindowClicks.*'
// (the X and GL driver libraries keep a few allocations past exit, hence no leak check).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "run_support.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/InputInjector.h"
#include "engine/view/View.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/core/AutoPlay.h"
#include "game/core/GameFSM.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

// A real click of the X pointer at the widget's place in the window.
void Click(engine::Engine& engine, engine::SdlBackend& backend, const std::string& widget) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(backend.window(), &ww, &wh);
  const engine::Vec2 p = engine::InputInjector(engine).pointOf(widget);
  const int x = static_cast<int>(p.x * static_cast<float>(ww) / static_cast<float>(backend.width()));
  const int y = static_cast<int>((static_cast<float>(backend.height()) - p.y) * static_cast<float>(wh) /
                                 static_cast<float>(backend.height()));
  const std::string cmd = "xdotool search --sync --name '^Quelt$' mousemove --window %1 " +
                          std::to_string(x) + " " + std::to_string(y) + " click 1";
  std::printf("click %s at %d %d\n", widget.c_str(), x, y);
  std::fflush(stdout);
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

TEST(WindowClicks, ABidAndATrumpClickedWithTheMouseAdvanceTheGame) {
  if (!std::getenv("QUELT_WINDOW_CLICKS")) GTEST_SKIP() << "set QUELT_WINDOW_CLICKS (and DISPLAY) to open the window";
  ASSERT_EQ(std::system("command -v xdotool > /dev/null"), 0) << "xdotool is not installed";
  const fs::path dir = fs::temp_directory_path() / ("quelt_clicks_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  WriteGameSetting(dir, 'N', false);
  DeclineGuidedGame(dir);
  AutoPlay::enabled = false;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  std::string why;
  auto backend = engine::SdlBackend::createWindow(540, 960, "Quelt", &why);
  ASSERT_TRUE(backend) << why;
  bool bid = false, trump = false, play = false;
  {
    engine::EngineConfig config;
    config.dataDir = dir;
    config.seed = 4;
    engine::Engine engine(config);
    engine.setBackend(backend.get());
    KorvaneFrame::UI::FrameworkComponents::Register();
    quelt::registerScenes(engine);
    engine.scenes().loadScene("Start");
    const Uint64 start = SDL_GetTicks64();
    while (!play && SDL_GetTicks64() - start < 90000) {
      backend->pump(engine);
      engine.step(1.f / 60.f);
      backend->present();
      if (!bid && ReadyDialog("BidModule_Normal")) {
        Click(engine, *backend, "13#");
        bid = true;
      }
      if (bid && !trump && ReadyDialog("SelectTrumpSuitModule")) {
        Click(engine, *backend, "HeartBtn#");
        trump = true;
      }
      play = GameFSM::instance && GameFSM::instance->hasBeenChooseBid;
    }
    ASSERT_TRUE(bid) << "the bid dialog never opened";
    ASSERT_TRUE(trump) << "the trump dialog never opened: the click on 13 did not reach the game";
    PlayerInfo* human = PlayerController::GetInstance()->playerInfos[0];
    EXPECT_EQ(human->bidNumber, 13);
    EXPECT_EQ(human->trumpSuit, CardSuit::Heart);
    EXPECT_TRUE(play) << "the game did not go on into play";
    EXPECT_TRUE(backend->saveScreenshot(fs::path(QUELT_TEST_ARTIFACTS) / "window_clicks.png"));
    engine.setBackend(nullptr);
  }
  backend.reset();
  SDL_Quit();
  fs::remove_all(dir);
}

}  // namespace
