// The authored screens headless at 540 x 960: loading a template as the game
// loads it (parse, build, first layout) and a frame with it open over the table
// (update and the software renderer). The heaviest screens: the table, the
// score sheet, the statistics and settings dialogs, the avatar picker.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/ui/UIManager.h"
#include "game/core/FinishGameManger.h"
#include "game/core/PlayerController.h"
#include "game/profile/ProfileComponents.h"
#include "game/table/TableComponents.h"
#include "tests/support/HeadlessScene.h"

namespace {

using KorvaneFrame::UI::CanvasType;
using namespace Korvane::Quelt;

const char* const kScreens[] = {"GameModule", "PointModule", "StatisticModule", "SettingModule", "HeadModule"};

struct Scene : headless::HeadlessScene {
  Scene() {
    headless::SceneOptions options;
    options.registerTypes = [] {
      TableComponents::Register();
      ProfileComponents::Register();
    };
    Open(options, nullptr);
  }
  static CanvasType canvasOf(const std::string& name) {
    if (name == "GameModule") return CanvasType::GameCanvas;
    if (name == "HeadModule") return CanvasType::OtherCanvas;
    return CanvasType::UICanvas;
  }
};

// A fresh scene per load: the module registry keeps a loaded module for the run.
void BM_TemplateLoad(benchmark::State& state) {
  const std::string name = kScreens[state.range(0)];
  state.SetLabel(name);
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    state.ResumeTiming();
    KorvaneFrame::UI::UIManager::GetInstance()->PreLoadModule(name, Scene::canvasOf(name));
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TemplateLoad)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_FrameWithScreenOpen(benchmark::State& state) {
  const std::string name = kScreens[state.range(0)];
  state.SetLabel(name);
  Scene scene;
  auto* ui = KorvaneFrame::UI::UIManager::GetInstance();
  if (name != "GameModule") ui->LoadModule("GameModule", CanvasType::GameCanvas);
  // The score sheet shows a scored round: the first of a Normal match.
  if (name == "PointModule") {
    PlayerController::GetInstance()->CreatePlayers();
    FinishGameManger::Instance()->ShowPointModule();
  }
  ui->LoadModule(name, Scene::canvasOf(name));
  scene.eng().stepFrames(60);
  // Every frame drawn, as when something on the screen moves (an unchanged frame is not drawn at all).
  for (auto _ : state) {
    scene.backend()->redrawNextFrame();
    scene.eng().step();
  }
}
BENCHMARK(BM_FrameWithScreenOpen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
