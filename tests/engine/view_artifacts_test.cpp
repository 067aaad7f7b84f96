// Headless screenshots for people to look at: a card flying along a path with
// an OutBack ease (its trail drawn as dots), and a dialog view showing while
// the time scale is 0. The PNGs go to the test artifacts folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "engine/view/View.h"

using namespace engine;

namespace {
struct ArtifactTest : ::testing::Test {
  // The lambda is called on the spot, since the engine needs its finished configuration when the
  // member is initialised. The size matches the backend's.
  Engine engine{[] {
    EngineConfig c;
    c.width = 540;
    c.height = 960;
    return c;
  }()};
  std::unique_ptr<SdlBackend> backend;
  Object* canvas = nullptr;
  std::filesystem::path dir = QUELT_TEST_ARTIFACTS;

  void SetUp() override {
    std::string why;
    backend = SdlBackend::createHeadless(540, 960, &why);
    // A fatal failure in SetUp keeps the test's body from running, so the tests can use the
    // backend without checking it.
    ASSERT_TRUE(backend) << why;
    engine.setBackend(backend.get());
    canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>();  // 1080 x 1920 reference, as the game's canvases
    // Needed before a template with a View element is parsed, because parsing rejects component
    // names it does not know.
    View::registerComponent();
  }
  // The backend is declared after the engine and is destroyed before it, so the engine has to let
  // go of it here.
  void TearDown() override { engine.setBackend(nullptr); }

  // Position and size are in canvas units relative to the parent. The Image is returned so that
  // callers can reach its object and hang further boxes or labels below it.
  Image* box(const std::string& name, Object* parent, Vec2 pos, Vec2 size, Color color) {
    Object* o = engine.createObject(name, parent);
    auto* r = RectTransform::ensure(o);
    r->setAnchoredPosition(pos);
    r->setSizeDelta(size);
    auto* img = o->addComponent<Image>();
    img->setColor(color);
    return img;
  }
  // The label fills its parent and centres its text, so it is placed and sized through the box it
  // is put in.
  Text* label(Object* parent, const std::string& text, int size, Color color) {
    Object* o = engine.createObject("Label", parent);
    RectTransform::ensure(o)->stretchToParent();
    auto* t = o->addComponent<Text>();
    t->setText(text);
    t->setFontSize(size);
    t->setFont("DejaVuSans-Bold");
    t->setAlignment(TextAnchor::MiddleCenter);
    t->setColor(color);
    return t;
  }
  void shot(const std::string& file) { ASSERT_TRUE(backend->saveScreenshot(dir / file)) << file; }
};
}  // namespace

TEST_F(ArtifactTest, CardFliesAlongAPathWithOutBack) {
  // The empty size does not matter, as stretching to the parent replaces it.
  RectTransform::of(box("Table", canvas, {}, {}, Color::rgba8(22, 92, 60))->object())->stretchToParent();
  // The box is transparent and serves only to give the caption its place.
  Text* caption = label(box("Caption", canvas, {0.f, 860.f}, {1000.f, 100.f}, Color::clear())->object(),
                        "path of 3 points, OutBack, 1 s", 40, Color::white());
  (void)caption;
  box("Start", canvas, {0.f, -700.f}, {26.f, 26.f}, Color::rgba8(200, 200, 200));
  const Vec2 points[] = {{-320.f, -250.f}, {0.f, 200.f}, {250.f, 420.f}};
  std::vector<Vec3> world;
  for (Vec2 p : points) {
    Image* mark = box("Mark", canvas, p, {26.f, 26.f}, Color::rgba8(230, 60, 50));
    // The path takes world positions while the points are in canvas units, so each mark is placed
    // first and its world position read back.
    world.push_back(RectTransform::of(mark->object())->position());
  }
  // The dark edge is a little larger than the white face lying on it, which leaves a rim of about
  // 5 units: (196.2 - 186) / 2 = 5.1 across and (271.8 - 262) / 2 = 4.9 up and down.
  Image* edge = box("Card", canvas, {0.f, -700.f}, {196.2f, 271.8f}, Color::rgba8(40, 40, 40));
  Image* face = box("Face", edge->object(), {}, {186.f, 262.f}, Color::white());
  label(face->object(), "A\n\u2660", 64, Color::black());
  auto* card = RectTransform::of(edge->object());

  // The card's place below the table's centre is not among the points; the flight begins there.
  // OutBack runs past the target and comes back, so the card may lie beyond the last point for a
  // while.
  UiTweens::path(card, world, 1.f)->setEase(Ease::OutBack);
  Tweens::localRotate(card->object(), {0.f, 0.f, -30.f}, 1.f)->setEase(Ease::OutBack);
  // Read before the first step, while the card has not moved yet.
  const Vec3 start = card->position();
  engine.step();
  shot("tween_card_path_0.png");
  // With the steps before and after the loop there are 68, enough for the flight of one second to
  // end. Pictures 1 to 4 are taken at steps 15, 30, 45 and 60.
  for (int f = 1; f <= 66; ++f) {
    engine.step();
    // A dot on the trail, beneath the card.
    Image* dot = box("Dot", canvas, {}, {14.f, 14.f}, Color::rgba8(250, 210, 60, 200));
    RectTransform::of(dot->object())->setPosition(card->position());
    // A new object comes last among its siblings and would be drawn over the card. Taking the
    // card's index puts the dot just below it and moves the card up by one, which is why the index
    // is read anew each time.
    dot->object()->setSiblingIndex(card->object()->siblingIndex());
    if (f % 15 == 0) shot("tween_card_path_" + std::to_string(f / 15) + ".png");
  }
  engine.step();
  shot("tween_card_path_end.png");
  // Compared only after the flight is over, as the overshoot would fail the check earlier.
  EXPECT_NEAR(card->position().x, world.back().x, 1e-2);
  EXPECT_NEAR(card->position().y, world.back().y, 1e-2);
  EXPECT_NE(start.y, card->position().y);
}

