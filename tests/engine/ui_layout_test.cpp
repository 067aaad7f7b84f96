// Rect transforms, the canvas scaler and canvas groups.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Checks layout results against sums worked out by hand, mostly on a 540 x 960 screen whose canvas
// is 1080 x 1920 units, so one unit is half a pixel. Anchors, pivot and size give a rect in canvas
// units, the scaler turns units into pixels, and world positions come out in screen pixels with y
// up. Groups and nested canvases are then checked for what they take from their parents. This
// tolerance suits direct sums; longer transform chains use a looser one.
constexpr float kEps = 1e-3f;

struct CanvasFixture : ::testing::Test {
  Engine engine{EngineConfig{}};  // 540 x 960
  Object* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;

  void SetUp() override {
    canvasObject = engine.createObject("Canvas");
    scaler = canvasObject->addComponent<CanvasScaler>();
    canvas = canvasObject->addComponent<Canvas>();
  }
  // Adds a rect transform with its defaults, so a test sets only the anchors, pivot or size it is
  // about.
  RectTransform* child(const std::string& name, Object* parent) {
    Object* o = engine.createObject(name, parent);
    return o->addComponent<RectTransform>();
  }
};

// The two ratios are w / 1080 and h / 1920, and match blends them by powers, not by a plain
// average. For 1080 x 2400 they are 1 and 1.25, so a match of 0.5 gives the square root of 1.25,
// about 1.118, rather than 1.125. On 1080 x 1920 both are 1 and match has no effect.
TEST(CanvasScaler, MatchWidthOrHeightOnTheGameScreens) {
  struct Case {
    float w, h, match, scale;
  } cases[] = {
      {540, 960, 0.f, 0.5f},          {540, 960, 1.f, 0.5f},
      {1080, 2400, 0.f, 1.f},         {1080, 2400, 1.f, 1.25f},
      {1080, 2400, 0.5f, std::sqrt(1.25f)},
      {1536, 2048, 0.f, 1536.f / 1080.f}, {1536, 2048, 1.f, 2048.f / 1920.f},
      {1080, 1920, 0.3f, 1.f},
  };
  // The scale is worked out from the arguments and the match setting, so the scaler needs no
  // object or canvas here.
  CanvasScaler s;
  for (auto& c : cases) {
    s.setMatchWidthOrHeight(c.match);
    EXPECT_NEAR(s.scaleFor(c.w, c.h), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
  }
}

// The canvas size is the screen divided by the scale. For 1080 x 2400 matched on height the scale
// is 1.25, giving 864 x 1920. Each case builds its own engine, because the screen size is part of
// the configuration.
TEST(CanvasScaler, RootCanvasCoversTheScreenInCanvasUnits) {
  struct Case {
    int w, h;
    float match;
    Vec2 size;
  } cases[] = {{540, 960, 0.f, {1080.f, 1920.f}},
               {1080, 2400, 0.f, {1080.f, 2400.f}},
               {1080, 2400, 1.f, {864.f, 1920.f}},
               {1536, 2048, 1.f, {1440.f, 1920.f}},
               {1536, 2048, 0.f, {1080.f, 2048.f * 1080.f / 1536.f}}};
  for (auto& c : cases) {
    EngineConfig cfg;
    cfg.width = c.w;
    cfg.height = c.h;
    Engine e(cfg);
    Object* o = e.createObject("Canvas");
    o->addComponent<CanvasScaler>()->setMatchWidthOrHeight(c.match);
    auto* cv = o->addComponent<Canvas>();
    auto* rt = RectTransform::of(o);
    EXPECT_NEAR(rt->rect().width, c.size.x, 0.01f) << c.w << "x" << c.h;
    EXPECT_NEAR(rt->rect().height, c.size.y, 0.01f) << c.w << "x" << c.h;
    // A full-screen child maps its corners onto the screen's corners.
    Object* full = e.createObject("Full", o);
    auto* frt = full->addComponent<RectTransform>();
    frt->stretchToParent();
    Vec3 corners[4];
    // Corner 0 is the bottom left and corner 2 the top right, in screen pixels.
    frt->getWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0.f, 0.01f);
    EXPECT_NEAR(corners[0].y, 0.f, 0.01f);
    EXPECT_NEAR(corners[2].x, c.w, 0.01f);
    EXPECT_NEAR(corners[2].y, c.h, 0.01f);
    EXPECT_NEAR(cv->scaleFactor(), c.w / c.size.x, 1e-4f);
  }
}

