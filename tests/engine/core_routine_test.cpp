// Routines: their waits, stopping and ownership.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
// Starts coroutines on an empty component and advances them by stepping the engine; counters in
// the test body show how far each one got. They are passed as pointers, so they must outlive the
// steps that resume the routine. Starting runs the body at once up to its first co_yield, so a
// counter raised before that reads 1 with no frame stepped.
struct Host : Component {};

Routine Counter(int* steps, Wait w) {
  for (;;) {
    ++*steps;
    co_yield w;
  }
}

Routine Finite(int* steps, int n) {
  for (int i = 0; i < n; ++i) {
    ++*steps;
    co_yield Wait::frame();
  }
}

Routine Outer(std::vector<int>* order, int* innerSteps) {
  order->push_back(1);
  // Outer stays here until Finite has run to its end; only then is 2 pushed.
  co_yield Wait::routine(Finite(innerSteps, 2));
  order->push_back(2);
}

Routine Throws(int* steps) {
  ++*steps;
  co_yield Wait::frame();
  throw std::runtime_error("boom");
}
}  // namespace

struct RoutineTest : ::testing::Test {
  Engine engine;
  // The initializer uses engine, so this member must stay declared after it.
  Host* host = engine.createObject("host")->addComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
  int steps = 0;
  host->startRoutine(Counter(&steps, Wait::frame()));
  EXPECT_EQ(steps, 1);
  engine.stepFrames(3);
  EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, ScaledSecondsStopAtTimeScaleZeroUnscaledDoNot) {
  int scaled = 0, unscaled = 0;
  host->startRoutine(Counter(&scaled, Wait::seconds(0.5f)));
  host->startRoutine(Counter(&unscaled, Wait::unscaledSeconds(0.5f)));
  engine.time().setTimeScale(0.f);
  engine.stepFrames(60);  // one second
  EXPECT_EQ(scaled, 1);
  // Unscaled runs at 0, 0.5 and 1 second make three; the scaled routine has only its run at the
  // start.
  EXPECT_EQ(unscaled, 3);
  engine.time().setTimeScale(1.f);
  engine.stepFrames(30);
  EXPECT_EQ(scaled, 2);
}

TEST_F(RoutineTest, UntilAndNested) {
  bool flag = false;
  int after = 0;
  auto r = [](bool* f, int* a) -> Routine {
    co_yield Wait::until([f] { return *f; });
    ++*a;
  };
  host->startRoutine(r(&flag, &after));
  engine.stepFrames(5);
  EXPECT_EQ(after, 0);
  flag = true;
  engine.step();
  EXPECT_EQ(after, 1);

  std::vector<int> order;
  int inner = 0;
  host->startRoutine(Outer(&order, &inner));
  EXPECT_EQ(order, std::vector<int>{1});
  EXPECT_EQ(inner, 1);
  // The first frame raises inner to 2; the second ends Finite and resumes Outer within that same
  // frame.
  engine.stepFrames(2);
  EXPECT_EQ(inner, 2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, StoppedByHandleDeactivationAndDestruction) {
  int a = 0, b = 0, c = 0;
  auto ha = host->startRoutine(Counter(&a, Wait::frame()));
  auto* other = engine.createObject("other")->addComponent<Host>();
  other->startRoutine(Counter(&b, Wait::frame()));
  auto* third = engine.createObject("third")->addComponent<Host>();
  third->startRoutine(Counter(&c, Wait::frame()));
  host->stopRoutine(ha);
  host->stopRoutine(ha);  // a second stop is harmless
  other->object()->setActive(false);
  engine.destroy(third->object());
  engine.stepFrames(3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 1);
  other->object()->setActive(true);  // reactivation does not revive it
  engine.step();
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(engine.routineRunning(ha));
}

TEST_F(RoutineTest, ThrowingRoutineEndsWithAnErrorLogged) {
  Log::Capture cap;
  int steps = 0;
  auto h = host->startRoutine(Throws(&steps));
  // The first frame resumes the routine into its throw; the second adds no further error.
  engine.stepFrames(2);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(engine.routineRunning(h));
  EXPECT_EQ(cap.count(LogLevel::Error, "boom"), 1);
}