TEST_F(ArtifactTest, DialogViewShowsAtTimeScaleZero) {
  RectTransform::of(box("Table", canvas, {}, {}, Color::rgba8(22, 92, 60))->object())->stretchToParent();
  // The mask and the panel are siblings, and only the panel carries the View, so the mask stays
  // still while the panel moves, grows and fades in.
  const char* xml = R"(
<Object name="SettingDialog">
  <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
  <Object name="Mask"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Image color="#00000090"/></Object>
  <Object name="DialogPanel#">
    <RectTransform sizeDelta="860 700"/>
    <Image color="#F3E9D2"/>
    <CanvasGroup/>
    <View category="Dialog" name="SettingDialog">
      <Show edge="Bottom" scale="0.8" fade="true" ease="OutBack" duration="0.4"/>
      <Hide scale="0.8" fade="true" ease="InQuad" duration="0.2"/>
    </View>
    <Object name="Title">
      <RectTransform anchorMin="0 1" anchorMax="1 1" sizeDelta="0 140" anchoredPosition="0 -90"/>
      <Text text="Settings" fontSize="64" fontStyle="Bold" alignment="MiddleCenter" color="#5A3E1B"/>
    </Object>
    <Object name="Line">
      <RectTransform sizeDelta="760 110" anchoredPosition="0 20"/>
      <Image color="#E2D3B0"/>
      <Object name="Label"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="-40 0"/>
        <Text text="Quick game" fontSize="44" alignment="MiddleLeft" color="#3B2A12"/></Object>
    </Object>
    <Object name="OkBtn#">
      <RectTransform sizeDelta="320 120" anchoredPosition="0 -220"/>
      <Image color="#2F7DD1"/>
      <Object name="Label"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
        <Text text="OK" fontSize="56" fontStyle="Bold" alignment="MiddleCenter" color="white"/></Object>
    </Object>
  </Object>
</Object>)";
  // The second argument stands in for a file name in error messages.
  Object* dialog = UiTemplate::parse(xml, "SettingDialog")->instantiate(canvas);
  // The View sits on a child, so the search has to go below the dialog's root.
  View* view = dialog->getComponentInChildren<View>();
  ASSERT_NE(view, nullptr);
  // Game time stands still from here on; the dialog must open all the same, as it would over a
  // paused game.
  engine.time().setTimeScale(0.f);
  // Starts from the hidden state, so that the progress of 1 at the end is the work of show().
  view->setVisible(false);
  view->show();
  // The 25 steps have to cover the 0.4 seconds of the Show element. Pictures 0 to 4 are taken at
  // steps 0, 6, 12, 18 and 24.
  for (int f = 0; f <= 24; ++f) {
    engine.step();
    if (f % 6 == 0) shot("view_dialog_show_" + std::to_string(f / 6) + ".png");
  }
  // Compared exactly: a finished animation must land on its end values and leave no remainder of
  // the overshoot or of the slide from the bottom.
  EXPECT_EQ(view->visibilityProgress(), 1.f);
  EXPECT_EQ(view->rectTransform()->anchoredPosition(), (Vec2{0.f, 0.f}));
}
