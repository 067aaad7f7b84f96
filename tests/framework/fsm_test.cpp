// The framework's state machine, driven by its per-frame helper.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/fsm/MonoHelper.h"
#include "framework/fsm/StateMachine.h"

using namespace KorvaneFrame::FSM;
using engine::LogLevel;

namespace {
// Two conditions a test can switch by hand. The shared counter shows how many were really called.
struct Flags {
  bool a = false, b = false;
  int calls = 0;
  bool A() {
    ++calls;
    return a;
  }
  bool B() {
    ++calls;
    return b;
  }
};

// Members are destroyed in reverse order, so the machine goes first, while the flags its
// conditions point to, the log capture and the engine still exist.
struct FsmTest : ::testing::Test {
  engine::Engine engine;
  engine::Log::Capture cap;
  std::vector<std::string> mirror;
  Flags f;
  StateMachine m{"GameStateMachine"};
  void SetUp() override {
    // The mirror is static and the lambda holds this fixture, so TearDown has to clear it.
    StateMachine::SetStateNameMirror([this](const std::string& n) { mirror.push_back(n); });
  }
  void TearDown() override { StateMachine::SetStateNameMirror(nullptr); }
};
}  // namespace

// With both flags up, "menu" could go to "bid" or "play"; the order of AddTransition decides.
// "bid" may always go on to "play", but that waits for the next tick.
TEST_F(FsmTest, FirstAddedTargetWinsAndOneTransitionPerTick) {
  m.AddState("menu");
  m.AddState("bid");
  m.AddState("play");
  m.FindState("menu")->AddTransition("bid", Condition::bind(&f, &Flags::A));
  m.FindState("menu")->AddTransition("play", Condition::bind(&f, &Flags::B));
  m.FindState("bid")->AddTransition("play", Condition::Always);
  std::vector<std::string> entered;
  for (auto n : {"menu", "bid", "play"})
    m.FindState(n)->OnStateEnter.add([&](State* s) {
      EXPECT_FALSE(s->IsRun());  // enter handlers run before the state counts as entered
      entered.push_back(s->StateName());
    });
  // The first state added is the default and is entered at once, without a step.
  m.EnterState();
  EXPECT_EQ(entered, std::vector<std::string>{"menu"});
  EXPECT_TRUE(mirror.empty());  // entering the default state does not write the mirror
  f.a = f.b = true;
  engine.step();  // the helper's first frame: it waits once
  EXPECT_EQ(m.CurrentState()->StateName(), "menu");
  engine.step();
  EXPECT_EQ(m.CurrentState()->StateName(), "bid");  // "bid" was added first
  engine.step();
  EXPECT_EQ(m.CurrentState()->StateName(), "play");
  EXPECT_EQ(mirror, (std::vector<std::string>{"bid", "play"}));
  EXPECT_EQ(entered, (std::vector<std::string>{"menu", "bid", "play"}));
}

TEST_F(FsmTest, TicksAlsoAtTimeScaleZero) {
  m.AddState("x");
  m.AddState("y");
  m.FindState("x")->AddTransition("y", Condition::Always);
  m.EnterState();
  engine.time().setTimeScale(0.f);
  // One frame for the helper's first wait and one for the tick that moves on; neither depends on
  // game time.
  engine.stepFrames(2);
  EXPECT_EQ(m.CurrentState()->StateName(), "y");
}

// Conditions may count on being called on every check, even when an earlier one has already
// failed.
TEST_F(FsmTest, EveryConditionIsCalledAndAllMustHold) {
  ConditionList both{Condition::bind(&f, &Flags::A), Condition::bind(&f, &Flags::B)};
  f.a = false;
  f.b = true;
  EXPECT_FALSE(State::MeetConditions(both));
  EXPECT_EQ(f.calls, 2);  // no short cut after the first false
  f.a = true;
  EXPECT_TRUE(State::MeetConditions(both));
}

// Two conditions are the same when both object and method match. A repeat is dropped with a
// warning, but the same method on another object is a second condition.
TEST_F(FsmTest, SamePredicateTwiceWarnsAndKeepsOne) {
  State s("s");
  s.AddTransition("t", Condition::bind(&f, &Flags::A));
  s.AddTransition("t", Condition::bind(&f, &Flags::A));
  EXPECT_EQ(cap.count(LogLevel::Warning, "委托中包含该方法..."), 1);
  ASSERT_EQ(s.Transitions().size(), 1u);
  EXPECT_EQ(s.Transitions()[0].second.size(), 1u);
  Flags other;
  s.AddTransition("t", Condition::bind(&other, &Flags::A));  // same method, other object
  EXPECT_EQ(s.Transitions()[0].second.size(), 2u);
}

