// UI modules: loading by name onto a canvas, the one instance per name, the
// unstacked names, widget registration, views, the module pool's failures, and
// a scene without one of its canvases.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/LookupError.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/UIWidget.h"
#include "ui_support.h"

using engine::LogLevel;
using KorvaneFrame::UI::CanvasType;
using KorvaneFrame::UI::UIModuleBase;

namespace {

class UiModuleTest : public uimod::SceneTest {};

TEST_F(UiModuleTest, LoadingTwiceKeepsOneInstanceAndPushesTwice) {
  ui().LoadModule("PointModule", CanvasType::UICanvas);
  UIModuleBase* first = module("PointModule");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object()->parent(), ui().canvasTransList[2]);
  ui().LoadModule("PointModule", CanvasType::UICanvas);
  // The second load reuses the module already on the canvas, yet it still pushes an entry.
  EXPECT_EQ(module("PointModule"), first);
  EXPECT_EQ(ui().canvasTransList[2]->childCount(), 2u) << "the end-game effect layer and one score sheet";
  EXPECT_EQ(stack(), (std::vector<std::string>{"PointModule", "PointModule"}));

  ui().CloseModule("PointModule");
  EXPECT_EQ(stack(), (std::vector<std::string>{"PointModule"}));
  // The module is hidden although one entry remains: the stack counts pushes, not visible modules.
  EXPECT_FALSE(first->myUIView->isVisible());
}

TEST_F(UiModuleTest, TheNineUnstackedNamesNeverPush) {
  const std::vector<std::string> nine = {"GameModule",       "BidModule_Gommeli", "BidModule_Normal",
                                         "BidModule_Part",   "BidModule_Spades",  "SelectTrumpSuitModule",
                                         "SwapCardsModule",  "RewardSwapModule",  "LobbyModule"};
  // The vectors are compared element by element, so the order of the names matters as well.
  EXPECT_EQ(ui().expectModuleName(), nine);
  // Modules made in code stand for the ones without a test template.
  for (const auto& name : nine) {
    // These two have templates and are loaded further down.
    if (name == "GameModule" || name == "LobbyModule") continue;
    engine::Object* o = eng().createObject(name, ui().canvasTransList[2]);
    // AddModule registers the hand-made module, so that module(name) and OpenModule can find it
    // like a loaded one.
    ui().AddModule(o->addComponent<UIModuleBase>());
  }
  ui().LoadModule("GameModule", CanvasType::GameCanvas);
  ui().LoadModule("LobbyModule", CanvasType::BgCanvas);
  for (const auto& name : nine) {
    ASSERT_NE(module(name), nullptr) << name;
    ui().OpenModule(name);
  }
  // Two loads and nine opens have run by now, and none of them pushed an entry.
  EXPECT_TRUE(stack().empty());
}

TEST_F(UiModuleTest, ClosingAnUnstackedModulePopsTheTopEntryAnyway) {
  ui().LoadModule("GameModule", CanvasType::GameCanvas);
  ui().LoadModule("QuitGameModule", CanvasType::UICanvas);
  settle();
  // GameModule was loaded first but left no entry.
  ASSERT_EQ(stack(), (std::vector<std::string>{"QuitGameModule"}));

  ui().CloseModule("GameModule");  // the base hide: no view, so deactivated
  EXPECT_FALSE(module("GameModule")->object()->activeSelf());
  // The close pops the top entry without asking whose it is. GameModule never had one, so
  // QuitGameModule's is lost.
  EXPECT_TRUE(stack().empty());
  EXPECT_TRUE(module("QuitGameModule")->myUIView->isVisible()) << "the quit dialog itself was not closed";
}

TEST_F(UiModuleTest, OpenBringsToTopAndShowsTheViewAFrameLater) {
  ui().LoadModule("PointModule", CanvasType::UICanvas);
  ui().LoadModule("QuitGameModule", CanvasType::UICanvas);
  engine::Object* canvas = ui().canvasTransList[2];
  EXPECT_EQ(canvas->children().back()->name(), "QuitGameModule");

  UIModuleBase* point = module("PointModule");
  ui().OpenModule("PointModule");
  // The last child is the topmost one, so opening has to move PointModule behind QuitGameModule in
  // the list.
  EXPECT_EQ(canvas->children().back(), point->object());
  engine::View* view = point->myUIView;
  // No frame has run yet, so the view is still fully transparent and at progress 0.
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(view->visibilityProgress(), 0.f);
  EXPECT_EQ(view->canvasGroup()->alpha(), 0.f);
  eng().step();
  // After one step the view counts as visible at full alpha while its animation still runs.
  // isVisible therefore does not mean that the opening has finished.
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->canvasGroup()->alpha(), 1.f);
  EXPECT_TRUE(view->isAnimating());
  settle();
  EXPECT_FLOAT_EQ(view->visibilityProgress(), 1.f);
}

