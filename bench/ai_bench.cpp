// One computer card choice (SimpleAI.DropCardAI: the cards still out rebuilt,
// the legal cards, the pick) per mode and level, timed one by one over the
// positions of seeded rounds in which every seat plays at that level. The
// benchmark's time is the mean per choice; the counters give the median, the
// 99th percentile and the worst position (which includes the machine's hiccups).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/arena/Arena.h"
#include "engine/core/Log.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerInfo.h"

using namespace Korvane::Quelt;

namespace {

void BM_CardChoice(benchmark::State& state) {
  const auto mode = static_cast<GameMode>(state.range(0));
  const auto level = static_cast<AiTpye>(state.range(1));
  engine::Log::setConsole(false);
  arena::Arena table(5);
  const arena::Seating seating(arena::Arena::PlayerCount(mode), level);
  std::vector<double> micros;
  double iterationSeconds = 0;
  table.onChoice = [&](PlayerInfo& seat, CardInstance*) {
    const auto start = std::chrono::steady_clock::now();
    auto choice = seat.mySimpleAI()->DropCardAI();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(choice);
    iterationSeconds += s;
    micros.push_back(s * 1e6);
  };
  const int rounds = 64;  // about three thousand positions
  for (auto _ : state) {
    iterationSeconds = 0;
    const size_t before = micros.size();
    for (int deal = 0; deal < rounds; ++deal) table.PlayRound(mode, deal, seating);
    state.SetIterationTime(iterationSeconds / static_cast<double>(micros.size() - before));
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["worst_us"] = micros.back();
  state.counters["positions"] = static_cast<double>(micros.size()) / static_cast<double>(state.iterations());
  state.SetLabel(std::string(arena::ModeName(mode)) + " " + arena::LevelName(level));
  engine::Log::setConsole(true);
}

}  // namespace

BENCHMARK(BM_CardChoice)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);