// A state's transitions can be edited only while it is not entered, and a machine's states only
// before it starts. Refusals are logged, not thrown.
TEST_F(FsmTest, RefusalsAndFaultsAreLogged) {
  struct Case {
    std::function<void(State&)> act;
    const char* message;
  };
  std::vector<Case> entered = {
      {[&](State& s) { s.AddTransition("t", Condition::Always); }, "当前状态已启动，无法添加新的过渡"},
      {[&](State& s) { s.DeleteTransition("t"); }, "当前状态已启动，无法删除过渡"},
      {[&](State& s) { s.RemoveTransitionConditions("t", Condition::Always); }, "当前状态已启动，无法移除过渡"},
      {[&](State& s) { s.ReplaceTransition("t", {}); }, "当前状态已启动，无法替换过渡"},
  };
  for (auto& c : entered) {
    State s("s");
    s.EnterState();
    // Cleared so that only the refused edit is counted.
    cap.clear();
    c.act(s);
    EXPECT_EQ(cap.count(LogLevel::Error, c.message), 1) << c.message;
    // An entered state is listed in the helper by pointer. It has to leave that list before s is
    // destroyed at the end of this pass.
    s.ExitState();
  }
  // Never entered, so edits are allowed and the errors are about what is missing: first the
  // transition, then the condition within it.
  State idle("idle");
  idle.RemoveTransitionConditions("nowhere", Condition::Always);
  EXPECT_EQ(cap.count(LogLevel::Error, "过渡不存在..."), 1);
  idle.AddTransition("t", Condition::bind(&f, &Flags::A));
  idle.RemoveTransitionConditions("t", Condition::Always);
  EXPECT_EQ(cap.count(LogLevel::Error, "条件不存在于过渡中..."), 1);
  idle.RemoveTransitionConditions("t", Condition::bind(&f, &Flags::A));
  // Taking out the last condition leaves the transition in place with an empty list.
  EXPECT_TRUE(idle.Transitions()[0].second.empty());

  m.AddState("only");
  m.EnterState();
  m.AddState("late");
  m.RemoveState("only");
  EXPECT_EQ(cap.count(LogLevel::Error, "当前状态机已经启动，无法再添加状态！"), 1);
  EXPECT_EQ(cap.count(LogLevel::Error, "当前状态机已经启动，无法再移除状态！"), 1);
  // The refused state was not kept. AddState reports this only through the log, so a caller that
  // goes on to use FindState gets null.
  EXPECT_EQ(m.FindState("late"), nullptr);
}

TEST_F(FsmTest, UnknownTargetLogsEveryTickAndStays) {
  m.AddState("here");
  m.FindState("here")->AddTransition("nowhere", Condition::Always);
  m.EnterState();
  engine.stepFrames(4);  // three ticks after the helper's first wait
  EXPECT_EQ(cap.count(LogLevel::Error, "状态过渡绑定出现错误！请检测here与nowhere的过渡绑定是否出错..."), 3);
  EXPECT_EQ(m.CurrentState()->StateName(), "here");
  // The target is looked up before the present state is left, so a wrong name costs an error on
  // every tick but does not stop the state.
  EXPECT_TRUE(m.CurrentState()->IsRun());
}

// A second state with a known name is dropped without a log entry. Had it replaced the first, the
// default would have changed too.
TEST_F(FsmTest, DuplicateStateNameKeepsTheFirstAndDefault) {
  auto first = std::make_unique<State>("a");
  // Taken before the move, because the machine owns the state from then on.
  State* firstPtr = first.get();
  m.AddState(std::move(first));
  m.AddState("a");
  m.AddState("b");
  EXPECT_EQ(m.FindState("a"), firstPtr);
  EXPECT_EQ(m.DefaultState(), firstPtr);
  EXPECT_EQ(cap.entries().size(), 0u);
}

// Starting without states is allowed: there is no current state, and the ticks pass without a log
// entry.
TEST_F(FsmTest, EmptyMachineTicksHarmlessly) {
  m.EnterState();
  engine.stepFrames(3);
  EXPECT_EQ(m.CurrentState(), nullptr);
  EXPECT_EQ(cap.entries().size(), 0u);
}

// The first step is the helper's wait. The second goes from "a" to "b", whose enter handler raises
// the flag for "c", yet the machine stays in "b" until the third.
TEST_F(FsmTest, EnterHandlerRaisingFlagsTakesEffectNextTick) {
  m.AddState("a");
  m.AddState("b");
  m.AddState("c");
  m.FindState("a")->AddTransition("b", Condition::bind(&f, &Flags::A));
  m.FindState("b")->AddTransition("c", Condition::bind(&f, &Flags::B));
  m.FindState("b")->OnStateEnter.add([&](State*) { f.b = true; });
  m.EnterState();
  engine.step();
  f.a = true;
  engine.step();
  EXPECT_EQ(m.CurrentState()->StateName(), "b");
  engine.step();
  EXPECT_EQ(m.CurrentState()->StateName(), "c");
}

// The machine is itself a state and enters the list before its default state, which sets the order
// of updates.
TEST_F(FsmTest, HelperListsStatesInOrderOfEntry) {
  m.AddState("a");
  m.EnterState();
  // A reference to the live list, so the check after ExitState() sees both entries gone.
  auto& states = MonoHelper::instance()->States();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0], &m);  // the machine checks before its state updates
  EXPECT_EQ(states[1]->StateName(), "a");
  EXPECT_FLOAT_EQ(MonoHelper::instance()->InvokeInterval(), -1.f);
  EXPECT_EQ(MonoHelper::instance()->object()->name(), "MonoHelper");
  m.ExitState();
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(m.CurrentState(), nullptr);
}
