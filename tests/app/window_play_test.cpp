// The real game in a window, played by a real mouse: scripts/window_play_check
// starts Xvfb and this test, and moves xdotool as the test asks. Runs only when
// QUELT_WINDOW_PLAY is set (CI has no display):
//   Xvfb :14 & DISPLAY=:14 QUELT_WINDOW_PLAY=1 ./app_tests --gtest_filter='WindowPlay.*'
// It taps the bid "13" and the hearts of the trump dialog first; then at each
// turn of the human it prints, in window pixels, where to click a legal
// card ("TAP x y") or from where to where to drag it ("DRAG x0 y0 x1 y1"),
// alternately, and waits until the card has left the hand. After four cards
// and at least two finished tricks it saves the window as window_play.png in
// the test artifacts and prints "DONE". In the sanitizer build add
// ASAN_OPTIONS=detect_leaks=0: the X driver libraries keep a few allocations past exit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameApp.h"
#include "app/run_support.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputInjector.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/core/AutoPlay.h"
#include "game/core/CardInstance.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

TEST(WindowPlay, MouseClicksAndDragsPlayTheHumansCards) {
  if (!std::getenv("QUELT_WINDOW_PLAY")) GTEST_SKIP() << "set QUELT_WINDOW_PLAY and run scripts/window_play_check";
  const fs::path dir = fs::temp_directory_path() / ("quelt_window_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  WriteGameSetting(dir, 'N', false);
  DeclineGuidedGame(dir);
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
  std::string why;
  auto backend = engine::SdlBackend::createWindow(540, 960, "Quelt", &why);
  ASSERT_TRUE(backend) << why;
  int played = 0, tricks = 0;
  {
    engine::EngineConfig config;
    config.dataDir = dir;
    config.width = 540;
    config.height = 960;
    config.fixedStep = 0.f;
    config.seed = 11;
    engine::Engine eng(config);
    eng.setBackend(backend.get());
    KorvaneFrame::UI::FrameworkComponents::Register();
    AutoPlay::enabled = false;
    quelt::registerScenes(eng);
    eng.scenes().loadScene("Start");

    int ww = 0, wh = 0;
    SDL_GetWindowSize(backend->window(), &ww, &wh);
    const float kx = static_cast<float>(ww) / static_cast<float>(backend->width());
    const float ky = static_cast<float>(wh) / static_cast<float>(backend->height());
    auto window = [&](engine::Vec2 p) {
      return std::pair<int, int>{static_cast<int>(p.x * kx), static_cast<int>((backend->height() - p.y) * ky)};
    };

    const Uint64 start = SDL_GetTicks64();
    std::string last;
    CardInstance* asked = nullptr;
    bool bid = false, trump = false;
    auto tapWidget = [&](const char* widget) {
      const auto [x, y] = window(engine::InputInjector(eng).pointOf(widget));
      std::printf("TAP %d %d\n", x, y);
      std::fflush(stdout);
    };
    while (!eng.quitRequested() && SDL_GetTicks64() - start < 90000 && !(played >= 4 && tricks >= 2)) {
      backend->pump(eng);
      eng.step(1.f / 60.f);
      backend->present();
      GameFSM* fsm = GameFSM::instance;
      if (!fsm) continue;
      if (!bid && ReadyDialog("BidModule_Normal")) {
        tapWidget("13#");
        bid = true;
      }
      if (bid && !trump && ReadyDialog("SelectTrumpSuitModule")) {
        tapWidget("HeartBtn#");
        trump = true;
      }
      if (fsm->stateName != last && fsm->stateName == "checkMaxCard") ++tricks;
      last = fsm->stateName;
      PlayerInfo* human = PlayerController::GetInstance()->playerInfos.empty()
                              ? nullptr
                              : PlayerController::GetInstance()->playerInfos[0];
      if (asked && human && std::find(human->cardsInHand.begin(), human->cardsInHand.end(), asked) == human->cardsInHand.end()) {
        ++played;
        asked = nullptr;
      }
      auto* table = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule"));
      if (asked || last != "playerTurn" || !table || !human ||
          !table->FindWidget("Player0HandCard#")->MyCanvasGroup()->blocksRaycasts())
        continue;
      for (CardInstance* card : human->cardsInHand) {
        if (!card || std::find(table->unLegalCards.begin(), table->unLegalCards.end(), card) != table->unLegalCards.end())
          continue;
        auto at = engine::InputInjector::touchPointOf(dynamic_cast<CardView*>(card->view)->object());
        if (!at) continue;
        asked = card;
        const auto [x, y] = window(*at);
        if (played % 2 == 0) {
          std::printf("TAP %d %d\n", x, y);
        } else {
          // 260 units (130 pixels at this size) straight up: past the 190 that plays it.
          const auto [x1, y1] = window(*at + engine::Vec2{0.f, 130.f});
          std::printf("DRAG %d %d %d %d\n", x, y, x1, y1);
        }
        std::fflush(stdout);
        break;
      }
    }
    EXPECT_TRUE(backend->saveScreenshot((fs::path(QUELT_TEST_ARTIFACTS) / "window_play.png").string()));
    eng.setBackend(nullptr);
  }
  std::printf("DONE played %d tricks %d\n", played, tricks);
  std::fflush(stdout);
  EXPECT_GE(played, 4) << "the mouse played the human's cards";
  EXPECT_GE(tricks, 2) << "the tricks went on";
  backend.reset();
  SDL_Quit();
  fs::remove_all(dir);
}
