/*
 * Checks how the canvas, drag, scroll and collider widgets react to screen size and touch. Most
 * cases build a small canvas for a given screen, add the widget, step the engine so that it
 * starts, and then compare sizes or positions; touches go through InputInjector in screen pixels
 * with y counted upwards. The SliderInList fixture builds a larger scene, in which a list and a
 * slider inside it compete for the same drag. CanvasSize publishes its result in static values, so
 * those tests also depend on the reference being restored for each new canvas.
 */
#include <gtest/gtest.h>

#include "engine/core/Backend.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/ScrollRect.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/widgets/BoxColliderAdjust.h"
#include "framework/widgets/CanvasScaleFitter.h"
#include "framework/widgets/CanvasSize.h"
#include "framework/widgets/ChidlSlider.h"
#include "framework/widgets/ChildScroll.h"
#include "framework/widgets/UIDragX.h"
#include "framework/widgets/UIDragY.h"
#include "widgets_support.h"

using namespace engine;
using namespace Korvane::Quelt;

namespace {

EngineConfig screen(int w, int h) {
  EngineConfig c;
  c.width = w;
  c.height = h;
  return c;
}

}  // namespace

TEST(CanvasSizeWidget, ReadersSeeTheReferenceUntilTheCanvasIsMeasuredOnItsFirstFrame) {
  // With match 0 the width is held at 1080: a 540 x 1200 screen has scale 0.5 and so a canvas of
  // 1080 x 2400. With match 1 the height is held at 1920 and the width follows.
  struct Case {
    int w, h;
    float match, width, height;
  } cases[] = {{1080, 2400, 0.f, 1080.f, 2400.f}, {540, 1200, 0.f, 1080.f, 2400.f}, {1200, 1920, 1.f, 1200.f, 1920.f}};
  for (const auto& c : cases) {
    widgettest::CanvasFixture f(screen(c.w, c.h));
    f.canvas->addComponent<CanvasScaler>()->setMatchWidthOrHeight(c.match);
    Object* bg = f.ui("Bg", {0.f, 0.f});
    // The background fills the canvas, so its measured rectangle is the canvas size.
    bg->getComponent<RectTransform>()->stretchToParent();
    auto* size = f.canvas->addComponent<CanvasSize>();
    size->setBgRect(bg->getComponent<RectTransform>());
    EXPECT_FLOAT_EQ(CanvasSize::Width, 1080.f);
    // From the second case on this also shows that a new component puts the statics back, since
    // the case before left the height at 2400.
    EXPECT_FLOAT_EQ(CanvasSize::Height, 1920.f);
    DelayManager::StopAll();  // a new deal's StopAll does not keep the reference size
    f.engine.step();
    EXPECT_FLOAT_EQ(CanvasSize::Width, c.width) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(CanvasSize::Height, c.height) << c.w << "x" << c.h;
  }
  widgettest::CanvasFixture f(screen(1080, 2400));
  Log::Capture log;
  // No background is set on this one, so there is nothing to measure; the tall screen would
  // otherwise give 2400.
  f.canvas->addComponent<CanvasSize>();
  f.engine.step();
  EXPECT_FLOAT_EQ(CanvasSize::Height, 1920.f) << "without a background the reference stays";
  EXPECT_EQ(log.count(LogLevel::Warning, "CanvasSize"), 1);
}

TEST(CanvasScaleFitterWidget, NarrowScreensScaleByWidthAndWideOnesByHeight) {
  // The line is 9:16 = 0.5625. 5625 x 10000 lies exactly on it and still scales by width; one
  // pixel wider scales by height.
  struct Case {
    int w, h;
    float match;
  } cases[] = {{1080, 1920, 0.f}, {5626, 10000, 1.f}, {5625, 10000, 0.f}, {720, 1600, 0.f}, {1536, 2048, 1.f}};
  for (const auto& c : cases) {
    Engine e(screen(c.w, c.h));
    Object* o = e.createObject("Canvas");
    auto* scaler = o->addComponent<CanvasScaler>();
    // Starts at a value that no case expects, so a fitter that did nothing would fail. No frame is
    // stepped either: adding the component must be enough.
    scaler->setMatchWidthOrHeight(0.5f);
    o->addComponent<CanvasScaleFitter>();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.w << "x" << c.h;
  }
}

