// Tween control: kill against complete, time modes, pause and resume of all,
// groups, targets, loops of single tweens and the value tween kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// googletest builds a new fixture for each test, so engine, log and v start afresh. The callbacks
// keep a pointer to the fixture and write into its members.
struct TweenTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> log;
  float v = 0.f;

  // With a linear ease a value equals the share of the duration that has passed, which lets the
  // tests work out expected values from frame counts at 60 a second.
  void SetUp() override { Tweens::setDefaultEase(Ease::Linear); }
  TweenCallback note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  TweenPtr valueTo(float to, float d) {
    auto t = Tweens::to([this] { return v; }, [this](const float& x) { v = x; }, to, d);
    t->onComplete(note("complete"))->onKill(note("kill"));
    return t;
  }
};
}  // namespace

TEST_F(TweenTest, KillRunsOnlyKillCallbacksAndCompleteRunsBoth) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> act;
    std::vector<std::string> expected;
    float value;
  };
  // The action comes after 15 of 60 frames. A plain kill therefore leaves the value at 0.25, while
  // completing carries it to 1 first. The natural end gets 60 more frames, 15 beyond what it
  // needs.
  const Case cases[] = {
      {"kill", [](Tween& t) { t.kill(); }, {"kill"}, 0.25f},
      {"kill with complete", [](Tween& t) { t.kill(true); }, {"complete", "kill"}, 1.f},
      {"complete", [](Tween& t) { t.complete(); }, {"complete", "kill"}, 1.f},
      {"natural end", [this](Tween&) { engine.stepFrames(60); }, {"complete", "kill"}, 1.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    v = 0.f;
    auto t = valueTo(1.f, 1.f);
    engine.stepFrames(15);
    c.act(*t);
    EXPECT_EQ(log, c.expected);
    EXPECT_NEAR(v, c.value, 1e-4);
    EXPECT_FALSE(t->isActive());
    t->kill();
    t->complete();
    engine.stepFrames(2);
    EXPECT_EQ(log, c.expected);  // a dead tween stays dead
  }
}

TEST_F(TweenTest, NestedKillCallbacksRunWhenTheirSequenceDies) {
  auto s = Tweens::sequence();
  // The sequence is killed after 0.1 s of 0.5, so the child has not finished and its complete
  // callback must stay silent. The child's kill is reported before the sequence's own.
  s->append(Tweens::empty(0.5f)->onKill(note("child kill"))->onComplete(note("child complete")));
  s->onKill(note("seq kill"));
  engine.stepFrames(6);
  Tweens::killAll();
  EXPECT_EQ(log, (std::vector<std::string>{"child kill", "seq kill"}));
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesStandStill) {
  float scaled = 0.f, unscaled = 0.f;
  Tweens::value(0.f, 1.f, 1.f, [&](float x) { scaled = x; });
  Tweens::value(0.f, 1.f, 1.f, [&](float x) { unscaled = x; })->setUpdate(true);
  engine.time().setTimeScale(0.f);
  engine.stepFrames(30);
  EXPECT_EQ(scaled, 0.f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4);
  // At double speed 15 frames count as 0.5 s for the scaled tween, which starts from 0. The
  // unscaled one gains just 0.25 s on its earlier 0.5.
  engine.time().setTimeScale(2.f);
  engine.stepFrames(15);
  EXPECT_NEAR(scaled, 0.5f, 1e-4);
  EXPECT_NEAR(unscaled, 0.75f, 1e-4);
}

