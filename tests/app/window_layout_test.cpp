// The table's layout mends in a real window under a real mouse: xdotool clicks
// the settings switches on their knob, middle and either half and drags their
// list, bids and names trump in Part and in 3 Players at four window shapes,
// answers the quit question that Escape raises over the trump dialog, and
// resizes a window across the 9:16 line. Runs only when QUELT_WINDOW_LAYOUT is
// set, since it needs a display and xdotool:
//   Xvfb :50 -screen 0 1600x1400x24 &
//   DISPLAY=:50 QUELT_WINDOW_LAYOUT=1 ASAN_OPTIONS=detect_leaks=0 build/asan/tests/app_tests --gtest_filter='WindowLayout.*'
// (the X and GL driver libraries keep a few allocations past exit, hence no
// leak check). The windows are saved as test-artifacts/window_layout/*.png.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "run_support.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/CanvasSize.h"
#include "game/core/GameConst.h"
#include "game/profile/SettingModule.h"
#include "game/table/GameModule.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

KorvaneFrame::UI::UIModuleBase* Module(const char* name) {
  return KorvaneFrame::UI::UIManager::GetInstance()->FindModule(name);
}

// The real game in a window of the given size, run in real time.
class WindowGame : public GameOnScreen {
 public:
  WindowGame(int w, int h, char mode, uint32_t seed)
      : GameOnScreen("wlayout_" + std::to_string(w) + mode, mode, Config(w, h, seed),
                     [](int width, int height, std::string* why) {
                       return engine::SdlBackend::createWindow(width, height, "Quelt", why);
                     }),
        w_(w) {}

  void Frame() {
    backend().pump(eng());
    eng().step(1.f / 60.f);
    backend().present();
  }
  // Runs the game until the condition holds; the deadline is only a guard.
  bool Until(const std::function<bool()>& done, int guardSeconds = 60) {
    const Uint64 start = SDL_GetTicks64();
    while (!done()) {
      if (SDL_GetTicks64() - start > static_cast<Uint64>(guardSeconds) * 1000) return false;
      Frame();
    }
    return true;
  }
  // Runs the game for this much game time.
  void GameSeconds(float s) {
    const double until = eng().time().unscaledTime() + s;
    Until([&] { return eng().time().unscaledTime() >= until; });
  }

  // xdotool at a point of the game's screen (pixels from the bottom left).
  void ClickAt(engine::Vec2 p) { Xdotool("mousemove --window %1 " + Window(p) + " click 1"); }
  void Click(const std::string& widget) { ClickAt(engine::InputInjector(eng()).pointOf(widget)); }
  void DragUp(engine::Vec2 from, float pixels) {
    Xdotool("mousemove --window %1 " + Window(from) + " mousedown 1");
    for (int i = 1; i <= 8; ++i) {
      Frame();
      Xdotool("mousemove --window %1 " + Window(from + engine::Vec2{0.f, pixels * static_cast<float>(i) / 8.f}));
    }
    Frame();
    Xdotool("mouseup 1");
  }
  // Keys go where the pointer is: the pointer rests on the window first.
  void Key(const char* key) {
    Xdotool("mousemove --window %1 " + Window({static_cast<float>(w_) * 0.5f, 10.f}) + " key " + key);
  }
  void Resize(int w, int h) { Xdotool("windowsize %1 " + std::to_string(w) + " " + std::to_string(h)); }

  void Shot(const std::string& name) {
    const fs::path dir = fs::path(QUELT_TEST_ARTIFACTS) / "window_layout";
    fs::create_directories(dir);
    EXPECT_TRUE(backend().saveScreenshot(dir / (name + ".png")));
  }

 private:
  static engine::EngineConfig Config(int w, int h, uint32_t seed) {
    engine::EngineConfig config;
    config.width = w;
    config.height = h;
    config.seed = seed;
    return config;
  }
  std::string Window(engine::Vec2 p) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(backend().window(), &ww, &wh);
    const float kx = static_cast<float>(ww) / static_cast<float>(backend().width());
    const float ky = static_cast<float>(wh) / static_cast<float>(backend().height());
    return std::to_string(static_cast<int>(p.x * kx)) + " " +
           std::to_string(static_cast<int>((static_cast<float>(backend().height()) - p.y) * ky));
  }
  void Xdotool(const std::string& what) {
    const std::string cmd = "xdotool search --sync --name '^Quelt$' " + what;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  int w_;
};

class WindowLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("QUELT_WINDOW_LAYOUT")) GTEST_SKIP() << "set QUELT_WINDOW_LAYOUT (and DISPLAY) to open windows";
    ASSERT_EQ(std::system("command -v xdotool > /dev/null"), 0) << "xdotool is not installed";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    engine::Log::setConsole(false);
  }
  void TearDown() override { engine::Log::setConsole(true); }
};

