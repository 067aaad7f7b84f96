// Life cycle and frame order of objects and components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"

using namespace engine;

namespace {
// Steps an Engine by hand and compares what small probe components write down with exact expected
// lists, so both the order and the number of hook calls are checked. Probes append to the vector
// named by a global pointer; the fixture points it at its own log before a test body and sets it
// back to null afterwards. Tests that look at one stretch of a run clear the log first to drop the
// set-up calls. The others ask the engine directly about lookups, scenes, time and posted work.
std::vector<std::string>* gTrace = nullptr;
void trace(const std::string& s) {
  // A hook that runs while the fixture's engine is being destroyed comes after TearDown and finds
  // null here, so its entry is dropped.
  if (gTrace) gTrace->push_back(s);
}

// The id goes in front of the hook's name, so one log can hold the interleaved calls of several
// probes and still tell them apart.
struct Probe : Component {
  std::string id;
  explicit Probe(std::string i) : id(std::move(i)) {}
  void onCreate() override { trace(id + ".create"); }
  void onEnable() override { trace(id + ".enable"); }
  void onDisable() override { trace(id + ".disable"); }
  void onFirstFrame() override { trace(id + ".first"); }
  void onUpdate() override { trace(id + ".update"); }
  void onFocus(bool f) override { trace(id + (f ? ".focus" : ".blur")); }
  void onDestroy() override { trace(id + ".destroy"); }
};

// One component per phase, to read the order of a frame.
struct PhaseProbe : Component {
  Phase p;
  std::string id;
  PhaseProbe(Phase ph, std::string i) : p(ph), id(std::move(i)) {}
  // Returns the phase given at construction, which lets one class stand in whichever phase a test
  // needs.
  Phase updatePhase() const override { return p; }
  void onUpdate() override { trace(id); }
};

struct Fixture : ::testing::Test {
  // Declared before the engine and therefore destroyed after it: the vector outlives the
  // components that write to it.
  std::vector<std::string> log;
  Engine engine;
  void SetUp() override { gTrace = &log; }
  void TearDown() override { gTrace = nullptr; }
};
}  // namespace

TEST_F(Fixture, HooksRunAtTheirPoints) {
  auto* o = engine.createObject("a");
  o->addComponent<Probe>("a");
  EXPECT_EQ(log, (std::vector<std::string>{"a.create", "a.enable"}));  // synchronous on add
  log.clear();
  engine.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.first", "a.update"}));
  log.clear();
  engine.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.update"}));
  log.clear();
  o->setActive(false);
  // A frame spent inactive leaves no trace: the list below has no a.update between the disable and
  // the enable.
  engine.step();
  // Reactivation is synchronous as well. It repeats neither create nor first, which belong to the
  // first activation.
  o->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "a.enable"}));
  log.clear();
  engine.destroy(o);
  EXPECT_TRUE(o->isDestroyed());  // reported at once
  EXPECT_EQ(log, std::vector<std::string>{});  // torn down later in the frame
  // The frame that tears the object down gives it no further update, only disable and then
  // destroy.
  engine.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "a.destroy"}));
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(Fixture, InactiveObjectDefersCreationUntilActivated) {
  auto* parent = engine.createObject("p");
  parent->setActive(false);
  auto* child = engine.createObject("c", parent);
  // The child is active itself; the inactive parent alone holds back its create and enable.
  child->addComponent<Probe>("c");
  engine.stepFrames(2);
  EXPECT_TRUE(log.empty());
  // Activating the parent reaches down to the child at once, with no step in between.
  parent->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.create", "c.enable"}));
  engine.destroy(parent);
  engine.step();
  // Destroying a never-created component runs no onDestroy; this one was created.
  EXPECT_EQ(log.back(), "c.destroy");
}

TEST_F(Fixture, NeverCreatedComponentGetsNoDestroy) {
  auto* o = engine.createObject("x");
  o->setActive(false);
  o->addComponent<Probe>("x");
  // With no create there is no disable either: the log stays empty through the whole teardown.
  engine.destroy(o);
  engine.step();
  EXPECT_TRUE(log.empty());
}