TEST_F(UiModuleTest, PreLoadCreatesInactiveAndLeavesAnOpenModuleOpen) {
  ui().PreLoadModule("PointModule", CanvasType::UICanvas);
  UIModuleBase* point = module("PointModule");
  ASSERT_NE(point, nullptr);
  // Preloading creates the module switched off and pushes nothing, so the back key can't reach it.
  EXPECT_FALSE(point->object()->activeSelf());
  EXPECT_TRUE(stack().empty());

  ui().LoadModule("QuitGameModule", CanvasType::UICanvas);
  settle();
  // Preloading a module that is already open must neither switch it off nor push a second entry.
  ui().PreLoadModule("QuitGameModule", CanvasType::UICanvas);
  EXPECT_TRUE(module("QuitGameModule")->object()->activeSelf());
  EXPECT_TRUE(module("QuitGameModule")->myUIView->isVisible());
  EXPECT_EQ(stack(), (std::vector<std::string>{"QuitGameModule"}));
}

TEST_F(UiModuleTest, CloseOfAModuleWithTheEmptyBaseCloseDoesNothing) {
  ui().LoadModule("SkipBtnModule", CanvasType::OtherCanvas);
  ASSERT_EQ(stack(), (std::vector<std::string>{"SkipBtnModule"}));
  ui().CloseModule("SkipBtnModule");
  EXPECT_TRUE(module("SkipBtnModule")->object()->activeSelf());
  // Loading pushed the entry, but the empty close neither hides the module nor pops, so both stay
  // as they were.
  EXPECT_EQ(stack(), (std::vector<std::string>{"SkipBtnModule"}));
}

TEST_F(UiModuleTest, AModuleWithoutAViewShowsByActivationAndHidesByDeactivation) {
  ui().LoadModule("SettingModule", CanvasType::UICanvas);
  UIModuleBase* setting = module("SettingModule");
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->myUIView, nullptr);
  EXPECT_TRUE(setting->object()->activeInHierarchy());
  ui().CloseModule("SettingModule");
  EXPECT_FALSE(setting->object()->activeSelf());
  // Closing pops the entry even though there is no view to hide.
  EXPECT_TRUE(stack().empty());
  ui().OpenModule("SettingModule");
  EXPECT_TRUE(setting->object()->activeInHierarchy());
}

TEST_F(UiModuleTest, WidgetsAreTheActiveChildrenWithATokenByFullName) {
  ui().LoadModule("GameModule", CanvasType::GameCanvas);
  UIModuleBase* game = module("GameModule");
  ASSERT_NE(game, nullptr);
  // The two are "Title#" and "Deck*"; "TableBG#" sits under an inactive parent and is left out.
  EXPECT_EQ(game->allChildDic.size(), 2u);

  auto* title = game->FindWidget("Title#");
  EXPECT_NE(title->text(), nullptr);
  EXPECT_NE(title->rectTransform(), nullptr);
  // An accessor returns null when the widget has no such component, so callers have to know what
  // the template gives it.
  EXPECT_EQ(title->image(), nullptr);
  EXPECT_EQ(title->button(), nullptr);
  auto* deck = game->FindWidget("Deck*");
  EXPECT_NE(deck->image(), nullptr);
  EXPECT_THROW(game->FindWidget("Deck"), engine::LookupError) << "the token is part of the name";
  // Under an inactive parent at creation: never registered, even once the parent shows.
  game->object()->find("Hidden")->setActive(true);
  EXPECT_THROW(game->FindWidget("TableBG#"), engine::LookupError);

  ui().LoadModule("QuitGameModule", CanvasType::UICanvas);
  auto* yes = module("QuitGameModule")->FindWidget("Yes#");
  // One widget can offer several components: this one has a button and an image.
  EXPECT_NE(yes->button(), nullptr);
  EXPECT_NE(yes->image(), nullptr);
  EXPECT_EQ(yes->MyCanvasGroup(), nullptr);
}

TEST_F(UiModuleTest, TwoWidgetsOfOneNameStopTheRegistration) {
  engine::Object* root = eng().createObject("Twice", ui().canvasTransList[2]);
  // Registration runs when the root is switched on. It stays off until the children, the module
  // and the log capture are in place.
  root->setActive(false);
  eng().createObject("A#", root);
  eng().createObject("B#", root);
  eng().createObject("A#", root);
  eng().createObject("C#", root);
  auto* m = root->addComponent<UIModuleBase>();
  engine::Log::Capture log;
  root->setActive(true);
  // Traced in order: "A#" and "B#" are registered, the second "A#" logs the error and ends the
  // run, and "C#" is never reached. Widgets registered before the clash stay usable.
  EXPECT_EQ(log.count(LogLevel::Error, "two widgets named \"A#\""), 1);
  EXPECT_NO_THROW(m->FindWidget("B#"));
  EXPECT_THROW(m->FindWidget("C#"), engine::LookupError);
}