TEST_F(TweenTest, PauseAllAndPlayAllReachTheGameGroupOnly) {
  float game = 0.f, view = 0.f;
  auto g = Tweens::value(0.f, 1.f, 1.f, [&](float x) { game = x; });
  auto w = Tweens::value(0.f, 1.f, 1.f, [&](float x) { view = x; })->setGroup(TweenGroup::View);
  engine.stepFrames(6);
  // The returned count is 1 because the View tween is passed over. It runs on to 0.2 in the next 6
  // frames while the other stands at 0.1.
  EXPECT_EQ(Tweens::pauseAll(), 1);
  engine.stepFrames(6);
  EXPECT_NEAR(game, 0.1f, 1e-4);
  EXPECT_NEAR(view, 0.2f, 1e-4);
  EXPECT_TRUE(g->isPaused());
  EXPECT_EQ(Tweens::playAll(), 1);
  engine.stepFrames(6);
  EXPECT_NEAR(game, 0.2f, 1e-4);
  EXPECT_EQ(Tweens::killAll(), 1);
  EXPECT_TRUE(w->isActive());
  // The View tween is still active here, so the count without arguments leaves its group out.
  EXPECT_EQ(Tweens::runningCount(), 0u);
}

TEST_F(TweenTest, DelaysLoopsAndYoyoOfASingleTween) {
  float x = 3.f;
  auto t = Tweens::to([&] { return x; }, [&](const float& y) { x = y; }, 4.f, 0.5f);
  int steps = 0;
  t->setDelay(0.5f)->setLoops(3, LoopType::Yoyo)->onStepComplete([&] { ++steps; });
  engine.stepFrames(29);
  EXPECT_EQ(x, 3.f);
  x = 0.f;  // the start is read when the delay ends, in frame 30
  // 45 frames are 0.75 s, less the delay of 0.5: half way through the first loop, from the 0 set
  // above to 4. Had the start been read at creation, the value would be 3.5.
  engine.stepFrames(16);
  EXPECT_NEAR(x, 2.f, 1e-3);
  engine.stepFrames(30);  // 0.25 s into the second, backward loop
  EXPECT_NEAR(x, 2.f, 1e-3);
  EXPECT_EQ(steps, 1);
  // The delay is served once and not before each loop: 0.5 + 3 * 0.5 = 2 s, and by now 135 frames
  // or 2.25 s have passed.
  engine.stepFrames(60);
  EXPECT_EQ(x, 4.f);  // three loops end forward
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(t->isActive());
}

TEST_F(TweenTest, ATweenMadeInAFrameStartsInTheNext) {
  engine.step();
  auto t = valueTo(1.f, 0.5f);
  // 0.5 s is 30 frames. The tween is still active after 29 and ends in the 30th, so the first step
  // after its creation counts in full.
  engine.stepFrames(29);
  EXPECT_TRUE(t->isActive());
  engine.step();
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenSilently) {
  Object* o = engine.createObject("card");
  auto t = Tweens::localMove(o, {100.f, 0.f, 0.f}, 1.f);
  t->onComplete(note("complete"))->onKill(note("kill"))->onUpdate(note("update"));
  auto seq = Tweens::sequence();
  Object* other = engine.createObject("other");
  seq->append(Tweens::scale(other, 2.f, 0.2f)->onComplete(note("nested complete")))
      ->append(Tweens::empty(0.2f)->onComplete(note("after")));
  seq->onComplete(note("seq complete"));
  engine.stepFrames(3);
  // Drops the update notes of the first 3 frames, so that the log shows just what runs after the
  // targets are gone.
  log.clear();
  engine.destroyImmediate(o);
  engine.destroyImmediate(other);
  engine.stepFrames(30);
  // Neither kill nor complete is reported for a tween whose target is gone. The sequence outlives
  // its dead child: it plays on to the next one and completes.
  EXPECT_EQ(log, (std::vector<std::string>{"after", "seq complete"}));
  EXPECT_FALSE(t->isActive());
  t->complete();
  t->kill();
  EXPECT_EQ(log.size(), 2u);

  Log::Capture cap;
  Log::setConsole(false);
  // A null target still yields a tween that can be chained on, so the next line needs no check.
  // The warning comes once, not in each of the 10 frames.
  auto none = Tweens::localMove(nullptr, {1.f, 1.f, 1.f}, 0.1f);
  none->onComplete(note("never"));
  engine.stepFrames(10);
  Log::setConsole(true);
  EXPECT_FALSE(none->isActive());
  EXPECT_EQ(cap.count(LogLevel::Warning, "missing target"), 1);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, CallbacksMayKillEverythingAndThrowLookupErrors) {
  Log::Capture cap;
  Log::setConsole(false);
  auto a = valueTo(1.f, 0.1f);
  // The exception must not leave the engine's step: it is logged as an error, the tween still
  // reports its kill, and the other tweens of the frame go on. The "complete" note set by valueTo
  // does not show in the expected log.
  a->onComplete([] { throw LookupError("no widget Foo#"); });
  auto b = Tweens::empty(1.f)->onKill(note("b kill"));
  auto c = Tweens::empty(0.1f)->onComplete([this] {
    // This kills b while the tweens are being updated. The tween made on the next line comes after
    // the kill and so survives it, to finish within the 7 frames stepped later.
    Tweens::killAll();
    Tweens::empty(0.1f)->onComplete(note("born in a callback"));
  });
  engine.stepFrames(6);
  EXPECT_EQ(cap.count(LogLevel::Error, "no widget Foo#"), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"kill", "b kill"}));
  EXPECT_FALSE(b->isActive());
  engine.stepFrames(7);
  EXPECT_EQ(log.back(), "born in a callback");
  Log::setConsole(true);
}

