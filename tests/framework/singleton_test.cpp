// Single-instance services.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/tool/Singleton.h"
#include "framework/tool/SingletonMono.h"

using engine::LogLevel;

namespace Korvane::Quelt {
// The two counters record which hooks ran on this very object, so a test can tell an accepted
// instance (inits is 1) from a refused duplicate (inits stays 0).
class FinishGameManger : public qxUtil::SingletonMono<FinishGameManger> {
 public:
  int inits = 0;
  int destroyed = 0;

 protected:
  void Init() override { ++inits; }
  void DestroyFunc() override { ++destroyed; }
};

class Plain : public KorvaneFrame::Tool::Singleton<Plain> {
  // The constructor is private, so the base template needs this friendship to build the one
  // object.
  friend class KorvaneFrame::Tool::Singleton<Plain>;
  Plain() = default;

 public:
  int value = 0;
};
}  // namespace Korvane::Quelt

using Korvane::Quelt::FinishGameManger;
using Korvane::Quelt::Plain;

TEST(Singleton, MadeOnceOnFirstUse) {
  engine::Engine e;
  Plain* p = Plain::GetInstance();
  p->value = 7;
  EXPECT_EQ(Plain::GetInstance(), p);
  EXPECT_EQ(Plain::GetInstance()->value, 7);
}

TEST(SingletonMono, CreatesANamedKeptObjectOnFirstAccess) {
  engine::Engine e;
  // The target scene is empty, so after the switch the instance can only still be there because
  // its object was kept across the load.
  e.scenes().registerScene("Other", [](engine::Engine&) {});
  auto* fm = FinishGameManger::Instance();
  ASSERT_NE(fm, nullptr);
  // The generated name is a fixed prefix plus the qualified class name, with dots in place of the
  // double colons.
  EXPECT_EQ(fm->object()->name(), "(singleton) Korvane.Quelt.FinishGameManger");
  EXPECT_EQ(fm->inits, 1);
  EXPECT_EQ(FinishGameManger::Instance(), fm);
  e.scenes().loadScene("Other");
  EXPECT_EQ(FinishGameManger::Instance(), fm);
}

TEST(SingletonMono, FindsTheOnePlacedInTheScene) {
  engine::Engine e;
  auto* placed = e.createObject("placed")->addComponent<FinishGameManger>();
  EXPECT_EQ(FinishGameManger::Instance(), placed);
  // The lookup took the placed component, so no object under the generated name was made beside
  // it.
  EXPECT_EQ(e.find("(singleton) Korvane.Quelt.FinishGameManger"), nullptr);
}

TEST(SingletonMono, RejectedDuplicateDoesNotEndTheInstance) {
  engine::Engine e;
  engine::Log::Capture cap;
  // The live instance has to exist before the duplicate is added; otherwise the added one would
  // simply be found and used.
  auto* live = FinishGameManger::Instance();
  auto* dup = e.createObject("dup")->addComponent<FinishGameManger>();
  EXPECT_EQ(dup->inits, 0);
  e.step();  // the duplicate is torn down
  EXPECT_EQ(cap.count(LogLevel::Info, "FinishGameMangeronDestory"), 1);
  EXPECT_EQ(FinishGameManger::Instance(), live);
  // If the duplicate's teardown raised this flag, later calls to Instance would answer null
  // although the live object is still there.
  EXPECT_FALSE(FinishGameManger::ApplicationIsQuitting());
}

TEST(SingletonMono, AfterTheLiveInstanceIsDestroyedAnswersNull) {
  engine::Engine e;
  engine::Log::Capture cap;
  auto* live = FinishGameManger::Instance();
  e.destroy(live->object());
  e.step();
  // This access comes before the count because it is the call that logs the warning.
  EXPECT_EQ(FinishGameManger::Instance(), nullptr);
  EXPECT_EQ(cap.count(LogLevel::Warning,
                      "[Singleton] Instance 'Korvane.Quelt.FinishGameManger' already destroyed on application quit. "
                      "Won't create again - returning null."),
            1);
}

TEST(SingletonMono, TwoInTheSceneIsAnErrorAndTheFirstIsUsed) {
  engine::Engine e;
  engine::Log::Capture cap;
  // The order of creation matters: "a" is made first and is the one expected back.
  auto* a = e.createObject("a")->addComponent<FinishGameManger>();
  e.createObject("b")->addComponent<FinishGameManger>();
  EXPECT_EQ(FinishGameManger::Instance(), a);
  EXPECT_EQ(cap.count(LogLevel::Error, "there should never be more than 1 singleton!"), 1);
}
