// The event system: raycast order across canvases and groups, taps, drags,
// the drag threshold, no click after a drag, multi-touch, and the controls
// that ride on it (button, scroll rect, slider, toggle group).
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui_support.h"

using namespace engine;

namespace {

// Writes down every pointer event it hears.
struct Recorder : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  BeginDragHandler,
                  DragHandler,
                  EndDragHandler {
  std::vector<std::string> log;
  // Copies of the event data in the order begin, drags, end, so index 0 is the begin and the last
  // entry is the end. Down, up and click leave only their names in the log.
  std::vector<PointerEventData> drags;
  void onPointerDown(PointerEventData&) override { log.push_back("down"); }
  void onPointerUp(PointerEventData&) override { log.push_back("up"); }
  void onPointerClick(PointerEventData&) override { log.push_back("click"); }
  void onBeginDrag(PointerEventData& e) override {
    log.push_back("begin");
    drags.push_back(e);
  }
  void onDrag(PointerEventData& e) override {
    log.push_back("drag");
    drags.push_back(e);
  }
  void onEndDrag(PointerEventData& e) override {
    log.push_back("end");
    drags.push_back(e);
  }
};

// Accepts points left of the middle of the 540-pixel screen: 250 passes, 300 is refused, and so is
// exactly 270.
struct LeftHalfOnly : Component, RaycastFilter {
  bool isRaycastLocationValid(Vec2 p) const override { return p.x < 270.f; }
};

// A 540 x 960 screen; canvases of one unit per pixel.
struct InputFixture : ::testing::Test {
  Engine engine{EngineConfig{}};
  // Built from the engine, so it must stay declared after it: members are constructed in order of
  // declaration and destroyed in reverse.
  InputInjector input{engine};

