// Cost of a frame of the engine core: live components, pending delayed calls,
// running routines, with and without the headless renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "framework/tool/DelayManager.h"

namespace {
struct Ticker : engine::Component {
  int n = 0;
  void onUpdate() override { ++n; }
};

void populate(engine::Engine& e, int components, int delays) {
  for (int i = 0; i < components; ++i) {
    std::string name = "c";
    name += std::to_string(i);
    e.createObject(name)->addComponent<Ticker>();
  }
  // Long delays: they stay pending for the whole run.
  for (int i = 0; i < delays; ++i) DelayManager::DelayCallBack(1e9f, [] {});
  e.step();
}

void BM_FrameCore(benchmark::State& state) {
  engine::Log::setConsole(false);
  engine::Engine e;
  populate(e, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) e.step();
  state.SetLabel(std::to_string(state.range(0)) + " components, " + std::to_string(state.range(1)) + " delays");
}
BENCHMARK(BM_FrameCore)->Args({1000, 1000})->Args({0, 0})->Unit(benchmark::kMicrosecond);

void BM_FrameHeadless(benchmark::State& state) {
  engine::Log::setConsole(false);
  SDL_Init(0);
  auto backend = engine::SdlBackend::createHeadless(540, 960, nullptr);
  engine::Engine e;
  e.setBackend(backend.get());
  populate(e, 1000, 1000);
  for (auto _ : state) e.step();
  e.setBackend(nullptr);
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMicrosecond);
}  // namespace