namespace {
// A window whose size the test sets, as a desktop window is resized.
struct ResizableWindow : Backend {
  // Read back through width() and height() at each call, so a change made by the test is seen in
  // the next frame.
  int w = 0, h = 0;
  void pump(Engine&) override {}
  void render(Engine&) override {}
  void present() override {}
  bool saveScreenshot(const std::filesystem::path&) override { return false; }
  int width() const override { return w; }
  int height() const override { return h; }
  bool headless() const override { return true; }
};
}  // namespace

// A window resized across the 9:16 line: the canvas scales on the other axis
// from the next frame on, and the measured canvas size follows it.
TEST(CanvasScaleFitterWidget, AResizedWindowIsFittedAndMeasuredAgain) {
  // Declared before the fixture, so it is destroyed after the engine that points to it.
  ResizableWindow window;
  window.w = 540;
  window.h = 960;
  widgettest::CanvasFixture f(screen(540, 960));
  f.engine.setBackend(&window);
  auto* scaler = f.canvas->addComponent<CanvasScaler>();
  f.canvas->addComponent<CanvasScaleFitter>();
  Object* bg = f.ui("Bg", {0.f, 0.f});
  bg->getComponent<RectTransform>()->stretchToParent();
  f.canvas->addComponent<CanvasSize>()->setBgRect(bg->getComponent<RectTransform>());
  // 900 x 1000 is wider than 9:16, so the height is held at 1920 and the width becomes 900 * 1920
  // / 1000 = 1728. The last step goes back across the line, to show that the fit works in both
  // directions.
  const struct {
    int w, h;
    float match, width, height;
  } steps[] = {{540, 960, 0.f, 1080.f, 1920.f}, {900, 1000, 1.f, 1728.f, 1920.f}, {540, 1200, 0.f, 1080.f, 2400.f}};
  for (const auto& s : steps) {
    window.w = s.w;
    window.h = s.h;
    f.engine.step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), s.match) << s.w << "x" << s.h;
    EXPECT_FLOAT_EQ(CanvasSize::Width, s.width) << s.w << "x" << s.h;
    EXPECT_FLOAT_EQ(CanvasSize::Height, s.height) << s.w << "x" << s.h;
  }
  // The engine was given a plain pointer to a local, so it is detached before the test ends.
  f.engine.setBackend(nullptr);
}

TEST(UIDragXWidget, DragStaysBetweenTheLimitsScaledByTheScreenWidth) {
  // The limits are 98 and 983 on a screen 1080 wide and shrink with the width: at 720 they are
  // about 65.3 and 655.3.
  struct Case {
    int w, h;
    float low, high;
  } cases[] = {{1080, 1920, 98.f, 983.f}, {720, 1280, 98.f * 720.f / 1080.f, 983.f * 720.f / 1080.f}};
  for (const auto& c : cases) {
    widgettest::CanvasFixture f(screen(c.w, c.h));
    Object* o = f.ui("Handle", {100.f, 100.f});
    o->addComponent<Image>();
    auto* drag = o->addComponent<UIDragX>();
    auto* rt = o->getComponent<RectTransform>();
    f.engine.step();
    const float cx = c.w / 2.f, cy = c.h / 2.f;
    InputInjector input(f.engine);
    // Ends 2 pixels from the screen's edge, beyond the upper limit, and 40 pixels higher, so one
    // drag tests both the clamp and the fixed y.
    input.drag({cx, cy}, {static_cast<float>(c.w) - 2.f, cy + 40.f}, 6);
    EXPECT_NEAR(rt->position().x, c.high, 1e-3f) << c.w;
    EXPECT_FLOAT_EQ(rt->position().y, cy) << "only x follows";
    // Starts from the upper limit because the handle was left there; a press elsewhere could miss
    // it.
    input.drag({c.high, cy}, {2.f, cy}, 6);
    EXPECT_NEAR(rt->position().x, c.low, 1e-3f) << c.w;
    // Precise: the point grabbed where the drag starts (past the threshold) stays under the finger.
    drag->m_isPrecision = true;
    rt->setPosition({cx, cy, 0.f});
    // The drag starts at cx + 32 and goes 100 further, so the handle moves exactly 100. Measured
    // from the press at cx + 20 it would move 112.
    input.dragPath({{cx + 20.f, cy}, {cx + 32.f, cy}, {cx + 132.f, cy}});
    EXPECT_NEAR(rt->position().x, cx + 100.f, 1e-3f);
  }
  EXPECT_FLOAT_EQ(98.f * 720.f / 1080.f, 65.333336f);
}

