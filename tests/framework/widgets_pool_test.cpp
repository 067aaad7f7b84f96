/*
 * Exercises the object and list pools, the screen size record, the debug object switch and the
 * move path helper, mostly through plain calls on a small Bullet struct or a bare Engine. The pool
 * tests follow one pattern: get, release, get again, then compare pointers and the active,
 * inactive and total counts. ObjectPool instances are local to a test, while ListPool is reached
 * through static calls, so its test gives back the lists it took. The remaining tests build their
 * own Engine, apart from the path test, which needs none.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiTemplate.h"
#include "framework/widgets/ListPool.h"
#include "framework/widgets/ObjectPool.h"
#include "framework/widgets/ObjectPoolSimple.h"
#include "framework/widgets/ScreenWH.h"
#include "framework/widgets/TestObj.h"
#include "framework/widgets/Utils.h"

using namespace engine;
using namespace Korvane::Quelt;

namespace {
struct Bullet {
  int fired = 0;
};
constexpr const char* kDoubleRelease = "Internal error. Trying to destroy object that is already released to pool.";
}  // namespace

TEST(ObjectPoolOfT, GetMakesOrReusesAndTheCountsFollow) {
  int gets = 0, releases = 0;
  // The release action resets the bullet, so the element reused below reads fired == 0 although it
  // went back with 3.
  ObjectPool<Bullet> pool([&](Bullet*) { ++gets; }, [&](Bullet* b) {
    ++releases;
    b->fired = 0;
  });
  Bullet* a = pool.Get();
  EXPECT_EQ(pool.countAll(), 1);
  EXPECT_EQ(pool.countActive(), 1);
  EXPECT_EQ(pool.countInactive(), 0);
  a->fired = 3;
  pool.Release(a);
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(pool.countActive(), 0);
  EXPECT_EQ(pool.Get(), a) << "the same element, not a new one";
  EXPECT_EQ(a->fired, 0);
  EXPECT_EQ(pool.countAll(), 1);
  Bullet* b = pool.Get();
  EXPECT_NE(b, a);
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(pool.countActive(), 2);
  // Three calls to Get ran the action, reuse included: a new, a again, then b. Only the first a
  // was released.
  EXPECT_EQ(gets, 3);
  EXPECT_EQ(releases, 1);
  ObjectPool<Bullet> bare;  // no actions
  bare.Release(bare.Get());
  EXPECT_EQ(bare.countInactive(), 1);
}

TEST(ObjectPoolOfT, ASecondReleaseIsReportedAndRefused) {
  ObjectPool<Bullet> pool;
  Bullet* a = pool.Get();
  Bullet* b = pool.Get();
  Log::Capture log;
  pool.Release(a);
  pool.Release(a);
  EXPECT_EQ(log.count(LogLevel::Error, kDoubleRelease), 1);
  EXPECT_EQ(pool.countInactive(), 1) << "kept once, so it is never handed out twice";
  pool.Release(b);
#ifndef NDEBUG
  // With b released after it, a lies deeper in the pool, so a check of the last released element
  // alone would miss it. This is expected only of builds without NDEBUG.
  pool.Release(a);  // not on top any more
  EXPECT_EQ(log.count(LogLevel::Error, kDoubleRelease), 2);
  EXPECT_EQ(pool.countInactive(), 2);
#endif
  // Had a been stored twice, these two calls could return the same pointer. Distinct results with
  // a total of 2 show both elements were simply reused.
  Bullet* first = pool.Get();
  Bullet* second = pool.Get();
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.countAll(), 2);
}

TEST(ListPoolOfT, AReleasedListComesBackEmptyWithItsCapacity) {
  auto* list = ListPool<int>::Get();
  list->assign(500, 7);
  const size_t capacity = list->capacity();
  ListPool<int>::Release(list);
  auto* again = ListPool<int>::Get();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());
  EXPECT_EQ(again->capacity(), capacity);
  // The first list is still out, so the pool has to supply a different one.
  auto* other = ListPool<int>::Get();
  EXPECT_NE(other, again);
  ListPool<int>::Release(other);
  ListPool<int>::Release(again);
}

TEST(ScreenWHRecord, KeepsTheSizeOfItsFirstUse) {
  EngineConfig c;
  c.width = 720;
  c.height = 1280;
  Engine e(c);
  auto* wh = KorvaneFrame::Tool::ScreenWH::GetInstance();
  EXPECT_EQ(wh->width, 720);
  EXPECT_EQ(wh->height, 1280);
  std::string why;
  auto backend = SdlBackend::createHeadless(540, 960, &why);
  ASSERT_TRUE(backend) << why;
  // The engine now reports the backend's 540, while the record keeps the 720 read before the
  // backend was set.
  e.setBackend(backend.get());
  EXPECT_EQ(e.screenWidth(), 540);
  EXPECT_EQ(KorvaneFrame::Tool::ScreenWH::GetInstance()->width, 720);
  // The backend is declared after the engine and so destroyed first; detaching it keeps the engine
  // from holding a dangling pointer.
  e.setBackend(nullptr);
}

TEST(TestObjSwitch, DebugObjectsHideWhileTheSwitchIsOff) {
  {
    Engine e;
    EXPECT_FALSE(TestObj::isTestMode);
    Object* debug = e.createObject("DebugText");
    debug->addComponent<TestObj>();
    EXPECT_FALSE(debug->activeSelf());
    TestObj::isTestMode = true;
    Object* shown = e.createObject("DebugText2");
    shown->addComponent<TestObj>();
    EXPECT_TRUE(shown->activeSelf());
  }
  // The block above left the switch on and its engine is gone by now, so the value must have been
  // reset in between.
  Engine fresh;  // each game starts with it off
  EXPECT_FALSE(TestObj::isTestMode);
}

TEST(UtilsPath, CalMovePathBendsThroughTheCornerAndEndsAtTheTarget) {
  const auto path = Utils::CalMovePath({0.f, 0.f, 0.f}, {10.f, 10.f, 0.f});
  ASSERT_EQ(path.size(), 10u);
  // The values fit a quadratic curve with its corner at (10, 0) and steps of 0.1. At t = 0.1, x =
  // 2 * 0.1 * 0.9 * 10 + 0.01 * 10 = 1.9 and y = 0.01 * 10 = 0.1; at t = 0.5 they are 7.5 and 2.5.
  // The start point itself is not in the path.
  EXPECT_NEAR(path[0].x, 1.9f, 1e-5f);
  EXPECT_NEAR(path[0].y, 0.1f, 1e-5f);
  EXPECT_NEAR(path[4].x, 7.5f, 1e-5f);
  EXPECT_NEAR(path[4].y, 2.5f, 1e-5f);
  EXPECT_EQ(path.back(), (Vec3{10.f, 10.f, 0.f}));
  const auto flat = Utils::CalMovePath({2.f, 5.f, 1.f}, {2.f, 5.f, 3.f});
  EXPECT_EQ(flat.back(), (Vec3{2.f, 5.f, 3.f}));
}

TEST(ObjectPoolSimpleComponent, HandsOutAndTakesBackTemplateInstances) {
  Engine e;
  auto bullet = UiTemplate::parse(R"(<Object name="Bullet"><RectTransform sizeDelta="10 10"/></Object>)", "bullet");
  Object* root = e.createObject("Pool");
  auto* pool = root->addComponent<ObjectPoolSimple>();
  EXPECT_EQ(pool->IdleCount(), 0) << "without a template nothing is added";
  pool->prefab = bullet;
  // Capacity is the number made up front, not a limit: the third New below still succeeds.
  pool->capacity = 2;
  pool->Initialize();
  ASSERT_EQ(root->childCount(), 2u);
  EXPECT_EQ(root->child(0)->name(), "Bullet_0");
  EXPECT_EQ(root->child(1)->name(), "Bullet_1");
  EXPECT_FALSE(root->child(0)->activeSelf());
  Object* a = pool->New();
  Object* b = pool->New();
  Object* c = pool->New();  // none idle: one more
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(c->name(), "Bullet_2");
  EXPECT_TRUE(c->activeSelf());
  EXPECT_EQ(pool->UsedCount(), 3);
  Object* elsewhere = e.createObject("Elsewhere");
  // Moving b away first shows that Return also puts the object back under the pool's own object.
  b->setParent(elsewhere);
  pool->Return(b);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(b->parent(), root);
  EXPECT_EQ(pool->UsedCount(), 2);
  // b is the only idle instance, so New has to pick it.
  EXPECT_EQ(pool->New(), b);
  pool->Clear();
  EXPECT_EQ(pool->IdleCount() + pool->UsedCount(), 0);
  // The counts are zero right after Clear; the child objects are checked only once the engine has
  // stepped.
  e.step();
  EXPECT_EQ(root->childCount(), 0u);
}
