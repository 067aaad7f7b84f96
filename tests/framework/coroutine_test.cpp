// Pausable routines on the hidden driver.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/tool/CoroutineHandler.h"

using KorvaneFrame::Tool::Extend::CoroutineEx;
using KorvaneFrame::Tool::Extend::CoroutineHandler;

namespace {
// The count goes up before the yield, so n tells how many steps have run. With a count of 3 the
// routine needs a fourth step to leave the loop and end.
engine::Routine Steps(int* n, int count) {
  for (int i = 0; i < count; ++i) {
    ++*n;
    co_yield engine::Wait::frame();
  }
}
// The second increment lies behind the wait, so n stays 1 if the routine is stopped while waiting.
engine::Routine Waits(int* n) {
  ++*n;
  co_yield engine::Wait::seconds(1.f);
  ++*n;
}
}  // namespace

struct CoroutineTest : ::testing::Test {
  engine::Engine engine;
  std::vector<bool> reports;
  // OnComplete passes true for a stopped routine and false for one that ran to its end.
  std::function<void(bool)> listen = [this](bool stopped) { reports.push_back(stopped); };
};

TEST_F(CoroutineTest, FirstStepOneFrameAfterStartAndNaturalEndReportsFalse) {
  int n = 0;
  auto h = CoroutineEx::Start(Steps(&n, 3));
  h->OnComplete(listen);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(h->Running());
  engine.step();
  EXPECT_EQ(n, 1);
  // Two more frames bring n to 3, and the next one lets the routine run off its end, which is when
  // false is reported.
  engine.stepFrames(4);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_FALSE(h->Running());
  EXPECT_FALSE(h->HasCoroutine());
  EXPECT_EQ(engine.find("[CoroutineDriver]"), nullptr);  // hidden from name searches
}

TEST_F(CoroutineTest, StartedAndStoppedInOneFrameRunsNothingAndReportsTrue) {
  int n = 0;
  auto h = CoroutineEx::Start(Steps(&n, 3));
  h->OnComplete(listen);
  h->Stop();
  // The routine never ran, yet its listener is still told of the stop.
  engine.step();
  EXPECT_EQ(n, 0);
  EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(CoroutineTest, PauseHoldsAndResumeContinues) {
  int n = 0;
  auto h = CoroutineEx::Start(Steps(&n, 5));
  engine.stepFrames(2);
  EXPECT_EQ(n, 2);
  h->Pause();
  engine.stepFrames(10);
  EXPECT_EQ(n, 2);
  h->Resume();
  // Paused frames are not made up for: one frame after ten paused ones gives one step.
  engine.stepFrames(1);
  EXPECT_EQ(n, 3);
}

TEST_F(CoroutineTest, StopDuringAWaitTakesEffectAfterTheWait) {
  int n = 0;
  auto h = CoroutineEx::Start(Waits(&n));
  h->OnComplete(listen);
  engine.stepFrames(2);
  EXPECT_EQ(n, 1);
  h->Stop();
  // Enough frames to outlast the one-second wait. The stop is then noticed where the second
  // increment would have run.
  engine.stepFrames(90);
  EXPECT_EQ(n, 1);  // no further step
  EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(CoroutineTest, ForceStopTellsNobody) {
  int n = 0;
  auto h = CoroutineEx::Start(Steps(&n, 5));
  h->OnComplete(listen);
  engine.step();
  // Unlike Stop(), this ends the routine without calling the OnComplete listener.
  h->ForceStop();
  engine.stepFrames(3);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(h->Stopped());
}

TEST_F(CoroutineTest, StartWithoutRoutineLogs) {
  engine::Log::Capture cap;
  // Built directly instead of through CoroutineEx::Start, so it has no routine; Start() then only
  // logs.
  auto h = std::make_shared<CoroutineHandler>();
  h->Start();
  EXPECT_EQ(cap.count(engine::LogLevel::Info, "Coroutine 未指定，避免直接调用该方法。"), 1);
  EXPECT_FALSE(h->Running());
}

TEST_F(CoroutineTest, DriverSurvivesSceneLoads) {
  engine.scenes().registerScene("Game", [](engine::Engine&) {});
  int n = 0;
  auto h = CoroutineEx::Start(Steps(&n, 4));
  // The driver already exists when the scene changes. Reaching 4 shows that it was not destroyed
  // with the old scene.
  engine.step();
  engine.scenes().loadScene("Game");
  engine.stepFrames(5);
  EXPECT_EQ(n, 4);
}