TEST(UIDragYWidget, PullIndicatorGrowsWithThePullAndShrinksOnRelease) {
  widgettest::CanvasFixture f(screen(1080, 1920));
  // A list with its pull indicators, the indicator component beside the scroll view.
  Object* list = f.ui("List", {800.f, 1400.f});
  list->addComponent<Image>();
  auto* scroll = list->addComponent<ScrollRect>();
  scroll->setHorizontal(false);
  Object* content = f.ui("Content", {800.f, 3000.f}, list);
  auto* crt = content->getComponent<RectTransform>();
  // Anchored and pivoted at the top edge, so y 0 shows the top of the list and pulling down makes
  // y negative.
  crt->setAnchorMin({0.5f, 1.f});
  crt->setAnchorMax({0.5f, 1.f});
  crt->setPivot({0.5f, 1.f});
  crt->setAnchoredPosition({0.f, 0.f});
  scroll->setContent(crt);
  Object* top = f.ui("AttTop", {800.f, 50.f});
  Object* bottom = f.ui("AttBottom", {800.f, 50.f});
  // The two start scales are neither 0 nor 1 and differ from each other, so a change to either
  // indicator is visible.
  top->transform().localScale = {1.f, 0.3f, 1.f};
  bottom->transform().localScale = {1.f, 0.7f, 1.f};
  auto* pull = list->addComponent<UIDragY>();
  pull->attTop = top->weak();
  pull->attBottom = bottom->weak();
  pull->contentTransform = crt->weakAs(crt);
  f.engine.step();

  InputInjector input(f.engine);
  auto topScale = [&] { return top->transform().localScale.y; };
  input.press({540.f, 1500.f});
  input.moveTo({540.f, 1450.f});
  EXPECT_FLOAT_EQ(topScale(), 0.3f) << "50 pixels: not yet a pull";
  // The pull is measured from here, not from the press, and 600 pixels give the full height: 1100
  // is 300 further down, a scale of 0.5, and 800 is 600 further, a scale of 1.
  input.moveTo({540.f, 1400.f});
  EXPECT_FLOAT_EQ(topScale(), 0.f) << "the pull begins here";
  EXPECT_LT(crt->anchoredPosition().y, -1.f) << "the list beside it hears the drag too";
  EXPECT_TRUE(pull->hasGetTopBonousY);
  input.moveTo({540.f, 1100.f});
  EXPECT_FLOAT_EQ(topScale(), 0.5f);
  input.moveTo({540.f, 800.f});
  EXPECT_FLOAT_EQ(topScale(), 1.f);
  input.moveTo({540.f, 500.f});
  EXPECT_FLOAT_EQ(topScale(), 1.f) << "full height beyond 600 pixels";
  input.release();
  EXPECT_FALSE(pull->hasGetTopBonousY);
  // The release starts a shrink for both indicators, including the bottom one, which this pull did
  // not stretch.
  ASSERT_TRUE(pull->top && pull->bottom);
  // Partway through the shrink: the scale has left 1 but not reached 0, so it is animated and does
  // not jump.
  f.engine.stepFrames(15);
  EXPECT_LT(topScale(), 1.f);
  EXPECT_GT(topScale(), 0.f);

  // A new pull during the shrink kills the top shrink and sets the scale itself.
  auto shrinking = pull->top;
  input.press({540.f, 1500.f});
  input.moveTo({540.f, 1350.f});
  // The pull starts at 1350, so this is 60 pixels into it: 60 / 600 = 0.1.
  input.moveTo({540.f, 1290.f});
  EXPECT_FALSE(shrinking->isActive());
  EXPECT_FLOAT_EQ(topScale(), 0.1f);
  // The finger is still down, so a shrink that had survived would pull the scale below 0.1 during
  // these frames.
  f.engine.stepFrames(60);
  EXPECT_FLOAT_EQ(topScale(), 0.1f);
  EXPECT_FLOAT_EQ(bottom->transform().localScale.y, 0.f) << "the bottom shrink ran on, in 0.8 s";
  input.release();
  f.engine.stepFrames(60);
  EXPECT_FLOAT_EQ(topScale(), 0.f);
  // The shrink changes the height alone.
  EXPECT_FLOAT_EQ(top->transform().localScale.x, 1.f);
}

