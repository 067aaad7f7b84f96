// The cost of a UI frame headless: 200 images (simple and sliced, some filled)
// and 100 texts on a scaled canvas, built and drawn by the offscreen backend.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace engine;

std::shared_ptr<Sprite> panelSprite() {
  static std::shared_ptr<Sprite> s = [] {
    auto tex = std::make_shared<Texture>(48, 48, "bench panel");
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        const bool rim = x < 4 || y < 4 || x > 43 || y > 43;
        const uint8_t v = rim ? 60 : 230;
        tex->setPixel(x, y, v, v, v, 255);
      }
    return Sprite::create(tex, {0, 0, 48, 48}, {0.5f, 0.5f}, 100.f, {16, 16, 16, 16});
  }();
  return s;
}

// A screen of 20 rows: 10 images and 5 texts each.
Object* buildScreen(Engine& engine) {
  Object* canvas = engine.createObject("BenchCanvas");
  canvas->addComponent<CanvasScaler>();
  canvas->addComponent<Canvas>();
  for (int i = 0; i < 200; ++i) {
    Object* o = engine.createObject("Image" + std::to_string(i), canvas);
    auto* rt = o->addComponent<RectTransform>();
    rt->setSizeDelta({96.f, 80.f});
    rt->setAnchoredPosition({-486.f + static_cast<float>(i % 10) * 108.f, -912.f + static_cast<float>(i / 10) * 96.f});
    auto* img = o->addComponent<Image>();
    img->setSprite(panelSprite());
    img->setType(i % 3 == 0 ? Image::Type::Sliced : i % 3 == 1 ? Image::Type::Simple : Image::Type::Filled);
    img->setFillAmount(0.3f + 0.003f * static_cast<float>(i));
    img->setColor(Color::rgba8(static_cast<uint8_t>(40 + i), 120, static_cast<uint8_t>(200 - i / 2)));
  }
  for (int i = 0; i < 100; ++i) {
    Object* o = engine.createObject("Text" + std::to_string(i), canvas);
    auto* rt = o->addComponent<RectTransform>();
    rt->setSizeDelta({200.f, 60.f});
    rt->setAnchoredPosition({-432.f + static_cast<float>(i % 5) * 216.f, -900.f + static_cast<float>(i / 5) * 96.f});
    auto* t = o->addComponent<Text>();
    t->setFontSize(28);
    t->setAlignment(TextAnchor::MiddleCenter);
    t->setText("Puan " + std::to_string(i * 7) + " <color=#FFD54F>♠♥</color>");
  }
  return canvas;
}

struct Headless {
  Engine engine;
  std::unique_ptr<SdlBackend> backend;
  static EngineConfig config(int w, int h) {
    EngineConfig c;
    c.width = w;
    c.height = h;
    return c;
  }
  explicit Headless(int w, int h) : engine(config(w, h)) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    backend = SdlBackend::createHeadless(w, h, nullptr);
    engine.setBackend(backend.get());
  }
  ~Headless() { engine.setBackend(nullptr); }
};

// Building the 300 elements, their meshes and the first frame, then removing them.
void BM_UiBuildAndDrawFrame(benchmark::State& state) {
  Headless h(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    Object* screen = buildScreen(h.engine);
    h.engine.step();
    h.engine.destroyImmediate(screen);
  }
  state.counters["drawCalls"] = h.backend->drawCalls();
}
BENCHMARK(BM_UiBuildAndDrawFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// A frame of the same screen once built: layout, cached meshes, geometry, drawing.
void BM_UiDrawFrame(benchmark::State& state) {
  Headless h(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  buildScreen(h.engine);
  h.engine.step();
  // Every frame drawn, as when something on the screen moves (an unchanged frame is not drawn at all).
  for (auto _ : state) {
    h.backend->redrawNextFrame();
    h.engine.step();
  }
  state.counters["drawCalls"] = h.backend->drawCalls();
  state.counters["vertices"] = static_cast<double>(h.backend->drawList().vertices.size());
}
BENCHMARK(BM_UiDrawFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Only the engine's side of that frame: the draw list, without SDL's rasteriser.
void BM_UiBuildDrawList(benchmark::State& state) {
  Headless h(540, 960);
  buildScreen(h.engine);
  h.engine.step();
  DrawList list;
  for (auto _ : state) {
    UiRenderer::build(list, 540, 960);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_UiBuildDrawList)->Unit(benchmark::kMillisecond);

// The same with every text changing each frame (counters, timers).
void BM_UiDrawFrameTextsChanging(benchmark::State& state) {
  Headless h(540, 960);
  Object* screen = buildScreen(h.engine);
  auto texts = screen->getComponentsInChildren<Text>();
  h.engine.step();
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->setText("Puan " + std::to_string(n + static_cast<int>(i)));
    h.engine.step();
  }
}
BENCHMARK(BM_UiDrawFrameTextsChanging)->Unit(benchmark::kMillisecond);

}  // namespace
