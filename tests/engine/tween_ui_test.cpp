// Tweens of the UI: anchored, world and path moves, shakes, fades, colours and
// fills, bound to their components.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Checks UI tweens by stepping a real engine a counted number of frames and reading the component
// back. The expected values take a step as one sixtieth of a second, so a 0.5 s tween is halfway
// after 15 steps and done after 30. The default ease is shared static state, so SetUp makes it
// linear before each test and the midpoint sums hold. Rects hang under one canvas unless a parent
// is given.
struct UiTweenTest : ::testing::Test {
  Engine engine;
  Object* canvas = nullptr;
  void SetUp() override {
    Tweens::setDefaultEase(Ease::Linear);
    canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
  }
  RectTransform* rect(const char* name, Object* parent = nullptr) {
    return RectTransform::ensure(engine.createObject(name, parent ? parent : canvas));
  }
};
}  // namespace

TEST_F(UiTweenTest, AnchoredMovesWithAndWithoutSnapping) {
  auto* r = rect("card");
  r->setAnchoredPosition({10.f, 20.f});
  UiTweens::anchorPos(r, {110.f, -80.f}, 0.5f);
  engine.stepFrames(15);
  EXPECT_NEAR(r->anchoredPosition().x, 60.f, 1e-3);
  EXPECT_NEAR(r->anchoredPosition().y, -30.f, 1e-3);
  engine.stepFrames(15);
  EXPECT_EQ(r->anchoredPosition(), (Vec2{110.f, -80.f}));

  auto* s = rect("row");
  // The two tweens own one axis each and run side by side on the same rect. Moving 10 units in 30
  // frames is a third of a unit per frame, so y would be fractional on most frames without the
  // snapping flag.
  UiTweens::anchorPosY(s, 10.f, 0.5f, true);
  UiTweens::anchorPosX(s, -3.f, 0.5f);
  for (int i = 0; i < 30; ++i) {
    engine.step();
    EXPECT_EQ(s->anchoredPosition().y, std::round(s->anchoredPosition().y));
  }
  EXPECT_EQ(s->anchoredPosition(), (Vec2{-3.f, 10.f}));
}

TEST_F(UiTweenTest, WorldMoveAndPathGoThroughScaledParents) {
  auto* parent = rect("spot");
  parent->setAnchoredPosition({100.f, 100.f});
  parent->setLocalScale({2.f, 2.f, 1.f});
  auto* card = rect("card", parent->object());
  // The target is in world space, while the card sits under a parent that is shifted by 100 and
  // scaled by 2. Writing the target straight into the local position would land elsewhere.
  const Vec3 target = canvas->getComponent<RectTransform>()->position() + Vec3{50.f, 400.f, 0.f};
  UiTweens::move(card, target, 0.4f)->setEase(Ease::OutCubic);
  engine.stepFrames(24);
  EXPECT_NEAR(card->position().x, target.x, 1e-2);
  EXPECT_NEAR(card->position().y, target.y, 1e-2);

  const Vec3 start = card->position();
  // The points are the stops after the current position: two legs of 100, so 200 in all.
  UiTweens::path(card, {start + Vec3{0.f, 100.f, 0.f}, start + Vec3{100.f, 100.f, 0.f}}, 0.4f);
  engine.stepFrames(12);  // half the length: the corner
  EXPECT_NEAR(card->position().x, start.x, 1e-2);
  EXPECT_NEAR(card->position().y, start.y + 100.f, 1e-2);
  engine.stepFrames(12);
  EXPECT_NEAR(card->position().x, start.x + 100.f, 1e-2);
}

TEST_F(UiTweenTest, ShakeStaysWithinItsStrengthAndComesToRest) {
  auto* r = rect("card");
  r->setAnchoredPosition({5.f, 5.f});
  UiTweens::shakeAnchorPos(r, 0.3f, Vec2{16.f, 16.f}, 10, 90.f);
  float far = 0.f;
  for (int i = 0; i < 18; ++i) {
    engine.step();
    const Vec2 d = r->anchoredPosition() - Vec2{5.f, 5.f};
    far = std::max(far, std::hypot(d.x, d.y));
    // The strength bounds each axis by itself. The length of the offset may exceed 16, so it only
    // serves below to show that the rect really moved.
    EXPECT_LE(std::abs(d.x), 16.f + 1e-3f);
    EXPECT_LE(std::abs(d.y), 16.f + 1e-3f);
  }
  EXPECT_GT(far, 2.f);
  EXPECT_EQ(r->anchoredPosition(), (Vec2{5.f, 5.f}));
}

TEST_F(UiTweenTest, FadesColoursAndFillsKeepTheirRanges) {
  auto* img = rect("img")->object()->addComponent<Image>();
  auto* txt = rect("txt")->object()->addComponent<Text>();
  auto* group = rect("grp")->object()->addComponent<CanvasGroup>();
  img->setColor({1.f, 0.f, 0.f, 0.f});
  // OutBack runs past its target before settling, so the raw alpha would exceed 1 on the way.
  // InBack on the group first pulls away from 0, which is upward.
  UiTweens::fade(img, 1.f, 0.3f)->setEase(Ease::OutBack);
  UiTweens::color(txt, {0.f, 0.f, 1.f, 0.5f}, 0.3f);
  UiTweens::fillAmount(img, 0.25f, 0.3f);
  UiTweens::fade(group, 0.f, 0.3f)->setEase(Ease::InBack);
  float maxAlpha = 0.f;
  for (int i = 0; i < 18; ++i) {
    engine.step();
    maxAlpha = std::max(maxAlpha, img->color().a);
    EXPECT_GE(group->alpha(), 0.f);
    EXPECT_LE(group->alpha(), 1.f);
  }
  EXPECT_LE(maxAlpha, 1.f);
  // Red is unchanged: the fade writes alpha alone, and the fill tween on the same image does not
  // disturb it.
  EXPECT_EQ(img->color(), (Color{1.f, 0.f, 0.f, 1.f}));
  EXPECT_EQ(txt->color(), (Color{0.f, 0.f, 1.f, 0.5f}));
  EXPECT_EQ(img->fillAmount(), 0.25f);
  EXPECT_EQ(group->alpha(), 0.f);
}

TEST_F(UiTweenTest, ARemovedComponentStopsItsTween) {
  Object* o = rect("img")->object();
  auto* img = o->addComponent<Image>();
  bool called = false;
  auto t = UiTweens::fade(img, 0.f, 0.5f);
  // The component goes after 3 of 30 frames. Its tween ends without the kill callback, the handle
  // can still be asked for its state, and nothing is left on the object to kill.
  t->onKill([&] { called = true; });
  engine.stepFrames(3);
  engine.destroy(img);
  engine.stepFrames(40);
  EXPECT_FALSE(t->isActive());
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::kill(o), 0);
}