namespace {

// The settings dialog in miniature: the five canvases, a module "SettingModule"
// holding the slider widget, and a scrolling list.
struct SliderInList : ::testing::Test {
  // No canvas here has a scaler, so one canvas unit is one pixel and drag distances can be
  // compared directly with content positions.
  Engine engine{screen(1080, 1920)};
  Object* canvases[5] = {};
  ChidlSlider* slider = nullptr;
  ChildScroll* list = nullptr;
  RectTransform* content = nullptr;

  // Makes an object with a sized RectTransform; the last argument is its anchored position, the
  // parent's anchor point by default.
  Object* ui(const char* name, Object* parent, Vec2 size, Vec2 at = {}) {
    Object* o = engine.createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return o;
  }

  void SetUp() override {
    const char* tags[] = {"Canvas", "GameCanvas", "UICanvas", "GuideCanvas", "OtherCanvas"};
    for (int i = 0; i < 5; ++i) {
      canvases[i] = engine.createObject(tags[i]);
      canvases[i]->setTag(tags[i]);
      canvases[i]->addComponent<Canvas>()->setSortingOrder(i);
    }
    // Placed on canvas 2, UICanvas. The object's name is the key by which the module is found and
    // later removed.
    Object* module = ui("SettingModule", canvases[2], {1080.f, 1920.f});
    Object* listObj = ui("List", module, {800.f, 1000.f});
    listObj->addComponent<Image>();
    list = listObj->addComponent<ChildScroll>();
    list->setHorizontal(false);
    // Without inertia the content stops with the finger, which the exact position checks need.
    list->setInertia(false);
    content = ui("Content", listObj, {800.f, 3000.f})->getComponent<RectTransform>();
    content->setAnchorMin({0.5f, 1.f});
    content->setAnchorMax({0.5f, 1.f});
    content->setPivot({0.5f, 1.f});
    content->setAnchoredPosition({0.f, 0.f});
    list->setContent(content);
    // Far below the visible part of the list, so the presses at y 800 land on the list itself and
    // not on the slider.
    Object* s = ui("GameModeSlider#", content->object(), {400.f, 40.f}, {0.f, -1500.f});
    s->addComponent<Image>();
    slider = s->addComponent<ChidlSlider>();
    auto* base = module->addComponent<KorvaneFrame::UI::UIModuleBase>();
    // The manager is first fetched once the five tagged canvases exist.
    KorvaneFrame::UI::UIManager::GetInstance()->AddModule(base);
    engine.step();
  }
};

}  // namespace

TEST(ChildScrollAngles, MostlyVerticalStepsScrollAndTheRestSwitchTheSliderOn) {
  // The angle is measured from straight up and has no sign, so left and right give the same value.
  // Steps under 45 or over 135 degrees scroll; both limits belong to the slider. A step of zero
  // counts as 0 degrees and scrolls.
  struct Case {
    Vec2 delta;
    float angle;
    bool scrolls;
  } cases[] = {{{0.f, 0.f}, 0.f, true},     {{0.f, 5.f}, 0.f, true},    {{0.f, -5.f}, 180.f, true},
               {{3.f, 3.f}, 45.f, false},   {{3.f, -3.f}, 135.f, false}, {{-7.f, 7.f}, 45.f, false},
               {{5.f, 0.f}, 90.f, false},   {{1.f, 2.f}, 26.565f, true}, {{2.f, 1.f}, 63.435f, false},
               {{2.f, -1.f}, 116.565f, false}, {{1.f, -2.f}, 153.435f, true}};
  for (const auto& c : cases) {
    EXPECT_NEAR(ChildScroll::UpAngle(c.delta), c.angle, 1e-3f) << c.delta.x << "," << c.delta.y;
    EXPECT_EQ(ChildScroll::ScrollsList(c.delta), c.scrolls) << c.delta.x << "," << c.delta.y;
  }
}

