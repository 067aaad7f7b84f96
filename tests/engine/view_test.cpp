// Views: show and hide by the template's animation on unscaled time, a hide
// from a group faded by code, their events bound in the template, the hide of a
// category and name, and template errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateError.h"
#include "engine/ui/UiTemplate.h"
#include "engine/view/View.h"

using namespace engine;

namespace {
// The probe's handlers write through this pointer without a null test. TearDown clears it while
// the engine member still lives, so no shown or hidden event may fire while the engine is being
// destroyed.
std::vector<std::string>* gEvents = nullptr;

struct ViewProbe : Component {
  void OnShown() { gEvents->push_back(object()->name() + " shown"); }
  void OnHidden() { gEvents->push_back(object()->name() + " hidden"); }
};

// At 60 frames a second the show takes 30 frames, and the hide takes 6 frames of delay plus 15 of
// animation, 21 in all. The frame counts in the tests come from these numbers.
const char* kDialog = R"(
<Object name="Dialog">
  <RectTransform sizeDelta="400 300"/>
  <ViewProbe/>
  <View category="Dialog" name="Demo" onShowFinished="ViewProbe.OnShown" onHideFinished="ViewProbe.OnHidden">
    <Show edge="Bottom" fade="true" ease="OutQuad" duration="0.5"/>
    <Hide scale="0.5" fade="true" ease="Linear" duration="0.25" delay="0.1"/>
  </View>
</Object>)";

struct ViewTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> events;
  Object* canvas = nullptr;

  void SetUp() override {
    gEvents = &events;
    // Templates name View, ViewProbe and its two methods as text, so all of them are registered
    // before the first make().
    View::registerComponent();
    ComponentRegistry::add<ViewProbe>("ViewProbe");
    ComponentRegistry::addMethod("ViewProbe", "OnShown", &ViewProbe::OnShown);
    ComponentRegistry::addMethod("ViewProbe", "OnHidden", &ViewProbe::OnHidden);
    canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
  }
  void TearDown() override { gEvents = nullptr; }
  View* make(const char* xml, const std::string& label = "dialog") {
    Object* o = UiTemplate::parse(xml, label)->instantiate(canvas);
    return o->getComponent<View>();
  }
};
}  // namespace

TEST_F(ViewTest, ShowsAndHidesByItsAnimationAtTimeScaleZero) {
  View* v = make(kDialog);
  ASSERT_NE(v, nullptr);
  auto* rect = v->rectTransform();
  auto* group = v->canvasGroup();
  ASSERT_NE(group, nullptr);
  // Scaled time now stands still, so whatever moves below runs on unscaled time.
  engine.time().setTimeScale(0.f);

  v->setVisible(false);
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(v->visibilityProgress(), 0.f);
  EXPECT_EQ(group->alpha(), 0.f);
  // Hidden below the screen: the dialog's top edge (centre 480 + 150) goes to 0.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -630.f);

  v->show();
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(group->blocksRaycasts());
  Tweens::pauseAll();  // the game's tweens: the view's animation goes on
  Tweens::killAll();
  engine.stepFrames(15);  // 0.25 s: it starts in the frame after the one it was made in
  // Half of the 0.5 s has passed and OutQuad gives 1 - (1 - 0.5)^2 = 0.75, so a quarter of the 630
  // units is left to travel. The alpha follows the same eased value.
  EXPECT_NEAR(v->visibilityProgress(), 0.75f, 1e-4);
  EXPECT_NEAR(rect->anchoredPosition().y, -630.f * 0.25f, 1e-2);
  EXPECT_NEAR(group->alpha(), 0.75f, 1e-4);
  EXPECT_TRUE(events.empty());
  engine.stepFrames(15);
  EXPECT_EQ(v->visibilityProgress(), 1.f);
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{0.f, 0.f}));
  EXPECT_EQ(group->alpha(), 1.f);
  EXPECT_EQ(events, (std::vector<std::string>{"Dialog shown"}));

  v->show();  // already visible: nothing
  v->hide();
  EXPECT_FALSE(group->blocksRaycasts());  // stops taking touches at once
  engine.stepFrames(6);                   // the delay of 0.1 s
  EXPECT_EQ(rect->localScale().x, 1.f);
  engine.stepFrames(6);  // 0.1 s of 0.25
  // 0.1 s of 0.25 s is 0.4 of a linear hide: the scale has gone 0.4 of the way from 1 to 0.5,
  // which is 0.8, and the alpha from 1 to 0.6.
  EXPECT_NEAR(rect->localScale().x, 0.8f, 1e-4);
  EXPECT_NEAR(group->alpha(), 0.6f, 1e-4);
  engine.stepFrames(9);
  EXPECT_EQ(rect->localScale().x, 0.5f);
  EXPECT_EQ(group->alpha(), 0.f);
  EXPECT_EQ(events, (std::vector<std::string>{"Dialog shown", "Dialog hidden"}));
  // Hiding a hidden view must not raise the event again; 30 frames would cover a whole second hide
  // of 21.
  v->hide();
  engine.stepFrames(30);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(ViewTest, HideViewsReachesEveryVisibleViewOfTheCategoryAndName) {
  // The View has no name attribute, so it is found under the name of its object.
  const char* banner = R"(
<Object name="SpadeAnime">
  <ViewProbe/>
  <View category="WidgetAnime" onHideFinished="ViewProbe.OnHidden"><Hide fade="true" duration="0.1"/></View>
</Object>)";
  make(banner);
  make(banner);
  View* other = make(kDialog);
  View* hiddenOne = make(banner);
  // This banner is still found by find() but not counted by hideViews(). setVisible() also raises
  // no event, though the handler is bound, so only two entries are expected.
  hiddenOne->setVisible(false);
  ASSERT_EQ(View::find("WidgetAnime", "SpadeAnime").size(), 3u);
  EXPECT_EQ(View::hideViews("WidgetAnime", "SpadeAnime"), 2);
  // The fade of 0.1 s takes 6 frames; the other two leave room for its start.
  engine.stepFrames(8);
  EXPECT_EQ(events, (std::vector<std::string>{"SpadeAnime hidden", "SpadeAnime hidden"}));
  EXPECT_TRUE(other->isVisible());
  EXPECT_EQ(View::hideViews("WidgetAnime", "Nothing"), 0);
}

