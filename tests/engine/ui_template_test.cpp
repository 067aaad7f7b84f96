// UI templates: building the tree, binding handlers by method name, and the
// errors a broken template gives (file and line, never a crash).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTemplate.h"
#include "ui_support.h"

using namespace engine;

namespace {

// Records what its creation hook and its handlers were given, so the tests can read it back. The
// starting values, such as -1, mean that nothing has been called yet.
struct Probe : Component {
  int value = -1;
  bool toggled = false;
  int taps = 0;
  Vec2 lastTap;
  int objectsSeenOnCreate = -1;
  bool widgetHadImageOnCreate = false;
  // Walks the tree below its own object with a stack and counts the objects, itself included. Had
  // creation started while the tree was still being built, the count would be too low or the
  // child's Image missing.
  void onCreate() override {
    std::vector<Object*> stack{object()};
    objectsSeenOnCreate = 0;
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      ++objectsSeenOnCreate;
      for (auto* c : o->children()) stack.push_back(c);
    }
    if (Object* ok = object()->find("Ok#")) widgetHadImageOnCreate = ok->getComponent<Image>() != nullptr;
  }
  void OnValue(int v) { value = v; }
  void OnToggle(bool on) { toggled = on; }
  void OnTapped(PointerEventData& e) {
    ++taps;
    lastTap = e.position;
  }
  // The message is what the test looks for in the log.
  void Throw() { throw LookupError("no widget Missing#"); }
};

struct TemplateFixture : ::testing::Test {
  Engine engine{EngineConfig{}};
  // Runs once before the suite's first test. Templates name handlers as Type.Method, and those
  // names are looked up among the ones registered here, so this has to happen before a template
  // that uses them is loaded.
  static void SetUpTestSuite() {
    ComponentRegistry::add<Probe>("Probe");
    ComponentRegistry::addMethod("Probe", "OnValue", &Probe::OnValue);
    ComponentRegistry::addMethod("Probe", "OnToggle", &Probe::OnToggle);
    ComponentRegistry::addMethod("Probe", "OnTapped", &Probe::OnTapped);
    ComponentRegistry::addMethod("Probe", "Throw", &Probe::Throw);
  }
  // Template names are resolved below this folder, and each test has a new engine, so the root is
  // set again each time.
  void SetUp() override { engine.resources().setRoots({uitest::fixture("res")}); }
};

TEST_F(TemplateFixture, InstantiateBuildsTheWholeTreeBeforeAnyComponentStarts) {
  auto t = UiTemplate::load("Probe");
  // The short name and the one with its folder must lead to the same template object.
  EXPECT_EQ(UiTemplate::load("UI/Probe"), t) << "loaded once, kept";
  Object* root = t->instantiate();
  EXPECT_EQ(root->name(), "Probe");
  EXPECT_EQ(root->tag(), "GameCanvas");
  auto* probe = root->getComponent<Probe>();
  ASSERT_TRUE(probe);
  // The root counts as one of the six.
  EXPECT_EQ(probe->objectsSeenOnCreate, 6);
  EXPECT_TRUE(probe->widgetHadImageOnCreate);
  Object* hidden = root->find("Hidden#");
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(hidden->getComponent<Image>()->created()) << "inactive objects wait for their activation";
  auto* rt = RectTransform::of(hidden);
  EXPECT_EQ(rt->anchorMax(), (Vec2{1.f, 0.f}));
  EXPECT_EQ(rt->sizeDelta(), (Vec2{-20.f, 80.f}));
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{0.f, 40.f}));
  EXPECT_EQ(rt->localEulerAngles(), (Vec3{0.f, 0.f, 15.f}));
  EXPECT_EQ(rt->localScale(), (Vec3{2.f, 2.f, 1.f}));
  EXPECT_EQ(hidden->getComponent<Image>()->color(), (Color{1.f, 0.f, 0.f, 1.f}));

  Object* second = t->instantiate(root);
  EXPECT_EQ(second->parent(), root);
  // The first tree now contains the second, so two widgets of this name lie below the root. Each
  // tree must still find its own.
  EXPECT_NE(second->find("Ok#"), root->find("Ok#"));
}

TEST_F(TemplateFixture, HandlersBoundByMethodNameRunAndAFailingOneDoesNotStopTheRest) {
  Object* root = UiTemplate::load("Probe")->instantiate();
  auto* probe = root->getComponent<Probe>();
  engine.step();
  InputInjector input(engine);
  // Has to be in place before the tap, as the error is logged while the handlers run.
  Log::Capture log;
  input.tap("Ok#");
  // The tap carries no number: a binding can hold the argument itself, in the form
  // Probe.OnValue(1).
  EXPECT_EQ(probe->value, 7);
  // The exception thrown by Throw must not leave the tap; it is turned into one logged error.
  EXPECT_EQ(log.count(LogLevel::Error, "no widget Missing#"), 1);

  input.tap("Switch*");
  EXPECT_TRUE(probe->toggled);
  EXPECT_TRUE(root->find("Switch*")->getComponent<Toggle>()->isOn());
  // A second tap shows that the handler is given the new state and is not merely told of a change.
  input.tap("Switch*");
  EXPECT_FALSE(probe->toggled);

  const Vec2 pad = input.pointOf("Probe/Pad");
  input.tap(pad);
  // A handler that takes the event data gets the pointer's position, which must be the tapped
  // point itself.
  EXPECT_EQ(probe->taps, 1);
  EXPECT_EQ(probe->lastTap, pad);
  input.drag(pad, pad + Vec2{60.f, 0.f}, 3);
  EXPECT_EQ(probe->taps, 2) << "the drag's end, and no click";
  EXPECT_THROW(input.pointOf("Nothing#"), LookupError);
}

