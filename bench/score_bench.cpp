// What opening the score sheet writes, without the disk: the round history of
// a whole eleven-round match as its JSON text and back, and one mode's
// statistics as their XML document.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/RoundInfoList.h"
#include "game/profile/PlayerAchievement.h"

namespace {

using namespace Korvane::Quelt;

void BM_RoundHistoryText(benchmark::State& state) {
  engine::Log::setConsole(false);
  engine::Engine e;
  auto* history = RoundInfoList::GetInstance();
  for (int r = 0; r < 11; ++r) {
    SPointRoundInfo rec;
    rec.roundId = r;
    rec.aTeamPoints = 40 + r, rec.bTeamPoints = -30, rec.nowATeamLastPoints = 41 * r;
    history->SeachRoundInfos.push_back(rec);
  }
  // Written, then read back into the emptied history.
  for (auto _ : state) {
    const std::string text = history->ToJson();
    history->SeachRoundInfos.clear();
    benchmark::DoNotOptimize(RoundInfoList::FromJson(text, *history, nullptr));
  }
}
BENCHMARK(BM_RoundHistoryText)->Unit(benchmark::kMicrosecond);

void BM_StatisticsDocument(benchmark::State& state) {
  engine::Log::setConsole(false);
  engine::Engine e;
  auto* stats = PlayerAchievement::GetInstance();
  stats->Block(GameMode::Normal)->AverageRoundScore = 10.f / 3.f;
  for (auto _ : state) benchmark::DoNotOptimize(stats->ToXml(GameMode::Normal));
}
BENCHMARK(BM_StatisticsDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