TEST_F(CanvasFixture, AnchorsPivotAndSizeDeltaGiveTheRect) {
  // Canvas is 1080 x 1920 units.
  auto* panel = child("Panel", canvasObject);
  panel->setAnchorMin({0.f, 0.f});
  panel->setAnchorMax({1.f, 0.5f});
  panel->setPivot({0.f, 1.f});
  panel->setSizeDelta({-100.f, 20.f});
  panel->setAnchoredPosition({10.f, -5.f});
  // The anchors span 1080 x 960 units, and the size delta is added to that: 1080 - 100 and 960 +
  // 20, both 980. The rect is measured from the pivot, so with the pivot at the top left it starts
  // at x 0 and reaches down to y -980.
  const Rect r = panel->rect();
  EXPECT_NEAR(r.width, 980.f, kEps);
  EXPECT_NEAR(r.height, 980.f, kEps);
  EXPECT_NEAR(r.x, 0.f, kEps);
  EXPECT_NEAR(r.y, -980.f, kEps);
  // Pivot (0, 1) sits at the anchor rectangle's top left, moved by the anchored position:
  // x = -540 + 10, y = -960 + 0.5 * 1920 - 5 relative to the canvas centre.
  EXPECT_NEAR(panel->localPosition().x, -530.f, kEps);
  EXPECT_NEAR(panel->localPosition().y, -5.f, kEps);
  // Offsets run from the anchors to the edges: the left edge is 10 inside its anchor, and the
  // right edge is at 10 + 980 - 1080 = -90 from its own.
  EXPECT_NEAR(panel->offsetMin().x, 10.f, kEps);
  EXPECT_NEAR(panel->offsetMax().x, -90.f, kEps);
  // World (screen pixels, half a pixel per unit): the top left corner.
  EXPECT_NEAR(panel->position().x, 5.f, kEps);
  // The canvas centre is pixel (270, 480), so x is 270 - 530 / 2 = 5 and y is 480 - 5 / 2 = 477.5.
  EXPECT_NEAR(panel->position().y, 477.5f, kEps);
}

TEST_F(CanvasFixture, LocalPositionAndAnchoredPositionStayInStep) {
  auto* parent = child("Parent", canvasObject);
  parent->setSizeDelta({400.f, 200.f});
  auto* rt = child("Child", parent->object());
  // Both anchors are on the parent's top right corner, at (200, 100) from its centre. The local
  // position is that corner plus the anchored position: 200 - 20 and 100 - 10.
  rt->setAnchorMin({1.f, 1.f});
  rt->setAnchorMax({1.f, 1.f});
  rt->setAnchoredPosition({-20.f, -10.f});
  EXPECT_NEAR(rt->localPosition().x, 180.f, kEps);
  EXPECT_NEAR(rt->localPosition().y, 90.f, kEps);
  // A write straight into the transform (as a tween does) shows in the anchored position.
  rt->object()->transform().localPosition.x = 100.f;
  // The anchored position is worked back from the changed transform: 100 - 200.
  EXPECT_NEAR(rt->anchoredPosition().x, -100.f, kEps);
  rt->setLocalPosition({0.f, 0.f, 3.f});
  EXPECT_NEAR(rt->anchoredPosition().y, -100.f, kEps);
  // Resizing the parent keeps the anchored position: the child follows its corner.
  parent->setSizeDelta({600.f, 200.f});
  // The last write put local x at 0, which is -200 from the old corner. The corner has now moved
  // out to 300, so local x becomes 300 - 200 = 100, and the depth of 3 survives the new layout.
  EXPECT_NEAR(rt->anchoredPosition().x, -200.f, kEps);
  EXPECT_NEAR(rt->localPosition().x, 100.f, kEps);
  EXPECT_NEAR(rt->localPosition().z, 3.f, kEps);
  // World position round trip through a rotated, scaled parent.
  parent->setLocalEulerAngles({0.f, 0.f, 90.f});
  parent->setLocalScale({2.f, 2.f, 1.f});
  // Setting a world position has to undo the parent's turn and scale to find the local one;
  // reading it back applies them again.
  rt->setPosition({300.f, 400.f, 0.f});
  const Vec3 w = rt->position();
  EXPECT_NEAR(w.x, 300.f, 1e-2f);
  EXPECT_NEAR(w.y, 400.f, 1e-2f);
}

TEST_F(CanvasFixture, ScreenPointToLocalAndContainsFollowRotationAndScale) {
  auto* rt = child("Card", canvasObject);
  rt->setSizeDelta({200.f, 100.f});
  rt->setAnchoredPosition({100.f, 0.f});  // screen (320, 480)
  rt->setLocalEulerAngles({0.f, 0.f, 90.f});
  Vec2 local;
  // An assertion, since the checks below use `local`, which holds a result only when the call
  // succeeds.
  ASSERT_TRUE(rt->screenPointToLocal({320.f, 480.f + 40.f}, &local));
  // 40 pixels up the screen is 80 units; rotated 90 degrees it is along the card's +x.
  EXPECT_NEAR(local.x, 80.f, 1e-3f);
  EXPECT_NEAR(local.y, 0.f, 1e-3f);
  EXPECT_TRUE(rt->contains({320.f, 480.f + 40.f}));
  EXPECT_FALSE(rt->contains({320.f + 40.f, 480.f}));  // 80 units across its 100-unit height
  // Seen edge on, there is no point.
  rt->setLocalEulerAngles({0.f, 90.f, 0.f});
  // The card's plane now runs along the line of sight, so the screen point has no single place on
  // it. Callers must go by the returned flag.
  EXPECT_FALSE(rt->screenPointToLocal({320.f, 480.f}, &local));
}

TEST_F(CanvasFixture, CanvasGroupsCombineUnlessTheyIgnoreTheirParents) {
  auto* a = child("A", canvasObject)->object();
  auto* b = child("B", a)->object();
  auto* c = child("C", b)->object();
  auto* ga = a->addComponent<CanvasGroup>();
  auto* gb = b->addComponent<CanvasGroup>();
  ga->setAlpha(0.5f);
  gb->setAlpha(0.5f);
  ga->setInteractable(false);
  // C has no group of its own; it takes 0.5 from B times 0.5 from A. Interactable works
  // differently: one ancestor that says no is enough.
  EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(c), 0.25f);
  EXPECT_FALSE(CanvasGroup::effectiveInteractable(c));
  gb->setIgnoreParentGroups(true);
  // The walk upwards now ends at B, so A's alpha and its lock no longer reach C.
  EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(c), 0.5f);
  EXPECT_TRUE(CanvasGroup::effectiveInteractable(c));
  ga->setAlpha(3.f);
  EXPECT_FLOAT_EQ(ga->alpha(), 1.f);
}

TEST(CanvasLayers, DrawOrderFollowsSortingOrderThenCreation) {
  Engine e{EngineConfig{}};
  auto make = [&](const char* name, int order) {
    Object* o = e.createObject(name);
    auto* c = o->addComponent<Canvas>();
    c->setSortingOrder(order);
    return c;
  };
  Canvas* ui = make("UICanvas", 2);
  Canvas* game = make("GameCanvas", 1);
  Canvas* bg = make("Canvas", 0);
  Canvas* other = make("OtherCanvas", 3);
  // A card's own layer on the game canvas, sorted by its order among the roots.
  Object* card = e.createObject("Card", game->object());
  card->addComponent<RectTransform>();
  auto* cardCanvas = card->addComponent<Canvas>();
  // Makes the nested canvas a layer of its own, with its order compared to those of the root
  // canvases.
  cardCanvas->setOverrideSorting(true);
  cardCanvas->setSortingOrder(2);
  auto layers = Canvas::layers();
  // Layers run from back to front. The size is asserted first because the entries are then read by
  // index.
  ASSERT_EQ(layers.size(), 5u);
  EXPECT_EQ(layers[0], bg);
  EXPECT_EQ(layers[1], game);
  EXPECT_EQ(layers[2], ui);
  // Both have order 2. UICanvas was created before GameCanvas, the root that the card hangs under,
  // so it is drawn first.
  EXPECT_EQ(layers[3], cardCanvas) << "a tie goes by the creation of the root canvases";
  EXPECT_EQ(layers[4], other);
  // Sorting on its own does not make the card's canvas a root: it still belongs to the game
  // canvas.
  EXPECT_FALSE(cardCanvas->isRootCanvas());
  EXPECT_EQ(cardCanvas->rootCanvas(), game);
  cardCanvas->setOverrideSorting(false);
  // Without the override the card is drawn as part of the game canvas again, so only the four
  // roots are left.
  EXPECT_EQ(Canvas::layers().size(), 4u);
}

}  // namespace