TEST_F(Fixture, FrameRunsPhasesInFixedOrder) {
  auto* o = engine.createObject("o");
  // Added in reverse so that creation order cannot explain the result.
  o->addComponent<PhaseProbe>(Phase::BackKey, "backkey");
  o->addComponent<PhaseProbe>(Phase::Tweens, "tweens");
  o->addComponent<PhaseProbe>(Phase::Routines, "routines");
  o->addComponent<PhaseProbe>(Phase::Delayed, "delayed");
  o->addComponent<PhaseProbe>(Phase::Update, "update");
  o->addComponent<PhaseProbe>(Phase::StateMachine, "statemachine");
  o->addComponent<PhaseProbe>(Phase::Input, "input");
  engine.step();  // first frame: Input ran before the components started
  // Drops the entries of that incomplete first frame, so the comparison covers exactly one full
  // frame.
  log.clear();
  engine.step();
  EXPECT_EQ(log, (std::vector<std::string>{"input", "statemachine", "update", "delayed", "routines", "tweens",
                                           "backkey"}));
}

TEST_F(Fixture, FocusReachesActiveComponents) {
  auto* a = engine.createObject("a");
  a->addComponent<Probe>("a");
  auto* b = engine.createObject("b");
  b->addComponent<Probe>("b");
  // b was created and enabled before this, so its silence below comes from being inactive and not
  // from never having started.
  b->setActive(false);
  engine.step();
  log.clear();
  engine.setFocus(false);
  engine.step();
  engine.setFocus(true);
  engine.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.blur", "a.update", "a.focus", "a.update"}));
}

namespace {
struct Thrower : Component {
  int updates = 0;
  void onUpdate() override {
    // Counted before the throw, so the number shows how often the engine called in, even though no
    // call returns normally.
    ++updates;
    throw LookupError("widget \"Nope#\" not found");
  }
};
}  // namespace

TEST_F(Fixture, LookupFailureIsLoggedAndTheFrameGoesOn) {
  Log::Capture cap;
  auto* o = engine.createObject("t");
  auto* t = o->addComponent<Thrower>();
  // Sits on the same object after the throwing component, to show that the exception ends that one
  // update and not the rest of the frame.
  o->addComponent<Probe>("after");
  engine.stepFrames(2);
  // Two frames give two calls and two logged errors: a component that throws is neither disabled
  // nor silenced after its first failure.
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(cap.count(LogLevel::Error, "Nope#"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "after.update"), 2);
}

TEST_F(Fixture, WeakRefsAndFinds) {
  auto* a = engine.createObject("A");
  a->setTag("GameCanvas");
  auto* p = a->addComponent<Probe>("a");
  auto* hidden = engine.createObject("B");
  hidden->setTag("GameCanvas");
  hidden->setActive(false);
  auto wo = a->weak();
  auto wc = p->weak();
  EXPECT_EQ(engine.findWithTag("GameCanvas"), a);
  EXPECT_EQ(engine.findAllWithTag("GameCanvas").size(), 1u);  // active only
  EXPECT_EQ(engine.findObjectOfType<Probe>(), p);
  engine.destroy(a);
  // Weak references read null as soon as destroy is called, before the step that does the
  // teardown. Lookup by type skips the object from the same moment.
  EXPECT_EQ(wo.get(), nullptr);
  EXPECT_EQ(wc.get(), nullptr);
  EXPECT_EQ(engine.findObjectOfType<Probe>(), nullptr);
  engine.step();
  EXPECT_TRUE(wo.wasDestroyed());
}

TEST_F(Fixture, HierarchyOrderAndPaths) {
  auto* root = engine.createObject("root");
  auto* a = engine.createObject("a", root);
  auto* b = engine.createObject("b", root);
  auto* c = engine.createObject("c", b);
  // find takes a path relative to the object, while findDeep reaches the grandchild by its bare
  // name.
  EXPECT_EQ(root->find("b/c"), c);
  EXPECT_EQ(root->findDeep("c"), c);
  // Turns the order a, b into b, a, so b becomes child 0 and a gets index 1.
  a->setAsLastSibling();
  EXPECT_EQ(root->child(0), b);
  EXPECT_EQ(a->siblingIndex(), 1);
  c->setParent(a);
  EXPECT_EQ(root->find("a/c"), c);
  root->setActive(false);
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_TRUE(c->activeSelf());
  c->setParent(nullptr);  // out from under the inactive root
  EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(Fixture, KeptObjectsSurviveSceneLoads) {
  int built = 0;
  engine.scenes().registerScene("One", [&](Engine& e) {
    ++built;
    e.createObject("scene object");
  });
  engine.scenes().registerScene("Two", [&](Engine& e) { e.createObject("second"); });
  engine.scenes().loadScene("One");
  auto* kept = engine.createObject("kept");
  engine.dontDestroyOnLoad(kept);
  // Not marked itself: it survives the load because it hangs under the kept object.
  auto* child = engine.createObject("kept child", kept);
  auto* plain = engine.find("scene object");
  ASSERT_NE(plain, nullptr);
  // The raw pointer must not be used once the scene is replaced; the weak one can still be asked.
  auto weakPlain = plain->weak();
  auto op = engine.scenes().loadSceneAsync("Two");
  // While this is false the load waits at 0.9 and the old scene's objects stay alive, however many
  // frames pass.
  op->allowSceneActivation = false;
  engine.stepFrames(3);
  EXPECT_FALSE(op->isDone);  // held back
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_NE(engine.find("scene object"), nullptr);
  op->allowSceneActivation = true;
  engine.step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.scenes().activeScene(), "Two");
  EXPECT_EQ(weakPlain.get(), nullptr);
  EXPECT_EQ(engine.find("kept"), kept);
  EXPECT_EQ(engine.find("kept child"), child);
  EXPECT_NE(engine.find("second"), nullptr);
}

