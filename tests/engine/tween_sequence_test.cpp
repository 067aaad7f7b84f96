// Sequences: placement on the timeline, timing, callback order, loops, and
// completing a whole sequence at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// The values are tweened through pointers into the fixture, and the notes go into one shared log,
// so the order of callbacks can be compared across tweens. Each test gets a new fixture.
struct SequenceTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> log;
  float a = 0.f, b = 0.f, c = 0.f;

  void SetUp() override { Tweens::setDefaultEase(Ease::Linear); }
  TweenCallback note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  // A float tween on one of the fixture's values that reports its start and end.
  TweenPtr track(float* v, float to, float d, const std::string& name) {
    auto t = Tweens::to([v] { return *v; }, [v](const float& x) { *v = x; }, to, d);
    // The log shows "A>" when the tween named A starts and "A." when it completes.
    t->onStart(note(name + ">"))->onComplete(note(name + "."));
    return t;
  }
  double now() { return engine.time().time(); }
};
}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsFinishOnTimeWithCallbacksInOrder) {
  double endedAt = -1;
  auto s = Tweens::sequence();
  // A fills 0 to 0.5, B joins at A's start and C lies at 0.1 to 0.3 without moving the end. The
  // interval and the callback follow at 0.75, and prepending shifts the whole by 0.1. So B ends at
  // 0.35, C at 0.4, A at 0.6 and the sequence at 0.85.
  s->append(track(&a, 1.f, 0.5f, "A"))
      ->join(track(&b, 1.f, 0.25f, "B"))
      ->insert(0.1f, track(&c, 1.f, 0.2f, "C"))
      ->appendInterval(0.25f)
      ->appendCallback(note("cb"))
      ->prependInterval(0.1f);
  s->onComplete([&] {
    log.push_back("done");
    endedAt = now();
  });
  EXPECT_FLOAT_EQ(s->duration(), 0.85f);

  engine.stepFrames(9);  // 0.15 s: A and B are 0.05 s in, C has not begun
  EXPECT_NEAR(a, 0.1f, 1e-4);
  EXPECT_NEAR(b, 0.2f, 1e-4);
  EXPECT_EQ(c, 0.f);
  // The limit of 120 frames makes a sequence that never ends fail the checks below instead of
  // hanging the test. 0.85 s are 51 frames.
  engine.stepUntil([&] { return endedAt >= 0; }, 120);
  EXPECT_NEAR(endedAt, 0.85, 1e-6);
  EXPECT_EQ(engine.time().frameCount(), 51);
  EXPECT_EQ(log, (std::vector<std::string>{"A>", "B>", "C>", "B.", "C.", "A.", "cb", "done"}));
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(c, 1.f);
}

TEST_F(SequenceTest, OneLongFrameKeepsTimelineOrderAndReadsStartsInTurn) {
  // Scale up then back down: the second step starts from where the first ended.
  float scale = 1.f;
  auto up = Tweens::to([&] { return scale; }, [&](const float& v) { scale = v; }, 1.3f, 0.15f);
  auto down = Tweens::to([&] { return scale; }, [&](const float& v) { scale = v; }, 1.f, 0.15f);
  std::vector<float> seenAtDown;
  down->onStart([&] { seenAtDown.push_back(scale); });
  auto s = Tweens::sequence();
  // up ends at 0.15, exactly where down begins. Within one step the end value of 1.3 must be
  // written before down reads its start, or down would run from a wrong value.
  s->append(track(&a, 1.f, 1.f, "long"))->insert(0.2f, track(&b, 1.f, 0.1f, "short"))->insert(0.f, up)->insert(0.15f, down);
  s->insertCallback(0.5f, note("half"));
  engine.step(2.f);
  EXPECT_EQ(log, (std::vector<std::string>{"long>", "short>", "short.", "half", "long."}));
  ASSERT_EQ(seenAtDown.size(), 1u);
  EXPECT_FLOAT_EQ(seenAtDown[0], 1.3f);
  EXPECT_EQ(scale, 1.f);
  EXPECT_FALSE(s->isActive());
}