TEST_F(ViewTest, ADestroyedViewStopsWithoutEvents) {
  View* v = make(kDialog);
  v->setVisible(false);
  v->show();
  // The show is 5 frames into its 30 when the object goes; the 40 frames after that would reach
  // its end if it still ran.
  engine.stepFrames(5);
  engine.destroy(v->object());
  engine.stepFrames(40);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(View::find("Dialog", "Demo").empty());
}

TEST_F(ViewTest, TemplatesMayStartHiddenAndBadAnimationsAreErrors) {
  View* v = make(R"(<Object name="Win"><View visible="false"><Show offset="0 -200" duration="0.2"/></View></Object>)");
  EXPECT_FALSE(v->isVisible());
  // The hidden state has alpha 0 even though this Show asks for no fade, and the group is there
  // although the template lists none.
  EXPECT_EQ(v->canvasGroup()->alpha(), 0.f);
  EXPECT_FLOAT_EQ(v->rectTransform()->anchoredPosition().y, -200.f);
  EXPECT_EQ(v->viewName(), "Win");

  // Each template has a single mistake: an unknown ease, an edge together with an offset, an
  // unknown child, an unknown edge and an unknown attribute.
  const char* bad[] = {
      R"(<Object name="A"><View><Show ease="Springy"/></View></Object>)",
      R"(<Object name="B"><View><Show edge="Left" offset="1 2"/></View></Object>)",
      R"(<Object name="C"><View><Wiggle/></View></Object>)",
      R"(<Object name="D"><View><Show edge="Sideways"/></View></Object>)",
      R"(<Object name="E"><View speed="2"/></Object>)",
  };
  for (const char* xml : bad) {
    SCOPED_TRACE(xml);
    EXPECT_THROW(UiTemplate::parse(xml, "bad")->instantiate(canvas), TemplateError);
  }
}

TEST_F(ViewTest, AHideFadesFromTheAlphaTheViewShows) {
  View* v = make(kDialog);
  auto* group = v->canvasGroup();
  group->setAlpha(0.4f);  // faded by code while shown
  v->hide();
  engine.stepFrames(6 + 6);  // the delay, then 0.1 s of 0.25
  // The fade starts at the current 0.4 and is 0.4 done, leaving 0.24. Starting from 1 would give
  // 0.6 and make the view flash brighter.
  EXPECT_NEAR(group->alpha(), 0.4f * 0.6f, 1e-4);
  engine.stepFrames(9);
  EXPECT_EQ(group->alpha(), 0.f);

  // Faded out by code, the hide never shows it again.
  v->setVisible(true);
  group->setAlpha(0.f);
  v->hide();
  // 25 frames span the delay and the animation, 21 together, so a jump in any single frame is
  // caught.
  for (int i = 0; i < 25; ++i) {
    engine.step();
    ASSERT_EQ(group->alpha(), 0.f) << "frame " << i;
  }
}
