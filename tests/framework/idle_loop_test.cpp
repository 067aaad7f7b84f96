// The window's frame loop on an injected clock: while the picture does not
// change it sleeps until the nearest delayed call or routine timer, and wakes
// at once for input; anything due every frame keeps it at the frame rate, a
// condition that does not hold yet does not. A wake at which nothing happens
// does not build the frame. An endless loop moving alone shows at the ambient rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "framework/tool/DelayManager.h"

namespace {

using engine::FrameLoop;

// A window whose picture never changes (unless told so): present() takes a frame,
// presentAtOnce() none, waitForInput()
// moves the clock to the end of the wait or to the next input, whichever is first.
struct StillWindow : engine::Backend {
  double clock = 0.0;
  std::vector<double> backKeysAt;
  std::vector<float> waits;
  int builds = 0;  // renders of steps that were not quiet
  bool changed = false;  // whether every frame shows a new picture
  int shownAtOnce = 0;   // frames shown without the hold to the frame rate

  void pump(engine::Engine& e) override {
    while (!backKeysAt.empty() && clock >= backKeysAt.front()) {
      e.input().pushKey(engine::Key::Back);
      backKeysAt.erase(backKeysAt.begin());
    }
  }
  void render(engine::Engine& e) override { builds += e.quietStep() ? 0 : 1; }
  void present() override { clock += FrameLoop::kFrame; }
  void presentAtOnce() override { ++shownAtOnce; }
  bool frameChanged() const override { return changed; }
  void waitForInput(float seconds) override {
    waits.push_back(seconds);
    double until = clock + seconds;
    if (!backKeysAt.empty()) until = std::min(until, backKeysAt.front());
    clock = until;
  }
  bool saveScreenshot(const std::filesystem::path&) override { return false; }
  int width() const override { return 540; }
  int height() const override { return 960; }
  bool headless() const override { return false; }
};

struct BackKeyWatch : engine::Component {
  StillWindow* window = nullptr;
  std::vector<double> seen;
  void onUpdate() override {
    if (engine().input().backKeyDown()) seen.push_back(window->clock);
  }
};

struct IdleLoopTest : ::testing::Test {
  engine::Engine engine{engine::EngineConfig{}.withStep(0.f)};
  StillWindow window;
  FrameLoop loop{engine, window, [this] { return window.clock; }};
  IdleLoopTest() { engine.setBackend(&window); }
  ~IdleLoopTest() override { engine.setBackend(nullptr); }