TEST_F(SequenceTest, PrependPutsTweensAndCallbacksFirst) {
  auto s = Tweens::sequence();
  // Each prepend goes before what is already there, so the callback added last comes first, and
  // B's 0.3 s push A back.
  s->append(track(&a, 1.f, 0.2f, "A"))->prepend(track(&b, 1.f, 0.3f, "B"))->prependCallback(note("first"));
  engine.stepFrames(40);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "B>", "B.", "A>", "A."}));
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayCallbacks) {
  float x = 5.f;
  auto s = Tweens::sequence();
  s->append(Tweens::to([&] { return x; }, [&](const float& v) { x = v; }, 10.f, 0.5f))->appendCallback(note("end"));
  s->setLoops(3, LoopType::Restart);
  s->onStepComplete(note("step"))->onComplete(note("done"));
  // The second loop starts from 5 again: 5 + 5 * 0.5 = 7.5. If it read its start anew it would
  // find 10 and stand still.
  engine.stepFrames(45);  // 0.75 s: half way through the second loop, from the start value again
  EXPECT_NEAR(x, 7.5f, 1e-3);
  engine.stepFrames(60);
  EXPECT_EQ(x, 10.f);
  // The last loop reports its step too, before the sequence reports that it is done.
  EXPECT_EQ(log, (std::vector<std::string>{"end", "step", "end", "step", "end", "step", "done"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayBackWithoutCallbacks) {
  auto s = Tweens::sequence();
  s->append(track(&a, 1.f, 0.5f, "A"));
  s->setLoops(2, LoopType::Yoyo);
  engine.stepFrames(45);  // 0.75 s: half way back
  EXPECT_NEAR(a, 0.5f, 1e-3);
  engine.stepFrames(20);
  // An even number of yoyo loops ends where it began. The way back adds no notes, so A's start and
  // end appear once.
  EXPECT_EQ(a, 0.f);
  EXPECT_EQ(log, (std::vector<std::string>{"A>", "A."}));
  EXPECT_FALSE(s->isActive());
}

TEST_F(SequenceTest, EndlessLoopsRunUntilKilled) {
  int steps = 0;
  auto s = Tweens::sequence();
  s->append(track(&a, 1.f, 0.1f, "A"))->appendInterval(0.1f)->setLoops(-1);
  s->onStepComplete([&] { ++steps; });
  // Ten loops take 120 frames; the one extra keeps a rounding error from leaving the tenth
  // unfinished.
  engine.stepFrames(121);  // ten loops of 0.2 s
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(s->isActive());
  s->kill();
  EXPECT_FALSE(s->isActive());
}

TEST_F(SequenceTest, CompleteNowRunsEveryRemainingCallbackInOrder) {
  float scale = 1.f;
  auto s = Tweens::sequence();
  s->appendInterval(1.f)
      ->append(track(&a, 1.f, 0.15f, "grow"))
      ->join(Tweens::to([&] { return scale; }, [&](const float& v) { scale = v; }, 1.3f, 0.15f))
      ->appendCallback(note("cb"))
      ->append(track(&b, 2.f, 0.15f, "shrink"));
  s->onComplete(note("done"))->onKill(note("killed"));
  engine.stepFrames(3);
  // After 3 frames the sequence is still in its first interval and no child has begun. Completing
  // must therefore start and finish each of them in timeline order, and the sequence's own
  // callbacks come last.
  s->complete();
  EXPECT_EQ(log, (std::vector<std::string>{"grow>", "grow.", "cb", "shrink>", "shrink.", "done", "killed"}));
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 2.f);
  EXPECT_EQ(scale, 1.3f);
  EXPECT_FALSE(s->isActive());
}

TEST_F(SequenceTest, SequenceEaseBendsTheTimelineAndNestedSequencesPlay) {
  auto inner = Tweens::sequence();
  inner->append(track(&a, 1.f, 0.5f, "in"));
  auto outer = Tweens::sequence();
  outer->append(inner)->append(track(&b, 1.f, 0.5f, "B"));
  // The ease acts on the sequence's time and not on the children, which stay linear: at 0.5 s the
  // timeline stands at 0.5² = 0.25, half of the inner tween. B starts at 0.5 on the timeline,
  // reached after about 0.71 s.
  outer->setEase(Ease::InQuad);
  engine.stepFrames(30);  // 0.5 s of 1: the timeline is at 0.25 s
  EXPECT_NEAR(a, 0.5f, 1e-3);
  EXPECT_EQ(b, 0.f);
  engine.stepFrames(31);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 1.f);
  EXPECT_EQ(log, (std::vector<std::string>{"in>", "in.", "B>", "B."}));
}

TEST_F(SequenceTest, RunningSequencesRefuseAdditions) {
  Log::Capture cap;
  Log::setConsole(false);
  auto s = Tweens::sequence();
  s->append(Tweens::empty(0.5f));
  // The first step sets the sequence running. The append after it is refused with a warning and
  // leaves both the duration and the number of children as they were.
  engine.step();
  s->append(Tweens::empty(0.5f));
  Log::setConsole(true);
  EXPECT_EQ(cap.count(LogLevel::Warning, "already running"), 1);
  EXPECT_FLOAT_EQ(s->duration(), 0.5f);
  EXPECT_EQ(s->childCount(), 1u);
}