TEST_F(TweenTest, TransformTweensPunchShakeSnapRotateAndPath) {
  Object* o = engine.createObject("o");
  o->transform().localEulerAngles = {0.f, 0.f, 350.f};
  Tweens::localRotate(o, {0.f, 0.f, 10.f}, 0.5f);  // the short way: 350 -> 370
  // The last argument snaps to whole numbers, so the target of 7.6 is reached as 8.
  Tweens::localMoveY(o, 7.6f, 0.5f, true);
  Tweens::punchScale(o, {0.6f, 0.6f, 0.6f}, 0.5f, 4, 0.f);
  std::vector<float> ys;
  float minScale = 10.f, maxScale = 0.f;
  for (int i = 0; i < 30; ++i) {
    engine.step();
    ys.push_back(o->transform().localPosition.y);
    minScale = std::min(minScale, o->transform().localScale.x);
    maxScale = std::max(maxScale, o->transform().localScale.x);
    // The angle runs on past 360 to 370 and is not wrapped to 10.
    EXPECT_NEAR(o->transform().localEulerAngles.z, 350.f + 20.f * (i + 1) / 30.f, 1e-2);
  }
  for (float y : ys) EXPECT_EQ(y, std::round(y));
  EXPECT_EQ(ys.back(), 8.f);
  EXPECT_GE(minScale, 1.f);  // no elasticity: never below the start
  EXPECT_GT(maxScale, 1.3f);
  EXPECT_EQ(o->transform().localScale, (Vec3{1.f, 1.f, 1.f}));

  Object* p = engine.createObject("p");
  Tweens::localPath(p, {{10.f, 0.f, 0.f}, {10.f, 30.f, 0.f}}, 0.4f);
  engine.stepFrames(6);  // a quarter of the time: a quarter of the 40 units
  EXPECT_NEAR(p->transform().localPosition.x, 10.f, 1e-3);
  EXPECT_NEAR(p->transform().localPosition.y, 0.f, 1e-3);
  engine.stepFrames(18);
  EXPECT_EQ(p->transform().localPosition, (Vec3{10.f, 30.f, 0.f}));
  // Overshooting eases carry on along the end segment.
  const std::vector<Vec3> nodes{{0, 0, 0}, {10, 0, 0}, {10, 30, 0}};
  // Lengths from the start to each node. At 1.1 the way is 44 of 40 units, so the point lies 4
  // beyond the last node, at y = 34; at -0.1 it lies 4 before the first, at x = -4.
  const std::vector<float> cum{0.f, 10.f, 40.f};
  EXPECT_NEAR(PathTween::pointAt(nodes, cum, 1.1f).y, 34.f, 1e-3);
  EXPECT_NEAR(PathTween::pointAt(nodes, cum, -0.1f).x, -4.f, 1e-3);
  EXPECT_EQ(PunchTween::offsetAt({1, 1, 1}, 10, 1.f, 1.f), (Vec3{}));
}