TEST_F(TemplateFixture, BrokenTemplatesNameTheFileAndLine) {
  struct Case {
    const char* what;
    const char* xml;
    // Only the beginning of the message, so a parser's own wording may follow.
    const char* message;  // after "bad.xml:"
  } cases[] = {
      {"malformed XML", "<Object name=\"A\">\n  <Object name=\"B\">\n</Object>\n", "3: malformed XML"},
      {"unknown component", "<Object name=\"A\">\n  <Image/>\n  <Frobnicator size=\"3\"/>\n</Object>",
       "3: unknown component \"Frobnicator\" on \"A\""},
      {"duplicate widget",
       "<Object name=\"A\">\n  <Object name=\"Ok#\"/>\n  <Object name=\"Box\">\n    <Object name=\"Ok#\"/>\n  </Object>\n</Object>",
       "4: duplicate widget name \"Ok#\""},
      {"unknown method", "<Object name=\"A\">\n  <Button onClick=\"Probe.Missing\"/>\n</Object>",
       "2: onClick: no method Probe.Missing"},
      {"handler without a type", "<Object name=\"A\">\n  <Button onClick=\"Click\"/>\n</Object>",
       "2: onClick: handler \"Click\" is not Type.Method"},
      {"root element", "<Thing name=\"A\"/>", "1: the template's root element must be <Object>"},
      {"object without a name", "<Object name=\"A\">\n  <Object/>\n</Object>", "2: an <Object> without a name"},
      {"unknown object attribute", "<Object name=\"A\" visible=\"no\"/>", "1: unknown attribute \"visible\""},
  };
  for (auto& c : cases) {
    try {
      // Parsing alone must find these errors, before any object is made.
      UiTemplate::parse(c.xml, "bad.xml");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const TemplateError& e) {
      // rfind with position 0 can match only at the start, so this asks whether the text begins
      // with the expected words.
      EXPECT_EQ(std::string(e.what()).rfind(std::string("bad.xml:") + c.message, 0), 0u) << c.what << ": " << e.what();
    }
  }
}

TEST_F(TemplateFixture, BadPropertiesAndReferencesFailAtInstantiationAndLeaveNothing) {
  struct Case {
    const char* what;
    const char* xml;
    // Holds the file name as well, unlike the table of the previous test.
    const char* message;
  } cases[] = {
      {"misspelt property", "<Object name=\"A\">\n  <Image colour=\"red\"/>\n</Object>",
       "bad.xml:2: unknown property \"colour\" of Image"},
      {"bad number", "<Object name=\"A\">\n  <Image fillAmount=\"lots\"/>\n</Object>",
       "bad.xml:2: \"lots\" is not a number"},
      {"bad enum", "<Object name=\"A\">\n  <Image type=\"Wavy\"/>\n</Object>", "bad.xml:2: unknown value \"Wavy\" of type"},
      {"bad colour", "<Object name=\"A\">\n  <Text color=\"#12\"/>\n</Object>", "bad.xml:2: \"#12\" is not a colour"},
      {"missing reference", "<Object name=\"A\">\n  <Image/>\n  <Button targetGraphic=\"Nope\"/>\n</Object>",
       "bad.xml:3: targetGraphic: no object \"Nope\""},
      {"no component for a handler", "<Object name=\"A\">\n  <Button onClick=\"Probe.OnValue(1)\"/>\n</Object>",
       "bad.xml:2: onClick: no Probe component for Probe.OnValue(1)"},
      {"bad rect", "<Object name=\"A\">\n  <RectTransform sizeDelta=\"1\"/>\n</Object>",
       "bad.xml:2: \"1\" is not two numbers"},
  };
  for (auto& c : cases) {
    // Stands outside the try block because parsing must succeed here: these mistakes come to light
    // only when values are converted and names are looked up in a real tree.
    auto t = UiTemplate::parse(c.xml, "bad.xml");
    const size_t before = engine.objectCount();
    try {
      t->instantiate();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const TemplateError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.what << ": " << e.what();
    }
    // A failure can come late, as in the missing reference, where the object and its Image come
    // before the faulty line. Whatever was built by then must be gone again.
    EXPECT_EQ(engine.objectCount(), before) << c.what;
  }
  Log::Capture log;
  // The same mistake through the variant that does not throw: the caller gets null and the reason
  // goes to the log.
  EXPECT_EQ(UiTemplate::parse(cases[0].xml, "bad.xml")->tryInstantiate(), nullptr);
  EXPECT_EQ(log.count(LogLevel::Error, "bad.xml:2:"), 1);
  // A missing template is reported with the same exception type as a broken one.
  EXPECT_THROW(UiTemplate::load("NoSuchTemplate"), TemplateError);
}

}  // namespace