  Canvas* canvas(const std::string& name, int order) {
    Object* o = engine.createObject(name);
    auto* c = o->addComponent<Canvas>();
    c->setSortingOrder(order);
    return c;
  }
  // Places an image by its centre: `at` is the offset from the middle of the parent, with y
  // pointing up. On a root canvas {-150, 0} is therefore screen point (120, 480). Creation order
  // is sibling order, so a later image covers an earlier one.
  Image* image(const std::string& name, Object* parent, Vec2 size, Vec2 at = {}) {
    Object* o = engine.createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return o->addComponent<Image>();
  }
  // Gives the name of the topmost object hit, or "-" when the raycast finds nothing, so a miss
  // shows up as a readable mismatch.
  std::string hitName(Vec2 p) {
    auto* g = EventSystem::current()->raycast(p);
    return g ? g->object()->name() : "-";
  }
};

TEST_F(InputFixture, RaycastsFromTheTopCanvasDownHonouringTargetsGroupsFiltersAndMasks) {
  Canvas* low = canvas("Low", 0);
  Canvas* high = canvas("High", 1);
  image("Floor", low->object(), {540.f, 960.f});
  Image* top = image("Top", high->object(), {200.f, 200.f});
  Image* cover = image("Cover", high->object(), {100.f, 100.f}, {50.f, 0.f});  // later sibling: above Top
  // Top spans x 170 to 370 and Cover x 270 to 370, both around y 480. The centre lies on Cover's
  // left edge, which still counts as inside; `right` is inside both, and `corner` is over Floor
  // alone.
  const Vec2 centre{270.f, 480.f}, right{350.f, 480.f}, corner{20.f, 20.f};
  EXPECT_EQ(hitName(centre), "Cover");
  EXPECT_EQ(hitName({190.f, 480.f}), "Top");
  EXPECT_EQ(hitName(corner), "Floor");

  // Stays off for the rest of the test, so the later checks at y 480 concern Top and Floor only.
  cover->setRaycastTarget(false);
  EXPECT_EQ(hitName(right), "Top");
  auto* group = high->object()->addComponent<CanvasGroup>();
  group->setBlocksRaycasts(false);
  EXPECT_EQ(hitName(right), "Floor") << "a group that does not block lets touches through";
  group->setBlocksRaycasts(true);

  top->object()->addComponent<LeftHalfOnly>();
  EXPECT_EQ(hitName({250.f, 480.f}), "Top");
  EXPECT_EQ(hitName({300.f, 480.f}), "Floor") << "the raycast filter passes the right half";

  // Order 5 beats High's 1, so the whole Low canvas is now asked first, at a point where Top would
  // also accept the touch.
  low->setSortingOrder(5);
  EXPECT_EQ(hitName({250.f, 480.f}), "Floor");
  low->setSortingOrder(0);

  // A mask hides the parts of its children outside it from touches.
  Image* frame = image("Frame", high->object(), {100.f, 100.f}, {0.f, 300.f});
  // Frame takes no touches itself but still masks. It spans x 220 to 320, while Wide reaches from
  // 70 to 470, so x 420 is on Wide yet outside the mask and falls through to Floor.
  frame->setRaycastTarget(false);
  frame->object()->addComponent<RectMask2D>();
  image("Wide", frame->object(), {400.f, 50.f});
  EXPECT_EQ(hitName({270.f, 780.f}), "Wide");
  EXPECT_EQ(hitName({420.f, 780.f}), "Floor");
  // An inactive object is passed over by the raycast, which leaves Floor at a point Top had been
  // taking.
  top->object()->setActive(false);
  EXPECT_EQ(hitName({250.f, 480.f}), "Floor");
}

TEST_F(InputFixture, TapClicksDragDoesNotAndSmallMovesStayATap) {
  Canvas* c = canvas("C", 0);
  auto* rec = image("Pad", c->object(), {300.f, 300.f})->object()->addComponent<Recorder>();
  engine.step();
  input.tap(Vec2{270.f, 480.f});
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click"}));

  rec->log.clear();
  input.dragPath({{270.f, 480.f}, {274.f, 483.f}, {270.f, 480.f}});  // 5 pixels: under the threshold
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click"}));

  rec->log.clear();
  // The first move is 5 pixels and reports nothing. The second is about 22 from the press, so it
  // yields both "begin" and "drag"; the third yields one more "drag". The finger is still over the
  // pad at release, so it is the drag that rules out the click. Note that "up" comes before "end".
  input.dragPath({{200.f, 400.f}, {205.f, 400.f}, {220.f, 410.f}, {240.f, 430.f}});
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
  ASSERT_EQ(rec->drags.size(), 4u);
  // Index 2 is the second drag, from (220, 410) to (240, 430). Its delta is counted from the
  // previous move, while the press position stays where the finger went down.
  const PointerEventData& step = rec->drags[2];
  EXPECT_EQ(step.position, (Vec2{240.f, 430.f}));
  EXPECT_EQ(step.pressPosition, (Vec2{200.f, 400.f}));
  EXPECT_EQ(step.delta, (Vec2{20.f, 20.f}));
  EXPECT_TRUE(step.dragging);
  EXPECT_TRUE(rec->drags[3].releasedThisFrame);

  // Released away from where it went down: no click either.
  rec->log.clear();
  auto* other = image("Other", c->object(), {50.f, 50.f}, {-200.f, -400.f});
  (void)other;
  input.press({270.f, 480.f});
  // This is the middle of Other: 270 - 200 and 480 - 400. The log is cleared after the move so
  // that only the events of the release are compared; they still go to the pad that was pressed.
  input.moveTo({70.f, 80.f});
  rec->log.clear();
  input.release();
  EXPECT_EQ(rec->log, (std::vector<std::string>{"up", "end"}));
}

TEST_F(InputFixture, ButtonsInAScrollListClickOnTapAndLetTheListTakeDrags) {
  Canvas* c = canvas("C", 0);
  Image* view = image("View", c->object(), {300.f, 400.f});
  view->object()->addComponent<RectMask2D>();
  auto* scroll = view->object()->addComponent<ScrollRect>();
  Image* content = image("Content", view->object(), {300.f, 1000.f});
  // With pivot and anchors at the top edge, the content's anchored y is the distance scrolled: 0
  // at the top and 1000 - 400 = 600 at the end. The checks below read it that way.
  content->rectTransform()->setPivot({0.5f, 1.f});
  content->rectTransform()->setAnchorMin({0.5f, 1.f});
  content->rectTransform()->setAnchorMax({0.5f, 1.f});
  content->rectTransform()->setAnchoredPosition({0.f, 0.f});
  scroll->setContent(content->rectTransform());
  scroll->setHorizontal(false);
  scroll->setMovementType(ScrollRect::MovementType::Clamped);
  Image* bar = image("Bar", c->object(), {20.f, 400.f}, {200.f, 0.f});
  auto* scrollbar = bar->object()->addComponent<Scrollbar>();
  // Bottom to top makes the bar's value agree with the list's normalized position, where 1 is the
  // top and 0 the end.
  scrollbar->setDirection(Scrollbar::Direction::BottomToTop);
  scroll->setVerticalScrollbar(scrollbar);
  Image* btnImage = image("Item", content->object(), {200.f, 80.f});
  btnImage->rectTransform()->setAnchorMin({0.5f, 1.f});
  btnImage->rectTransform()->setAnchorMax({0.5f, 1.f});
  // The item's middle is 100 below the content's top edge, at screen y 680 - 100 = 580, well
  // inside the view, which spans 280 to 680.
  btnImage->rectTransform()->setAnchoredPosition({0.f, -100.f});
  auto* button = btnImage->object()->addComponent<Button>();
  int clicks = 0;
  button->onClick().addListener([&] { ++clicks; });
  engine.step();

  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f);
  input.tap("Item");
  EXPECT_EQ(clicks, 1);
  const Vec2 at = input.pointOf("Item");
  // A sixth of 150 pixels is 25. The first 25 go into starting the drag, so the list should follow
  // by about 125, plus the glide.
  input.drag(at, at + Vec2{0.f, 150.f}, 6);
  EXPECT_EQ(clicks, 1) << "no click after a drag";
  // The list follows from where the drag began (past the threshold), then glides a little.
  EXPECT_GT(content->rectTransform()->anchoredPosition().y, 120.f);
  EXPECT_LT(content->rectTransform()->anchoredPosition().y, 160.f);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1.f);
  // Clamped: a long drag stops at the end of the content (1000 - 400 units).
  input.drag({270.f, 300.f}, {270.f, 900.f}, 6);
  // Gives the glide time to run out before the end position is compared.
  engine.stepFrames(30);
  EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 600.f, 0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-3f);
  EXPECT_NEAR(scrollbar->value(), 0.f, 1e-3f);
  // The handle shows the visible share of the content: 400 / 1000.
  EXPECT_NEAR(scrollbar->size(), 0.4f, 1e-3f);
  // The content is moved within the call: its position is read back with no frame in between.
  scroll->setVerticalNormalizedPosition(1.f);
  EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 0.f, 1e-3f);
  // Elastic: pulled past the top it springs back.
  scroll->setMovementType(ScrollRect::MovementType::Elastic);
  // From the top, the finger pulls 200 pixels down, which drives the anchored y below 0. It must
  // still be out of range right after the release and back within a unit 90 frames later.
  input.drag({270.f, 600.f}, {270.f, 400.f}, 4);
  EXPECT_LT(content->rectTransform()->anchoredPosition().y, -10.f);
  engine.stepFrames(90);
  EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 0.f, 1.f);
  // The button does not take touches outside the mask.
  btnImage->rectTransform()->setAnchoredPosition({0.f, -600.f});
  engine.step();
  // The item now lies around screen y 80, far below the view's bottom edge at 280, so the tap
  // falls on a masked part and the count stays at 1.
  input.tap(input.pointOf("Item"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputFixture, MultiTouchOffKeepsToTheFirstFinger) {
  Canvas* c = canvas("C", 0);
  auto* a = image("A", c->object(), {100.f, 100.f}, {-150.f, 0.f})->object()->addComponent<Recorder>();
  auto* b = image("B", c->object(), {100.f, 100.f}, {150.f, 0.f})->object()->addComponent<Recorder>();
  engine.step();
  // Two injectors with different finger numbers share one engine, so one finger can stay down
  // while the other taps.
  InputInjector first(engine, 0), second(engine, 1);
  first.press({120.f, 480.f});
  second.tap(Vec2{420.f, 480.f});
  // B gets its full tap while the first finger still holds A, so each finger keeps its own press
  // target.
  EXPECT_EQ(b->log, (std::vector<std::string>{"down", "up", "click"}));
  second.press({420.f, 480.f});
  EXPECT_EQ(EventSystem::current()->touchCount(), 2);
  second.release();
  first.release();
  EXPECT_EQ(a->log, (std::vector<std::string>{"down", "up", "click"}));

  // From here a second finger is ignored while the first is down: B hears nothing and one touch is
  // counted. The first finger's tap must still finish as usual.
  engine.input().setMultiTouchEnabled(false);
  a->log.clear();
  b->log.clear();
  first.press({120.f, 480.f});
  second.tap(Vec2{420.f, 480.f});
  EXPECT_TRUE(b->log.empty());
  EXPECT_EQ(EventSystem::current()->touchCount(), 1);
  first.release();
  EXPECT_EQ(a->log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(InputFixture, ControlsIgnoreTouchesWhileNotInteractable) {
  Canvas* c = canvas("C", 0);
  auto* button = image("B", c->object(), {100.f, 100.f})->object()->addComponent<Button>();
  int clicks = 0;
  button->onClick().addListener([&] { ++clicks; });
  engine.step();
  // The group sits on the canvas object above the button. The two locks are tried one at a time to
  // show that either is enough to stop the click.
  auto* group = c->object()->addComponent<CanvasGroup>();
  group->setInteractable(false);
  input.tap("B");
  EXPECT_EQ(clicks, 0);
  group->setInteractable(true);
  button->setInteractable(false);
  input.tap("B");
  EXPECT_EQ(clicks, 0);
  button->setInteractable(true);
  input.tap("B");
  EXPECT_EQ(clicks, 1);
  // The button is still interactable here; the count stays at 1 because nobody is listening any
  // more.
  button->onClick().removeAllListeners();
  input.tap("B");
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputFixture, SliderFollowsPressAndDragInWholeNumbers) {
  Canvas* c = canvas("C", 0);
  Image* back = image("Slider", c->object(), {400.f, 40.f});
  auto* slider = back->object()->addComponent<Slider>();
  // The fill has no size of its own, so its width comes from its anchors alone, and the slider
  // sets those from its value.
  Image* fill = image("Fill", back->object(), {0.f, 0.f});
  slider->setFillRect(fill->rectTransform());
  std::vector<float> seen;
  slider->onValueChanged().addListener([&](float v) { seen.push_back(v); });
  engine.step();
  // The slider spans x 70 to 470, so this is 300 / 400 of the way. A press without a drag is
  // enough to set the value.
  input.tap(Vec2{70.f + 300.f, 480.f});  // 75 % along
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
  EXPECT_NEAR(fill->rectTransform()->anchorMax().x, 0.75f, 1e-3f);
  slider->setMaxValue(10.f);
  slider->setWholeNumbers(true);
  // The drag ends at 0.75 of a 0 to 10 range, which is 7.5 and rounds to 8.
  input.drag({70.f + 40.f, 480.f}, {70.f + 300.f, 480.f}, 3);
  EXPECT_FLOAT_EQ(slider->value(), 8.f);
  EXPECT_FLOAT_EQ(seen.back(), 8.f);
  // Values set from code are held to the range too: 42 becomes 10.
  slider->setValue(42.f);
  EXPECT_FLOAT_EQ(slider->value(), 10.f);
}

TEST_F(InputFixture, ToggleGroupKeepsOneOn) {
  Canvas* c = canvas("C", 0);
  auto* group = c->object()->addComponent<ToggleGroup>();
  auto* a = image("A", c->object(), {100.f, 100.f}, {-150.f, 0.f})->object()->addComponent<Toggle>();
  auto* b = image("B", c->object(), {100.f, 100.f}, {150.f, 0.f})->object()->addComponent<Toggle>();
  // A is turned on before it joins the group, so the group starts with one toggle on and B's tap
  // has something to switch off.
  a->setIsOn(true);
  a->setGroup(group);
  b->setGroup(group);
  int changes = 0;
  b->onValueChanged().addListener([&](bool) { ++changes; });
  engine.step();
  input.tap("B");
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  input.tap("B");
  EXPECT_TRUE(b->isOn()) << "the one that is on stays on";
  // The second tap changes nothing, so it raises no event either.
  EXPECT_EQ(changes, 1);
  // With switching off allowed, the same tap that was refused before turns B off and leaves the
  // group with none on.
  group->setAllowSwitchOff(true);
  input.tap("B");
  EXPECT_FALSE(group->anyTogglesOn());
}

}  // namespace