  template <class P>
  void runUntil(P done, int maxPasses) {
    for (int i = 0; i < maxPasses && !done(); ++i) loop.runOnce();
  }
  bool neverSleptPastTheCap() const {
    return std::all_of(window.waits.begin(), window.waits.end(),
                       [](float w) { return w <= FrameLoop::kMaxSleep + 1e-6f; });
  }
};

TEST_F(IdleLoopTest, SleepsUntilADelayedCallIsDueAndFiresItOnTime) {
  double firedAt = -1.0;
  DelayManager::DelayCallBack(2.f, [&] { firedAt = window.clock; });
  runUntil([&] { return firedAt >= 0.0; }, 500);
  ASSERT_GE(firedAt, 2.0);
  // The call fires on the tick after its timer passes the delay: a frame or two late, never a sleep late.
  EXPECT_LE(firedAt, 2.0 + 3 * FrameLoop::kFrame);
  EXPECT_LT(loop.steps(), 20) << "two seconds at 60 frames a second would be 120 steps";
  EXPECT_GT(loop.sleeps(), 0);
  EXPECT_TRUE(neverSleptPastTheCap());
}

// A state machine polls flags every tick; one that a delayed call sets is seen on the next frame, not after a sleep.
struct FlagWatch : engine::Component {
  StillWindow* window = nullptr;
  const bool* flag = nullptr;
  double seenAt = -1.0;
  engine::Phase updatePhase() const override { return engine::Phase::StateMachine; }
  void onUpdate() override {
    if (*flag && seenAt < 0.0) seenAt = window->clock;
  }
};

TEST_F(IdleLoopTest, WhatADelayedCallSetsIsSeenOnTheNextFrame) {
  bool flag = false;
  double firedAt = -1.0;
  auto* watch = engine.createObject("Machine")->addComponent<FlagWatch>();
  watch->window = &window;
  watch->flag = &flag;
  DelayManager::DelayCallBack(1.f, [&] {
    flag = true;
    firedAt = window.clock;
  });
  runUntil([&] { return watch->seenAt >= 0.0; }, 500);
  ASSERT_GE(firedAt, 1.0);
  EXPECT_LE(watch->seenAt - firedAt, 1.5 * FrameLoop::kFrame);
}

TEST_F(IdleLoopTest, InputWakesItAtOnce) {
  auto* watch = engine.createObject("Watch")->addComponent<BackKeyWatch>();
  watch->window = &window;
  window.backKeysAt = {1.3, 4.05};
  runUntil([&] { return watch->seen.size() == 2; }, 500);
  ASSERT_EQ(watch->seen.size(), 2u);
  EXPECT_DOUBLE_EQ(watch->seen[0], 1.3);
  EXPECT_DOUBLE_EQ(watch->seen[1], 4.05);
  EXPECT_LT(loop.steps(), 40) << "nothing is due: it sleeps between the keys";
  EXPECT_TRUE(neverSleptPastTheCap());
}

engine::Routine EveryFrame(int* ticks) {
  for (;;) {
    ++*ticks;
    co_yield engine::Wait::frame();
  }
}

engine::Routine AfterSeconds(float seconds, double* at, StillWindow* window) {
  co_yield engine::Wait::seconds(seconds);
  *at = window->clock;
}

TEST_F(IdleLoopTest, RoutinesKeepItAwakeOrWakeItForTheirTimer) {
  double at = -1.0;
  engine.startRoutine(nullptr, AfterSeconds(0.9f, &at, &window));
  runUntil([&] { return at >= 0.0; }, 500);
  EXPECT_GE(at, 0.9 - 1e-6);
  EXPECT_LE(at, 0.9 + 2 * FrameLoop::kFrame);
  EXPECT_GT(loop.sleeps(), 0);

  int ticks = 0;
  engine.startRoutine(nullptr, EveryFrame(&ticks));
  window.waits.clear();
  const double from = window.clock;
  runUntil([&] { return window.clock - from >= 1.0; }, 500);
  EXPECT_GE(ticks, 59) << "a routine that waits a frame runs every frame";
  EXPECT_TRUE(std::all_of(window.waits.begin(), window.waits.end(),
                          [](float w) { return w == FrameLoop::kFrame; }));
}

engine::Routine UntilFlag(const bool* flag, double* at, StillWindow* window) {
  co_yield engine::Wait::until([&flag] { return *flag; });
  *at = window->clock;
}

// A routine waiting for a flag lets the loop sleep; the flag set by a delayed call (or by a
// tween's end, after the frame's routines and state machines) is seen on the next frame.
TEST_F(IdleLoopTest, AConditionLetsItSleepAndIsSeenOnTheFrameAfterItTurns) {
  bool byCall = false, byTween = false;
  double callAt = -1.0, seenAt = -1.0;
  engine.startRoutine(nullptr, UntilFlag(&byCall, &seenAt, &window));
  DelayManager::DelayCallBack(2.f, [&] {
    byCall = true;
    callAt = window.clock;
  });
  runUntil([&] { return seenAt >= 0.0; }, 500);
  ASSERT_GE(callAt, 2.0);
  EXPECT_LE(seenAt - callAt, 1.5 * FrameLoop::kFrame);
  EXPECT_LT(loop.steps(), 30) << "two seconds at 60 frames a second would be 120 steps";

  auto* watch = engine.createObject("Machine")->addComponent<FlagWatch>();
  watch->window = &window;
  watch->flag = &byTween;
  double endAt = -1.0;
  engine::Tweens::value(0.f, 1.f, 0.5f, [](float) {})->onComplete([&] {
    byTween = true;
    endAt = window.clock;
  });
  runUntil([&] { return watch->seenAt >= 0.0; }, 500);
  ASSERT_GE(endAt, 0.0);
  EXPECT_LE(watch->seenAt - endAt, 1.5 * FrameLoop::kFrame);
}

TEST_F(IdleLoopTest, AWakeAtWhichNothingHappensDoesNotBuildTheFrame) {
  runUntil([&] { return window.clock >= 10.0; }, 500);
  EXPECT_LT(loop.steps(), 60) << "it wakes a few times a second";
  EXPECT_LE(window.builds, 13) << "about once a second the frame is built all the same";
  const int before = window.builds;
  window.backKeysAt = {window.clock + 0.1};
  runUntil([&] { return window.backKeysAt.empty() && window.builds > before; }, 50);
  EXPECT_GT(window.builds, before) << "input is something happening";
}

TEST_F(IdleLoopTest, TheStepAfterASceneIsBuiltComesAtOnce) {
  window.changed = true;
  engine.scenes().registerScene("Next", [](engine::Engine& e) { e.createObject("Built"); });
  engine.scenes().loadSceneAsync("Next");
  size_t waitsBefore = 0;
  for (int i = 0; i < 10 && !engine.find("Built"); ++i) {
    waitsBefore = window.waits.size();
    loop.runOnce();
  }
  ASSERT_TRUE(engine.find("Built"));
  EXPECT_EQ(window.waits.size(), waitsBefore) << "no frame's wait before the scene's first frame";
  EXPECT_EQ(window.shownAtOnce, 1) << "nor the hold of the frame shown in the step that built it";
}

// A looping shine: a move, then an interval. Alone on the table it is a decoration:
// the move plays at the ambient rate, the interval is slept through, and each loop's
// move starts on time. A tween that ends (a card's flight) brings back every frame.
TEST_F(IdleLoopTest, AnEndlessLoopAlonePlaysAtTheAmbientRateAndSleepsThroughItsIntervals) {
  std::vector<double> moved;
  auto seq = engine::Sequence::create();
  seq->append(engine::Tweens::value(0.f, 1.f, 0.5f, [&](float) { moved.push_back(window.clock); }));
  seq->appendInterval(1.5f);
  seq->setLoops(-1);
  runUntil([&] { return window.clock >= 10.0; }, 2000);
  const double ambientMoves = 5 * 0.5 / engine::TweenManager::kAmbientStep;
  EXPECT_LT(loop.steps(), 150) << "five moves of half a second, and some wakes between them";
  EXPECT_GE(moved.size(), static_cast<size_t>(ambientMoves * 0.9)) << "the moves play at the ambient rate";
  EXPECT_LE(moved.size(), static_cast<size_t>(ambientMoves * 1.2)) << "not at the display's";
  for (int k = 1; k < 5; ++k) {
    const auto first = std::find_if(moved.begin(), moved.end(), [&](double t) { return t > 2.0 * k - 0.1; });
    ASSERT_NE(first, moved.end());
    EXPECT_LE(*first - 2.0 * k, engine::TweenManager::kAmbientStep + 1.5 * FrameLoop::kFrame) << "loop " << k;
  }

  int flightSteps = 0;
  engine::Tweens::value(0.f, 1.f, 1.f, [&](float) { ++flightSteps; });
  loop.runOnce();  // its first step
  const int first = flightSteps;
  const double from = window.clock;
  runUntil([&] { return window.clock >= from + 0.5; }, 2000);
  EXPECT_GE(flightSteps - first, 29) << "a tween that ends plays every frame";
}

}  // namespace