TEST_F(UiModuleTest, AdjustImageWidthOnlyNarrows) {
  engine::Object* o = eng().createObject("Img", ui().canvasTransList[2]);
  auto* r = engine::RectTransform::ensure(o);
  r->setSizeDelta({500.f, 80.f});
  // 500 is over the limit of 340 and is cut to it, while 300 below stays as it is. The height of
  // 80 is not touched in either case.
  UIModuleBase::AdjustImageWidth(r, 340.f);
  EXPECT_EQ(r->sizeDelta(), engine::Vec2(340.f, 80.f));
  r->setSizeDelta({300.f, 80.f});
  UIModuleBase::AdjustImageWidth(r, 340.f);
  EXPECT_EQ(r->sizeDelta(), engine::Vec2(300.f, 80.f));
}

TEST_F(UiModuleTest, MissingTemplatesFailClearly) {
  // Pairs a module name with the error its load has to log.
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"NoSuchModule", "NoSuchModule不存在！！！！！！"},        // not in the asset path table
      {"RateDialog", "RateDialog carries no module component"},  // a root without a module
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::Capture log;
    // Taken before the load, since the canvas already holds other children.
    const size_t before = ui().canvasTransList[2]->childCount();
    ui().LoadModule(c.name, CanvasType::UICanvas);
    EXPECT_EQ(log.count(LogLevel::Error, c.message), 1);
    EXPECT_EQ(module(c.name), nullptr);
    // The frame gives an object that was created and then discarded time to go before the children
    // are counted.
    eng().step();
    EXPECT_EQ(ui().canvasTransList[2]->childCount(), before) << "nothing is left on the canvas";
    // Opening or closing a name that never loaded must not throw, and the check after the loop
    // shows that it pushed nothing.
    ui().OpenModule(c.name);
    ui().CloseModule(c.name);
    ui().CloseModuleWithoutAnime(c.name);
  }
  EXPECT_TRUE(stack().empty());
}

TEST_F(UiModuleTest, ATemplateThatCannotBeReadNamesItsFileAndLine) {
  const auto dir = std::filesystem::temp_directory_path() / ("quelt-ui-bad-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "UI");
  {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load reads it. The unknown tag stands on the second line of the text.
    std::ofstream(dir / "UI" / "NewGameModule.xml") << "<Object name=\"NewGameModule\">\n  <NoSuchThing/>\n</Object>\n";
  }
  auto roots = eng().resources().roots();
  // The bad folder goes in front so that its template is found first; the other roots stay
  // available.
  roots.insert(roots.begin(), dir);
  eng().resources().setRoots(roots);
  engine::Log::Capture log;
  ui().LoadModule("NewGameModule", CanvasType::UICanvas);
  // Two errors are expected: this one from reading the template, with file and line, and then the
  // general one saying that the module does not exist.
  EXPECT_EQ(log.count(LogLevel::Error, "NewGameModule.xml:2: unknown component \"NoSuchThing\""), 1);
  EXPECT_EQ(log.count(LogLevel::Error, "NewGameModule不存在！！！！！！"), 1);
  EXPECT_EQ(module("NewGameModule"), nullptr);
  std::filesystem::remove_all(dir);
}

// A scene whose builder forgot a canvas.
class UiMissingCanvasTest : public uimod::SceneTest {
 protected:
  // The flag has to be set in the constructor, because GoogleTest calls SetUp before the test body
  // and the body would be too late.
  UiMissingCanvasTest() { buildScene_ = false; }
};

TEST_F(UiMissingCanvasTest, IsAnErrorAtSceneLoadAndNoModuleLoads) {
  eng().scenes().registerScene("Broken", [](engine::Engine& e) {
    // Four canvases are created; the one tagged "GuideCanvas" is left out on purpose.
    for (const char* tag : {"Canvas", "GameCanvas", "UICanvas", "OtherCanvas"}) GameScene::CreateCanvas(e, tag, 0);
    e.createObject("UIViewController")->addComponent<Korvane::Quelt::UIViewController>();
    KorvaneFrame::Tool::SystemDefine::Init();
  });
  engine::Log::Capture log;
  eng().scenes().loadScene("Broken");
  EXPECT_EQ(log.count(LogLevel::Error, "no active canvas tagged \"GuideCanvas\""), 1);
  // The total is 1 as well, so the canvases that do exist raise no error.
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  // The caller gets an exception and not a manager that lacks a canvas.
  EXPECT_THROW(KorvaneFrame::UI::UIManager::GetInstance(), engine::LookupError);
  // The back key's quit dialog: reported at the dispatch point, and the frame goes on.
  log.clear();
  backKey();
  // The key press itself does not throw. The log was cleared just before, so this error comes from
  // the key and not from the scene load.
  EXPECT_EQ(log.count(LogLevel::Error, "no canvas tagged \"GuideCanvas\""), 1);
  // Asking again throws again, so the failed attempt left no half-built manager behind.
  EXPECT_THROW(KorvaneFrame::UI::UIManager::GetInstance(), engine::LookupError);
}

}  // namespace