TEST_F(SliderInList, AVerticalDragScrollsWithTheSliderOffAndItsEndSwitchesItOn) {
  InputInjector input(engine);
  input.press({540.f, 800.f});
  input.moveTo({540.f, 850.f});
  // The first move only begins the drag, so the content has moved by the second step's 50 pixels
  // and not by 100.
  input.moveTo({540.f, 900.f});
  EXPECT_NEAR(content->anchoredPosition().y, 50.f, 1e-3f) << "scrolled from where the drag began";
  EXPECT_FALSE(slider->enabled());
  input.moveTo({600.f, 900.f});  // 90 degrees: the list stays, the slider comes back
  EXPECT_NEAR(content->anchoredPosition().y, 50.f, 1e-3f);
  EXPECT_TRUE(slider->enabled());
  input.moveTo({640.f, 940.f});  // exactly 45 degrees
  EXPECT_NEAR(content->anchoredPosition().y, 50.f, 1e-3f);
  EXPECT_TRUE(slider->enabled());
  // Straight up again, so the slider goes off a second time; this leaves the release below
  // something to switch back on.
  input.moveTo({640.f, 1000.f});
  EXPECT_FALSE(slider->enabled());
  input.release();
  EXPECT_TRUE(slider->enabled()) << "the end of the drag";
}

// The release repeats the press where the finger came up; a switch's press
// moves nothing (a tap or a drag does), so the release only ends the pressed look.
TEST_F(SliderInList, TheSwitchTakesItsReleaseAsAPressThere) {
  // With whole numbers the slider has just the values 0 and 1 and acts as a switch.
  slider->setWholeNumbers(true);
  auto* rt = slider->object()->getComponent<RectTransform>();
  Vec3 corners[4];
  rt->getWorldCorners(corners);
  // Corner 0 is the bottom left, 1 the top left and 2 the top right, so the touches below lie at
  // mid height.
  const float left = corners[0].x, width = corners[2].x - corners[0].x, y = (corners[0].y + corners[1].y) / 2.f;
  PointerEventData e;
  e.pressPosition = e.position = {left + 0.1f * width, y};
  slider->onPointerDown(e);
  // The release is at 90 % of the width, where a press that set the value would round to 1; the
  // value must still be 0.
  e.position = {left + 0.9f * width, y};
  e.releasedThisFrame = true;
  slider->onPointerUp(e);
  EXPECT_EQ(slider->value(), 0.f);
  EXPECT_FALSE(slider->isPressed());
}

TEST_F(SliderInList, WithoutTheSettingsDialogTheListOnlyScrolls) {
  // The slider is reached through this module, so without it the drag has no slider to switch and
  // must neither fail nor log an error.
  KorvaneFrame::UI::UIManager::GetInstance()->RemoveModule("SettingModule");
  Log::Capture log;
  InputInjector input(engine);
  input.drag({540.f, 800.f}, {540.f, 900.f}, 4);
  EXPECT_GT(content->anchoredPosition().y, 50.f);
  EXPECT_TRUE(slider->enabled());
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST(BoxColliderAdjustWidget, FitsTheColliderToTheRectangleOnce) {
  widgettest::CanvasFixture f;
  Log::Capture log;
  Object* a = f.ui("A", {200.f, 100.f});
  // With the pivot in the corner the rectangle runs from (0, 0) to (200, 100), so the collider
  // needs an offset of (100, 50). A centred pivot would give zero and prove nothing.
  a->getComponent<RectTransform>()->setPivot({0.f, 0.f});
  auto* ca = a->addComponent<BoxCollider2D>();
  a->addComponent<BoxColliderAdjust>();
  Object* b = f.ui("B", {200.f, 100.f});
  auto* cb = b->addComponent<BoxCollider2D>();
  cb->setSize({5.f, 6.f});
  // Fitting is switched off for this one, so its odd size must survive the frame.
  b->addComponent<BoxColliderAdjust>()->AdjustBoxCollider = false;
  Object* c = f.ui("C", {200.f, 100.f});
  // This object has no collider. The message appears although fitting is off, so the collider is
  // looked up whatever the flag says.
  c->addComponent<BoxColliderAdjust>()->AdjustBoxCollider = false;
  f.engine.step();
  EXPECT_EQ(ca->offset(), (Vec2{100.f, 50.f}));
  EXPECT_EQ(ca->size(), (Vec2{200.f, 100.f}));
  EXPECT_EQ(cb->size(), (Vec2{5.f, 6.f}));
  EXPECT_EQ(cb->offset(), (Vec2{0.f, 0.f}));
  EXPECT_EQ(log.count(LogLevel::Info, "can't find collider"), 1) << "only the object without one";
  // A later resize is not followed; the collider keeps the size from its first frame.
  a->getComponent<RectTransform>()->setSizeDelta({50.f, 50.f});
  f.engine.step();
  EXPECT_EQ(ca->size(), (Vec2{200.f, 100.f})) << "fitted once";
}