TEST_F(Fixture, PostedWorkRunsOnTheNextFrame) {
  int ran = 0;
  engine.posts().post([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  engine.step();
  EXPECT_EQ(ran, 1);
}

TEST_F(Fixture, TimeScaleStopsScaledTimeOnly) {
  engine.time().setTimeScale(0.f);
  // Six frames of 1/60 s make 0.1 s of unscaled time, while scaled delta time stays 0.
  engine.stepFrames(6);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.f);
  EXPECT_NEAR(engine.time().unscaledTime(), 0.1, 1e-6);
  EXPECT_EQ(engine.time().frameCount(), 6);
  engine.time().setTimeScale(2.f);
  // An explicit step of 0.25 s at scale 2 gives a scaled delta of 0.5 s.
  engine.step(0.25f);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.5f);
}

// Paused, the game's frame stands still but for the objects marked to run on
// (and what is under them): no update, first frame, routine or scaled second,
// while posted work and focus changes still arrive. Resumed, all goes on.
TEST_F(Fixture, PausedOnlyTheObjectsThatRunWhilePausedUpdate) {
  auto* game = engine.createObject("game");
  game->addComponent<Probe>("game");
  auto* ad = engine.createObject("ad");
  ad->setRunsWhilePaused(true);
  engine.createObject("button", ad)->addComponent<Probe>("button");
  int steps = 0;
  // The counter is passed as an argument and not captured: the closure is a temporary that is gone
  // after this statement, while the coroutine keeps its parameters in its own frame.
  game->addComponent<Probe>("routine")->startRoutine([](int& n) -> Routine {
    for (;;) {
      ++n;
      co_yield Wait::frame();
    }
  }(steps));
  engine.step();
  log.clear();
  const int stepsBefore = steps;

  engine.setPaused(true);
  // Focus is delivered in the next step, not here: late is created afterwards, yet its create and
  // enable stand in the log before the first blur, and it gets a blur too.
  engine.setFocus(false);
  engine.createObject("late")->addComponent<Probe>("late");
  int posted = 0;
  engine.posts().post([&] { ++posted; });
  const double scaled = engine.time().time();
  // Three frames give three button updates but a single run of the posted work.
  engine.stepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"late.create", "late.enable", "game.blur", "button.blur", "routine.blur",
                                           "late.blur", "button.update", "button.update", "button.update"}));
  EXPECT_EQ(steps, stepsBefore);
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(engine.time().time(), scaled);
  EXPECT_NEAR(engine.time().unscaledDeltaTime(), 1.f / 60.f, 1e-6) << "the real clock runs on";

  log.clear();
  engine.setPaused(false);
  engine.step();
  // The first-frame call held back by the pause arrives now, ahead of the updates of the older
  // components.
  EXPECT_EQ(log, (std::vector<std::string>{"late.first", "game.update", "button.update", "routine.update", "late.update"}));
  EXPECT_EQ(steps, stepsBefore + 1);
  EXPECT_GT(engine.time().time(), scaled);
}

TEST(EngineUrl, RefusesNonWebAddresses) {
  Engine e;
  Log::Capture cap;
  EXPECT_FALSE(e.openURL("file:///etc/passwd"));
  // The scheme is the accepted one here, so it is the rest, a line break followed by an
  // option-like word, that gets the text refused.
  EXPECT_FALSE(e.openURL("https://example.org/\n--option"));
  EXPECT_TRUE(e.openURL("https://example.org/app"));  // no backend: logged only
}