TEST_F(WindowLayout, SwitchesFlipForAClickAnywhereAndTheListOpensAtItsTop) {
  WindowGame game(540, 960, 'N', 4);
  ASSERT_TRUE(game.Until([] { return ReadyDialog("BidModule_Normal") != nullptr; }));
  auto* settings = dynamic_cast<SettingModule*>(Module("SettingModule"));
  ASSERT_NE(settings, nullptr);
  auto opened = [&] {
    return settings->object()->activeInHierarchy() && settings->myUIView->isVisible() && !settings->myUIView->isAnimating();
  };
  game.Click("SettingBtn#");
  ASSERT_TRUE(game.Until(opened));
  const struct {
    engine::Slider* SettingModule::*slider;
    std::function<bool()> on;
  } switches[] = {{&SettingModule::speedSlider, [] { return GameConst::quickGame; }},
                  {&SettingModule::soundSlider, [] { return GameConst::soundsOpen; }},
                  {&SettingModule::showSuitSlider, [] { return GameConst::showSuit; }}};
  for (const auto& sw : switches) {
    engine::Slider* slider = settings->*sw.slider;
    SCOPED_TRACE(slider->object()->name());
    engine::Vec3 c[4];
    engine::RectTransform::of(slider->object())->getWorldCorners(c);
    const float left = c[0].x, width = c[2].x - c[0].x, y = (c[0].y + c[1].y) / 2.f;
    engine::Object* knob = slider->handleRect()->object();
    for (float at : {-1.f, 0.5f, 0.2f, 0.8f}) {
      const bool before = sw.on();
      game.ClickAt(at < 0.f ? engine::InputInjector::pointOf(knob) : engine::Vec2{left + at * width, y});
      EXPECT_TRUE(game.Until([&] { return sw.on() != before; }, 5)) << (at < 0.f ? "knob" : std::to_string(at));
      game.GameSeconds(0.2f);
      EXPECT_EQ(sw.on(), !before) << "flipped once";
      EXPECT_EQ(engine::InputInjector::pointOf(knob).x > left + width / 2.f, sw.on()) << "the knob at the right means on";
    }
  }
  game.Shot("settings_switches");

  auto* list = settings->object()->getComponentInChildren<engine::ScrollRect>();
  ASSERT_NE(list, nullptr);
  game.DragUp(engine::InputInjector::pointOf(list->object()), 200.f);
  ASSERT_TRUE(game.Until([&] { return list->content()->anchoredPosition().y > 100.f; }, 5)) << "the mouse scrolled the list";
  game.Click("DoneBtn");
  ASSERT_TRUE(game.Until([&] { return !settings->object()->activeSelf(); }));
  game.Click("SettingBtn#");
  ASSERT_TRUE(game.Until(opened));
  EXPECT_NEAR(list->content()->anchoredPosition().y, 0.f, 0.5f) << "opened again at the top";
  game.Shot("settings_reopened");
}

// Part and 3 Players at four window shapes: the partner's seat beside his open
// hand when the human declares; in 3 Players the quit question over the trump
// dialog, answered No, then the trump named in the bubble.
TEST_F(WindowLayout, TheTableAtFourWindowShapes) {
  for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 1280}, std::pair{900, 1200}, std::pair{1200, 900}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(size);
    {
      WindowGame game(w, h, 'P', 2);
      ASSERT_TRUE(game.Until([] { return ReadyDialog("BidModule_Part") != nullptr; }));
      game.Click("13#");
      ASSERT_TRUE(game.Until([] { return ReadyDialog("SelectTrumpSuitModule") != nullptr; }));
      game.Click("HeartBtn#");
      ASSERT_TRUE(game.Until(Playing));
      game.GameSeconds(1.f);
      auto* table = dynamic_cast<GameModule*>(Module("GameModule"));
      EXPECT_TRUE(Shown(table->FindWidgetObject("HeadImage2#"))) << "the partner's seat shows";
      game.Shot(size + "_part_open_hand");
    }
    WindowGame game(w, h, 'G', 4);
    ASSERT_TRUE(game.Until([] { return ReadyDialog("BidModule_Gommeli") != nullptr; }));
    game.Shot(size + "_three_players_bid");
    game.Click("16#");
    ASSERT_TRUE(game.Until([] { return ReadyDialog("SelectTrumpSuitModule") != nullptr; }));
    game.Key("Escape");
    auto* quit = Module("QuitGameModule");
    ASSERT_TRUE(game.Until([&] {
      return quit && quit->object()->activeInHierarchy() && quit->myUIView->isVisible() && !quit->myUIView->isAnimating();
    }));
    EXPECT_FALSE(Shown(Module("SelectTrumpSuitModule")->object())) << "the trump dialog stepped aside";
    game.Shot(size + "_quit_over_trump");
    game.Click("NoBtn");
    engine::Object* trump = Module("SelectTrumpSuitModule")->object();
    ASSERT_TRUE(game.Until([&] { return !quit->myUIView->isVisible() && Shown(trump); })) << "the trump dialog is back";
    game.Click("HeartBtn#");
    auto* table = dynamic_cast<GameModule*>(Module("GameModule"));
    engine::Object* bid = table->FindWidgetObject("PlayerBidText0#");
    ASSERT_TRUE(game.Until([&] { return !bid->activeSelf(); })) << "the trump dialog took the click";
    game.GameSeconds(0.5f);
    game.Shot(size + "_trump_in_bubble");
  }
}

// A window resized across the 9:16 line keeps its table in proportion: the
// canvas scales by height in the wide window and by width again in the narrow one.
TEST_F(WindowLayout, AResizedWindowIsFittedAgain) {
  WindowGame game(540, 960, 'N', 4);
  ASSERT_TRUE(game.Until([] { return ReadyDialog("BidModule_Normal") != nullptr; }));
  auto* scaler = game.eng().findWithTag("GameCanvas")->getComponent<engine::CanvasScaler>();
  for (auto [w, h, match] : {std::tuple{900, 1200, 1.f}, std::tuple{1200, 900, 1.f}, std::tuple{540, 1100, 0.f}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    game.Resize(w, h);
    ASSERT_TRUE(game.Until([&] { return game.backend().width() == w && game.backend().height() == h; }, 10)) << size;
    game.GameSeconds(0.2f);
    EXPECT_EQ(scaler->matchWidthOrHeight(), match) << size;
    EXPECT_FLOAT_EQ(match == 1.f ? CanvasSize::Height : CanvasSize::Width, match == 1.f ? 1920.f : 1080.f) << size;
    game.Shot("resized_" + size);
  }
}

}  // namespace
