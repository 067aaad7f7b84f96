// The guide's spotlight: a full-screen overlay whose material cuts a circle
// that shrinks every frame. What a frame of it costs the engine (the draw list
// with the shader's cut) and the headless backend (drawing it), against the
// same overlay without a hole.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpotlightShader.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace engine;

struct Spotlight {
  Engine engine;
  std::unique_ptr<SdlBackend> backend;
  std::shared_ptr<Material> material;

  static EngineConfig config() {
    EngineConfig c;
    c.width = 540;
    c.height = 960;
    return c;
  }
  explicit Spotlight(bool circle) : engine(config()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    backend = SdlBackend::createHeadless(540, 960, nullptr);
    engine.setBackend(backend.get());
    Object* canvas = engine.createObject("GuideCanvas");
    canvas->addComponent<CanvasScaler>();
    canvas->addComponent<Canvas>();
    Object* o = engine.createObject("GuideSystem", canvas);
    RectTransform::ensure(o)->stretchToParent();
    auto* overlay = o->addComponent<RawImage>();
    material = Material::create(SpotlightShader::kName);
    material->setFloat("_MaskType", circle ? 0.f : 1.f);
    overlay->setMaterial(material);
    engine.step();
  }
  ~Spotlight() { engine.setBackend(nullptr); }

  // The next radius of a shrinking circle (or the same empty rectangle).
  void Move(int frame) {
    if (material->getFloat("_MaskType") < 0.5f)
      material->setVector("_Origin", {-344.f, -392.f, 85.f + static_cast<float>(frame % 1000), 20.f});
    else
      material->setVector("_Origin", {0.f, 0.f, 0.f, 0.f});
  }
};

// The draw list of the frame, the shader's cut included; arg: 1 circle, 0 no hole.
void BM_SpotlightDrawList(benchmark::State& state) {
  Spotlight s(state.range(0) == 1);
  DrawList list;
  int frame = 0;
  for (auto _ : state) {
    s.Move(frame++);
    UiRenderer::build(list, 540, 960);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_SpotlightDrawList)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The whole frame, drawn by the headless backend.
void BM_SpotlightFrame(benchmark::State& state) {
  Spotlight s(state.range(0) == 1);
  int frame = 0;
  for (auto _ : state) {
    s.Move(frame++);
    s.backend->redrawNextFrame();
    s.engine.step();
  }
}
BENCHMARK(BM_SpotlightFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
