// The cost of a headless frame of the game scene while the round-end effects
// of a won match play: the star flash and both confetti fountains at full
// flow (some 400 particles), simulated, meshed and drawn by the offscreen backend.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/GameScene.h"
#include "framework/effects/ParticleManager.h"
#include "framework/ui/FrameworkComponents.h"

namespace {

void BM_RoundEndEffectsFrame(benchmark::State& state) {
  engine::Log::setConsole(false);
  engine::EngineConfig config;
  engine::Engine engine(config);
  std::string why;
  auto backend = engine::SdlBackend::createHeadless(540, 960, &why);
  if (!backend) {
    state.SkipWithError(why.c_str());
    return;
  }
  engine.setBackend(backend.get());
  engine::Audio::setDevice(std::make_shared<engine::NullAudioDevice>());
  KorvaneFrame::UI::FrameworkComponents::Register();
  GameScene::Build(engine);
  auto* pm = Korvane::Quelt::ParticleManager::Instance();
  pm->PlayRoundCompleteEffect();
  pm->PlayEndGameEffect(true);
  engine.stepFrames(45);
  int particles = 0;
  for (auto _ : state) {
    // Keep the fountains at their fullest: restart them whenever they have run out.
    if (!pm->winParticleLeft->isEmitting()) pm->PlayEndGameEffect(true);
    engine.step();
    particles = pm->winParticleLeft->particleCount() + pm->winParticleRight->particleCount();
  }
  state.counters["particles"] = particles;
  engine.setBackend(nullptr);
  engine::Log::setConsole(true);
}
BENCHMARK(BM_RoundEndEffectsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
