// The cost of a headless frame of the real game: the start scene, the game
// scene and the game flow as the executable runs them (seed 5, a returning
// player, the computer playing the human's seat), measured over the same 60
// frames of the first deal at each screen size (from the frame the first card
// leaves the deck), so every run times the same frames. The third argument
// turns off what the backend does against overdraw, to show what each part
// buys: 0 everything on, 1 no culling of hidden quads, 2 no rectangle copies
// either (every quad rasterised as triangles).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/GameApp.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/DeviceLocale.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/core/AutoPlay.h"
#include "game/core/GameFSM.h"

namespace {

namespace fs = std::filesystem;

// The loading screen and the table's intro come before the measured frames; this bounds them.
constexpr int kMostWarmupFrames = 900;
constexpr int kMeasuredFrames = 60;

struct Game {
  fs::path dir;
  std::unique_ptr<engine::SdlBackend> backend;
  std::optional<engine::Engine> engine;

  Game(int width, int height) {
    engine::Log::setConsole(false);
    engine::DeviceLocale::setLanguageOverride("en");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_Init(SDL_INIT_EVENTS);
    dir = fs::temp_directory_path() / ("quelt_table_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json") << R"({"IsNewPlayer_Quelt":1,"guideStepIndex_Key_0":1,"playGuide_Key_0":1})";
    std::string why;
    backend = engine::SdlBackend::createHeadless(width, height, &why);
    engine::EngineConfig config;
    config.dataDir = dir;
    config.width = width;
    config.height = height;
    config.seed = 5;
    engine.emplace(config);
    engine->setBackend(backend.get());
    KorvaneFrame::UI::FrameworkComponents::Register();
    Korvane::Quelt::AutoPlay::enabled = true;
    quelt::registerScenes(*engine);
    engine->scenes().loadScene("Start");
    // Until the first cards fly: the round's bidding state has begun, and the frame shows
    // tilted quads (two cards and their shadows).
    engine->stepUntil([this] {
      if (!Korvane::Quelt::GameFSM::instance || Korvane::Quelt::GameFSM::instance->stateName != "chooseBid") return false;
      int triangles = 0;
      for (const auto& it : backend->plan().items())
        if (!it.culled && it.kind == engine::DrawPlan::Kind::Triangles) triangles += it.indexCount / 3;
      return triangles >= 8;
    }, kMostWarmupFrames);
  }
  ~Game() {
    engine->setBackend(nullptr);
    engine.reset();
    backend.reset();
    Korvane::Quelt::AutoPlay::enabled = false;
    fs::remove_all(dir);
    engine::Log::setConsole(true);
  }
};

void BM_TableDealFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Game game(w, h);
  if (!game.backend) {
    state.SkipWithError("no offscreen target");
    return;
  }
  const int mode = static_cast<int>(state.range(2));
  game.backend->setPlanOptions({mode < 2, mode < 1});
  for (auto _ : state) game.engine->step();
  const auto& plan = game.backend->plan();
  int triangles = 0;
  for (const auto& it : plan.items())
    if (!it.culled && it.kind == engine::DrawPlan::Kind::Triangles) triangles += it.indexCount / 3;
  state.counters["drawCalls"] = game.backend->drawCalls();
  state.counters["textureMB"] = static_cast<double>(game.backend->textureBytes()) / (1 << 20);
  state.counters["triangles"] = triangles;
  // Screen pixels drawn, in screens.
  state.counters["screens"] = static_cast<double>(plan.drawnArea()) / (static_cast<double>(w) * h);
}
BENCHMARK(BM_TableDealFrame)
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({540, 960, 2})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 2})
    ->Iterations(kMeasuredFrames)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
