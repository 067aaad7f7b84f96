// The module pool: new copies named like their template, reuse of recycled
// instances oldest first under their old parent, pooled objects that give
// themselves back after their delay of scaled time, and UI objects placed
// where they are spawned.
#include <gtest/gtest.h>

#include "engine/core/LookupError.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/ModuleObject.h"
#include "framework/ui/ObjectPool.h"
#include "framework/ui/PoolObject.h"
#include "ui_support.h"

using KorvaneFrame::ObjectPool::ObjectPool;

namespace {

class UiPoolTest : public uimod::SceneTest {
 protected:
  // The singleton is looked up at each use rather than held, so the fixture keeps no pointer to it
  // between scenes.
  ObjectPool& pool() { return *ObjectPool::GetInstance(); }
  // Index 2 is the canvas tagged UICanvas, between GameCanvas and GuideCanvas.
  engine::Object* uiCanvas() { return ui().canvasTransList[2]; }
};

TEST_F(UiPoolTest, SpawnsNewCopiesNamedLikeTheTemplate) {
  // The form with a parent and a position suits this template, which has no PoolObject; the form
  // that takes just the name throws for it.
  engine::Object* a = pool().SpawnObject("Happy", uiCanvas(), engine::Vec2{});
  engine::Object* b = pool().SpawnObject("Happy", uiCanvas(), engine::Vec2{});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Happy");
  EXPECT_EQ(b->name(), "Happy");
  EXPECT_EQ(a->parent(), uiCanvas());
}

TEST_F(UiPoolTest, RecycledInstancesComeBackOldestFirstUnderTheirParent) {
  // The two instances get different parents, so a reuse that put both under one canvas would show.
  engine::Object* other = eng().createObject("Other", uiCanvas());
  engine::Object* a = pool().SpawnObject("Happy", uiCanvas(), engine::Vec2{});
  engine::Object* b = pool().SpawnObject("Happy", other, engine::Vec2{});
  // Recycling a before b fixes the expected order: a list that handed out its newest entry first
  // would return b here.
  pool().RecycleObject(a);
  pool().RecycleObject(b);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool().pool["Happy"].size(), 2u);

  // A null parent on reuse leaves the instance where it was, as the parent checks below show.
  engine::Object* first = pool().SpawnObject("Happy", nullptr, engine::Vec2{});
  engine::Object* second = pool().SpawnObject("Happy", nullptr, engine::Vec2{});
  EXPECT_EQ(first, a);
  EXPECT_EQ(second, b);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->parent(), uiCanvas());
  EXPECT_EQ(b->parent(), other);
  EXPECT_TRUE(pool().pool["Happy"].empty());
  EXPECT_NE(pool().SpawnObject("Happy", nullptr, engine::Vec2{}), a) << "a new copy once the idle list is empty";
}

TEST_F(UiPoolTest, APooledObjectReturnsAfterItsDelayOfScaledTime) {
  engine::Object* fly = pool().SpawnObject("FlyTextObj", uiCanvas());
  ASSERT_NE(fly, nullptr);
  EXPECT_FLOAT_EQ(fly->getComponent<KorvaneFrame::Tool::PoolObject>()->recycleDelayTime, 3.f);
  // At 60 frames a second the 20 frames that follow make 190, or 3.17 s, so the 3 s delay ends
  // between the two checks.
  eng().stepFrames(170);  // 2.83 s
  EXPECT_TRUE(fly->activeSelf());
  eng().stepFrames(20);
  EXPECT_FALSE(fly->activeSelf());
  ASSERT_EQ(pool().pool["FlyTextObj"].size(), 1u);
  EXPECT_EQ(pool().pool["FlyTextObj"][0].get(), fly);

  // Time is stopped before the object is taken out again, so its new delay cannot advance: 600
  // frames would otherwise be 10 s, far beyond the 3 s.
  eng().time().setTimeScale(0.f);
  engine::Object* again = pool().SpawnObject("FlyTextObj");
  EXPECT_EQ(again, fly);
  eng().stepFrames(600);
  EXPECT_TRUE(fly->activeSelf()) << "no scaled time passes";
}

TEST_F(UiPoolTest, AModuleObjectIsPlacedWhereItIsSpawned) {
  // Wrapping the position in std::any passes it as the init value, not as a parent or a separate
  // position argument.
  engine::Object* tip = pool().SpawnObject("TipsTextObj", std::any(engine::Vec2{120.f, -340.f}));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(engine::RectTransform::of(tip)->anchoredPosition(), engine::Vec2(120.f, -340.f));
  // 400 frames are 6.67 s, more than twice the delay of the fly text above.
  eng().stepFrames(400);
  EXPECT_TRUE(tip->activeSelf()) << "a module object does not recycle itself";
}

TEST_F(UiPoolTest, FormsWithAnInitNeedAPoolObjectAndMissingTemplatesSpawnNothing) {
  EXPECT_THROW(pool().SpawnObject("Happy"), engine::LookupError);
  // The capture starts after the throwing call, so the counts below cover just the two missing
  // templates.
  engine::Log::Capture log;
  EXPECT_EQ(pool().SpawnObject("Nothing"), nullptr);
  // A name the asset path table knows whose template file is not there.
  auto* assets = Korvane::Quelt::AssetManager::GetInstance();
  // The result is unused; the lookup runs before the next line dereferences the path table and
  // adds an entry to it.
  assets->GetAssetPathByName("Happy");
  (*assets->assetPathDictionary)["Unauthored"] = "UI/Effects/Unauthored";
  EXPECT_EQ(pool().SpawnObject("Unauthored", uiCanvas(), engine::Vec2{}), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Error, "Nothing不存在！！！！！！"), 1);
  EXPECT_EQ(log.count(engine::LogLevel::Error, "Unauthored不存在！！！！！！"), 1);
}

}  // namespace
