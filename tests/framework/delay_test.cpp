// Delayed callbacks: exact timing, pooling, dependences and handles.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/tool/DelayManager.h"

struct DelayTest : ::testing::Test {
  // A quarter second is exact in binary, so the sums carry no rounding error and the expected
  // ticks are certain.
  engine::Engine engine{engine::EngineConfig{}.withStep(0.25f)};
};

// The sum must be greater than the delay, not equal. For 0.5 the third tick sees 0.5 and waits,
// the fourth sees 0.75 and fires; a delay of 0 still needs the second tick.
TEST_F(DelayTest, FiresOneFrameAfterTheSumPassesTheDelay) {
  struct Case {
    float delay;
    int tick;  // the tick, counted from scheduling, on which it fires
  };
  // 0.5 at 0.25 per frame: the test before the addition sees 0, .25, .5, .75.
  for (Case c : {Case{0.5f, 4}, Case{0.6f, 4}, Case{0.f, 2}, Case{0.2f, 2}, Case{1.f, 6}}) {
    int fired = 0, when = 0;
    DelayManager::DelayCallBack(c.delay, [&] { ++fired; });
    // Eight ticks leave room past the latest expected one, which is 6 for a delay of 1.
    for (int t = 1; t <= 8 && !fired; ++t) {
      engine.step();
      when = t;
    }
    EXPECT_EQ(fired, 1) << c.delay;
    EXPECT_EQ(when, c.tick) << c.delay;
  }
}

TEST_F(DelayTest, TimeScaleZeroHoldsCallsUntilTimeRunsAgain) {
  int fired = 0;
  DelayManager::DelayCallBack(0.1f, [&] { ++fired; });
  engine.time().setTimeScale(0.f);
  engine.stepFrames(20);
  EXPECT_EQ(fired, 0);
  engine.time().setTimeScale(1.f);
  // Twenty frames at scale 0 added nothing, so the first tick still sees 0 and the second sees
  // 0.25, more than 0.1.
  engine.stepFrames(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(DelayTest, StopAllCancelsEverything) {
  int fired = 0;
  // Delays from 0 to 0.4 would all be over within the ten frames below.
  for (int i = 0; i < 5; ++i) DelayManager::DelayCallBack(0.1f * i, [&] { ++fired; });
  DelayManager::StopAll();
  engine.stepFrames(10);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(DelayManager::Instance()->PendingCount(), 0u);
}

// RunList() also holds idle entries, while PendingCount() counts only calls still to come. An
// entry becomes idle only after its callback returns, so a call scheduled from inside a callback
// needs another one.
TEST_F(DelayTest, EntriesArePooledAndACallbackNeverGetsItsOwnEntry) {
  auto* m = DelayManager::Instance();
  DelayManager::Handle inner;
  DelayManager::DelayCallBack(0.f, [&] { inner = DelayManager::DelayCallBack(0.f, [] {}); });
  engine.stepFrames(2);
  EXPECT_EQ(m->RunList().size(), 2u);  // the first was still running while its callback scheduled
  engine.stepFrames(3);
  EXPECT_EQ(m->PendingCount(), 0u);
  DelayManager::DelayCallBack(1.f, [] {});
  DelayManager::DelayCallBack(1.f, [] {});
  EXPECT_EQ(m->RunList().size(), 2u);  // idle entries reused
  DelayManager::DelayCallBack(1.f, [] {});
  EXPECT_EQ(m->RunList().size(), 3u);
}

TEST_F(DelayTest, DestroyedDependenceDropsTheCallSilently) {
  engine::Log::Capture cap;
  auto* dep = engine.createObject("dep");
  int fired = 0;
  auto h = DelayManager::DelayCallBack(0.5f, [&] { ++fired; }, DelayManager::Dependence{dep});
  engine.destroy(dep);
  // Six ticks go past the fourth, on which the call would have fired.
  engine.stepFrames(6);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(h.IsRun());
  EXPECT_TRUE(cap.entries().empty());
}

TEST_F(DelayTest, EndlessLoopFiresEveryPeriodUntilStopped) {
  int fired = 0;
  // The third argument's type picks the overload: 0u is a loop count, with zero for no end, while
  // the pause test passes a bool.
  auto h = DelayManager::DelayCallBack(0.5f, [&] { ++fired; }, 0u, DelayManager::Dependence{});
  // The restarted timer already gains 0.25 on the firing tick, so later periods take three ticks
  // instead of four.
  engine.stepFrames(12);  // fires on ticks 4, 7 and 10: each firing restarts the timer
  EXPECT_EQ(fired, 3);
  EXPECT_TRUE(h.IsRun());
  h.Stop();
  engine.stepFrames(12);
  EXPECT_EQ(fired, 3);
}

TEST_F(DelayTest, StaleHandleCannotStopALaterCall) {
  int first = 0, second = 0;
  auto h = DelayManager::DelayCallBack(0.f, [&] { ++first; });
  engine.stepFrames(2);
  EXPECT_EQ(first, 1);
  auto later = DelayManager::DelayCallBack(0.5f, [&] { ++second; });  // reuses the entry
  // The old handle points to an entry that now serves another call. It must recognise that its own
  // call is over and leave the entry alone.
  h.Stop();
  EXPECT_FALSE(h.IsRun());
  EXPECT_TRUE(later.IsRun());
  engine.stepFrames(4);
  EXPECT_EQ(second, 1);
}

TEST_F(DelayTest, ThrowingCallbackStillFinishesItsEntry) {
  engine::Log::Capture cap;
  auto h = DelayManager::DelayCallBack(0.f, [] { throw std::runtime_error("bad callback"); });
  engine.stepFrames(2);
  EXPECT_EQ(cap.count(engine::LogLevel::Error, "bad callback"), 1);
  EXPECT_FALSE(h.IsRun());
  // The exception is caught and logged, and the entry is finished all the same; otherwise these
  // ticks would call it again.
  engine.stepFrames(4);
  EXPECT_EQ(cap.count(engine::LogLevel::Error, "bad callback"), 1);
}

TEST_F(DelayTest, PauseHoldsTheTimerUnlessIgnored) {
  int plain = 0, ignoring = 0;
  DelayManager::DelayCallBack(0.2f, [&] { ++plain; });
  DelayManager::DelayCallBack(0.2f, [&] { ++ignoring; }, true, DelayManager::Dependence{});
  // The pause also holds calls that were scheduled before it.
  DelayManager::PasueAll();
  engine.stepFrames(4);
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(ignoring, 1);
  DelayManager::UnPasueAll();
  // The held timer is still at 0, so it needs the same two ticks as a new call.
  engine.stepFrames(2);
  EXPECT_EQ(plain, 1);
}
