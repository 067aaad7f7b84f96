// What the support e-mail's screenshot costs at the end of its frame (reading
// the frame back and encoding it as JPEG, at phone size and at twice that), and
// what one analytics event costs the sender (the journal's entry and the log's
// echo, with the console off).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/JpegEncoder.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "services/FlurryManager.h"
#include "services/platform/MemoryJournal.h"
#include "services/platform/Platform.h"

namespace {

// A frame with the detail of a table: a shaded felt and rows of light cards with dark marks.
std::shared_ptr<engine::Texture> TableLikePicture(int w, int h) {
  auto t = std::make_shared<engine::Texture>(w, h, "bench-table");
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool card = (y / 120) % 3 == 2 && (x % 90) < 70;
      const bool mark = card && (x % 90) > 10 && (x % 90) < 30 && (y % 120) > 20 && (y % 120) < 50;
      const uint8_t shade = static_cast<uint8_t>(40 + (x * 31 + y * 17) % 50);
      if (mark) t->setPixel(x, y, 180, 20, 30, 255);
      else if (card) t->setPixel(x, y, 245, 245, 240, 255);
      else t->setPixel(x, y, 20, shade, 60, 255);
    }
  return t;
}

void BM_SupportScreenshot(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  engine::Log::setConsole(false);
  engine::EngineConfig config;
  config.width = w;
  config.height = h;
  engine::Engine e(config);
  std::string why;
  auto backend = engine::SdlBackend::createHeadless(w, h, &why);
  if (!backend) {
    state.SkipWithError(why.c_str());
    return;
  }
  e.setBackend(backend.get());
  engine::Object* canvas = e.createObject("Canvas");
  canvas->addComponent<engine::Canvas>();
  canvas->addComponent<engine::CanvasScaler>();
  engine::Object* felt = e.createObject("Felt", canvas);
  engine::RectTransform::ensure(felt)->stretchToParent();
  felt->addComponent<engine::Image>()->setSprite(engine::Sprite::whole(TableLikePicture(w, h)));
  e.step();
  size_t bytes = 0;
  for (auto _ : state) {
    engine::FramePixels frame;
    backend->readFrame(frame);
    auto jpeg = engine::JpegEncoder::encode(frame);
    bytes = jpeg ? jpeg->size() : 0;
    benchmark::DoNotOptimize(jpeg);
  }
  state.counters["jpegKB"] = static_cast<double>(bytes) / 1024.0;
  e.setBackend(nullptr);
}
BENCHMARK(BM_SupportScreenshot)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_AnalyticsEvent(benchmark::State& state) {
  using namespace Korvane::Quelt;
  engine::Log::setConsole(false);
  engine::Engine e;
  auto journal = std::make_shared<MemoryJournal>();
  Platform* platform = Platform::Create(e, {PlatformConfig{}, journal});
  platform->eventLogger()->Build({}, "BENCHKEY000000000000");
  FlurryManager::SetService(platform->eventLogger());
  for (auto _ : state) {
    FlurryManager::Link().LogGameStart(GameMode::Part, 5, AiTpye::Senior);
    if (journal->size() % 4096 == 0) {
      state.PauseTiming();
      journal->Clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_AnalyticsEvent);

}  // namespace
