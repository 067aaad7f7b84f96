// The cost of a text effect rebuild: a 24-glyph label with a per-line gradient
// and the default circle outline (10 copies, 11 x the glyph stream), the mesh
// rebuilt as when the label's text or colour changes; and the mesh of a fill
// bar as it is rebuilt while a tween moves its fill amount.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "framework/widgets/CircleOutline.h"
#include "framework/widgets/SlicedFilledImage.h"
#include "framework/widgets/rvk/Gradient.h"

namespace {

using namespace engine;

Object* uiObject(Engine& engine, Vec2 size) {
  Object* canvas = engine.createObject("BenchCanvas");
  canvas->addComponent<Canvas>();
  Object* o = engine.createObject("Widget", canvas);
  o->addComponent<RectTransform>()->setSizeDelta(size);
  return o;
}

void BM_OutlinedGradientTextRebuild(benchmark::State& state) {
  Engine engine;
  Object* o = uiObject(engine, {900.f, 300.f});
  auto* text = o->addComponent<Text>();
  text->setFontSize(48);
  text->setText("Spades are broken\nRound 3");
  o->addComponent<RVK::Gradient>();
  o->addComponent<Korvane::Quelt::CircleOutline>();
  text->mesh();
  for (auto _ : state) {
    text->setVerticesDirty();
    benchmark::DoNotOptimize(text->mesh().currentVertCount());
  }
  state.counters["vertices"] = static_cast<double>(text->mesh().currentVertCount());
}
BENCHMARK(BM_OutlinedGradientTextRebuild);

void BM_SlicedFillRebuild(benchmark::State& state) {
  Engine engine;
  Object* o = uiObject(engine, {900.f, 64.f});
  auto* bar = o->addComponent<Korvane::Quelt::SlicedFilledImage>();
  bar->setSprite(Sprite::whole(std::make_shared<Texture>(64, 32, "bar"), 100.f, {16.f, 0.f, 16.f, 0.f}));
  bar->setType(Image::Type::Sliced);
  float f = 0.f;
  for (auto _ : state) {
    f = f >= 1.f ? 0.f : f + 0.01f;
    bar->setFillAmount(f);
    benchmark::DoNotOptimize(bar->mesh().currentVertCount());
  }
}
BENCHMARK(BM_SlicedFillRebuild);

}  // namespace
