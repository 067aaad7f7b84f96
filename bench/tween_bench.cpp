// Per-frame cost of the tween scheduler with many tweens running: plain
// transform moves, anchored moves of rect transforms under a canvas, and short
// sequences. Each benchmark iteration is one engine frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
// No backend is attached, so a step here pays for updating the objects and tweens, not for
// rasterising a frame.
void BM_TweenFrame_LocalMove(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    Object* o = engine.createObject("o");
    // Endless loops keep all n tweens alive however many iterations the benchmark picks; a finite
    // 2 s tween could end midway and make later frames cheaper.
    Tweens::localMove(o, {100.f, 50.f, 0.f}, 2.f)->setLoops(-1, LoopType::Yoyo)->setEase(Ease::OutBack);
  }
  // One untimed step keeps the first frame's one-off work out of the measurement.
  engine.step();
  for (auto _ : state) engine.step();
  // Counts n tweens per frame, so the rates for 1000 and 10000 compare directly.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenFrame_LocalMove)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TweenFrame_AnchorPos(benchmark::State& state) {
  Engine engine;
  Object* canvas = engine.createObject("Canvas");
  canvas->addComponent<Canvas>();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    Object* o = engine.createObject("card", canvas);
    auto* r = RectTransform::ensure(o);
    // All the rects share one canvas parent, unlike the parentless objects of the plain move.
    UiTweens::anchorPos(r, {200.f, -300.f}, 2.f)->setLoops(-1, LoopType::Yoyo);
  }
  engine.step();
  for (auto _ : state) engine.step();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenFrame_AnchorPos)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TweenFrame_Sequences(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));  // tweens, four per sequence
  // 1000 gives 250 sequences; an argument not divisible by four would create fewer tweens than the
  // item count reports.
  for (int i = 0; i < n / 4; ++i) {
    Object* o = engine.createObject("o");
    auto s = Tweens::sequence();
    s->append(Tweens::scale(o, 1.3f, 0.15f))
        ->append(Tweens::scale(o, 1.f, 0.15f))
        ->join(Tweens::localMoveY(o, 40.f, 0.3f))
        ->append(Tweens::localRotate(o, {0.f, 0.f, 90.f}, 0.2f));
    s->setLoops(-1);
  }
  engine.step();
  for (auto _ : state) engine.step();
  // Counts all four tweens of a sequence, though appended ones take turns rather than run
  // together.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenFrame_Sequences)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace
