// The spotlight as its material's two parameters and its touch filter: the
// circle's hole in canvas units, its shrink on game time (standing at time
// scale 0, jumping on a long frame), the rectangle, the touches that reach the
// buttons beneath, and a mask closed twice. And one look at it over the Normal
// bid dialog of the guided game.
#include "game/guide/GuideFixture.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/guide/EventPenetrate.h"
#include "game/guide/PlayGuide_FirstBid.h"

using namespace guidetest;

namespace {

struct MaskTest : GuideTest {
  // A button on the dialogs' canvas, under the guide canvas: centre and size in canvas units.
  engine::Object* Button(const char* name, engine::Vec2 at, engine::Vec2 size, int* clicks) {
    engine::Object* o = eng().createObject(name, KorvaneFrame::Tool::SystemDefine::uiCanvas());
    auto* r = engine::RectTransform::ensure(o);
    r->setAnchoredPosition(at);
    r->setSizeDelta(size);
    o->addComponent<engine::Image>();
    o->addComponent<engine::Button>()->onClick().addListener([clicks] { ++*clicks; });
    return o;
  }
  float Radius() const { return mask->Origin().z; }
  void Tap(engine::Object* o) { engine::InputInjector(eng()).tap(o); }
};

// 200 x 100 at (100, -300): half its diagonal is 111.8.
constexpr engine::Vec2 kAt{100.f, -300.f};
const float kHalfDiagonal = std::hypot(100.f, 50.f);

}  // namespace

TEST_F(MaskTest, TheCircleShrinksOnGameTimeOntoItsTarget) {
  int clicks = 0, settled = 0;
  engine::Object* target = Button("Target", kAt, {200.f, 100.f}, &clicks);
  eng().step();
  mask->CreateCircleMaskoffset(target, -10.f, [&] { ++settled; });
  const float rad = kHalfDiagonal - 10.f;
  EXPECT_EQ(mask->MaskType(), 0.f);
  EXPECT_NEAR(mask->Origin().x, kAt.x, 0.01f);
  EXPECT_NEAR(mask->Origin().y, kAt.y, 0.01f);
  EXPECT_NEAR(Radius(), rad + 1000.f, 0.01f);
  EXPECT_EQ(mask->Origin().w, 20.f);

  eng().time().setTimeScale(0.f);
  eng().stepFrames(30);
  EXPECT_NEAR(Radius(), rad + 1000.f, 0.01f) << "the game stands still, and so does the hole";
  eng().time().setTimeScale(1.f);
  int frames = 0;
  while (mask->ShowTween && frames < 100) {
    eng().step();
    ++frames;
  }
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 16);
  EXPECT_GT(Radius(), rad);
  EXPECT_LE(Radius(), rad + 25.f) << "settled a little wider than its target";
  EXPECT_EQ(settled, 1);

  // A long frame (a fifteenth of a second or more) lands it in one step.
  mask->CreateCircleMaskoffset(target, 0.f, nullptr);
  eng().step(1.f / 15.f);
  EXPECT_NEAR(Radius(), kHalfDiagonal, 0.01f);
  eng().step();
  EXPECT_FALSE(mask->ShowTween);

  // Nothing for a null target: the hole stays where it was.
  mask->CreateCircleMaskoffset(nullptr, 0.f, nullptr);
  EXPECT_NEAR(Radius(), kHalfDiagonal, 0.01f);
}

TEST_F(MaskTest, OnlyTouchesInsideTheTargetReachTheScreen) {
  int onTarget = 0, beside = 0;
  engine::Object* target = Button("Target", kAt, {200.f, 100.f}, &onTarget);
  // Inside the circle, outside the target's rectangle.
  engine::Object* near = Button("Beside", {kAt.x, kAt.y + 75.f}, {120.f, 40.f}, &beside);
  eng().step();
  mask->CreateCircleMaskoffset(target, 0.f, nullptr);
  eng().stepFrames(20);
  const engine::Vec2 centre = engine::InputInjector::pointOf(target), nearby = engine::InputInjector::pointOf(near);
  ASSERT_NE(mask->ev, nullptr);
  EXPECT_FALSE(mask->ev->IsRaycastLocationValid(centre)) << "the overlay lets it through";
  EXPECT_TRUE(mask->ev->IsRaycastLocationValid(nearby)) << "inside the hole but not the target";
  Tap(target);
  Tap(near);
  EXPECT_EQ(onTarget, 1);
  EXPECT_EQ(beside, 0);

  // The rectangle exactly over the target; without a target no hole and no touch.
  mask->CreateRectangleMask(target, nullptr);
  EXPECT_EQ(mask->MaskType(), 1.f);
  const engine::Vec4 o = mask->Origin();
  EXPECT_NEAR(o.x, 0.f, 0.01f);
  EXPECT_NEAR(o.y, -350.f, 0.01f);
  EXPECT_NEAR(o.z, 200.f, 0.01f);
  EXPECT_NEAR(o.w, -250.f, 0.01f);
  Tap(target);
  EXPECT_EQ(onTarget, 2);
  mask->CreateRectangleMask(nullptr, nullptr);
  EXPECT_EQ(mask->Origin(), (engine::Vec4{0.f, 0.f, 0.f, 0.f}));
  EXPECT_TRUE(mask->ev->IsRaycastLocationValid(centre));
  Tap(target);
  EXPECT_EQ(onTarget, 2) << "a null target blocks everything";

  // Closed twice: no mask, no hole, the screen takes touches again.
  mask->CloseGuideMask();
  mask->CloseGuideMask();
  eng().step();
  EXPECT_EQ(mask->MaskType(), 1.f);
  EXPECT_EQ(mask->Origin(), (engine::Vec4{0.f, 0.f, 0.f, 0.f}));
  EXPECT_EQ(mask->ev, nullptr);
  EXPECT_EQ(KorvaneFrame::Tool::SystemDefine::guideCanvas()->findDeep("GuideSystem"), nullptr);
  Tap(target);
  Tap(near);
  EXPECT_EQ(onTarget, 3);
  EXPECT_EQ(beside, 1);
}

struct MaskShot : GuideTest {
  MaskShot() : GuideTest(true) {}
};

// The guided game's bid: the human's dialog with the spotlight on 5, the only
// button a touch reaches; a tap on Pass goes nowhere.
TEST_F(MaskShot, TheSpotlightOnTheFirstBid) {
  GuideManager::playGuideStepIndex = 2;
  driveHuman = false;
  Deal(GameMode::Normal, 0);
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return Window("PlayGuide_FirstBid") && !mask->ShowTween && mask->ev; }, 600));
  Seconds(1.f);
  Shoot("guide/first_bid_spotlight.png");
  DecisionDialog* dialog = dynamic_cast<DecisionDialog*>(ui().FindModule("BidModule_Normal"));
  ASSERT_NE(dialog, nullptr);
  Tap("Pass#");
  EXPECT_FALSE(dialog->ChoiceTaken()) << "Pass lies under the overlay";
  Tap("5#");
  EXPECT_TRUE(dialog->ChoiceTaken());
  EXPECT_EQ(Player(0)->bidNumber, 5);
  EXPECT_EQ(GuideManager::playGuideStepIndex, 3);
  EXPECT_EQ(mask->ev, nullptr) << "the window took the spotlight down";
}
