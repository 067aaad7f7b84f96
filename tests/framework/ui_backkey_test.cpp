// The view stack and the back key: the top dialog's own close, the quit
// dialog with no dialog open, silence during the round-end animation and, with
// no dialog open, during the guided game; and a module switched off without
// its close leaves the stack.
#include <gtest/gtest.h>

#include "engine/view/View.h"
#include "ui_support.h"

using KorvaneFrame::UI::CanvasType;

namespace {

class UiBackKeyTest : public uimod::SceneTest {
 protected:
  // A module that was not loaded counts as not visible. One without a view is judged by its object
  // being active in the hierarchy alone.
  bool visible(const std::string& name) {
    auto* m = module(name);
    return m && m->object()->activeInHierarchy() && (!m->myUIView || m->myUIView->isVisible());
  }
};

TEST_F(UiBackKeyTest, WithNoDialogOpensTheQuitDialogAndTheNextBackClosesIt) {
  backKey();
  ASSERT_NE(module("QuitGameModule"), nullptr);
  EXPECT_EQ(stack(), (std::vector<std::string>{"QuitGameModule"}));
  // The view is not shown in the frame that opens it, so the frames have to run before visibility
  // is checked.
  settle();
  EXPECT_TRUE(visible("QuitGameModule"));
  backKey();
  EXPECT_TRUE(stack().empty());
  EXPECT_FALSE(visible("QuitGameModule"));
  backKey();
  EXPECT_EQ(stack(), (std::vector<std::string>{"QuitGameModule"})) << "offered again";
}

TEST_F(UiBackKeyTest, IsIgnoredWhileTheRoundEndIsAnimated) {
  // The flag silences the key in both cases: first with an empty stack, where no quit dialog is
  // made, then with a dialog open, which stays open.
  views().roundEndAnimePlaying = true;
  backKey();
  EXPECT_EQ(module("QuitGameModule"), nullptr);
  ui().LoadModule("PointModule", CanvasType::UICanvas);
  settle();
  backKey();
  EXPECT_EQ(stack(), (std::vector<std::string>{"PointModule"}));
  EXPECT_TRUE(visible("PointModule"));
  views().roundEndAnimePlaying = false;
  backKey();
  EXPECT_TRUE(stack().empty());
  EXPECT_FALSE(visible("PointModule"));
}

TEST_F(UiBackKeyTest, DuringTheGuidedGameOnlyClosesDialogs) {
  bool guided = true;
  // The provider reads the local by reference, so setting guided to false further down changes the
  // answer at the next key press.
  Korvane::Quelt::UIViewController::SetPlayGuideProvider([&] { return guided; });
  backKey();
  EXPECT_EQ(module("QuitGameModule"), nullptr);
  EXPECT_TRUE(stack().empty());
  ui().LoadModule("PointModule", CanvasType::UICanvas);
  backKey();
  EXPECT_TRUE(stack().empty()) << "a dialog still closes";
  guided = false;
  backKey();
  EXPECT_EQ(stack(), (std::vector<std::string>{"QuitGameModule"}));
}

TEST_F(UiBackKeyTest, ADialogOpenedTwiceClosesTwice) {
  ui().LoadModule("PointModule", CanvasType::UICanvas);
  ui().OpenModule("PointModule");
  // LoadModule and OpenModule each push an entry, though there is only one PointModule.
  EXPECT_EQ(stack().size(), 2u);
  backKey();
  EXPECT_EQ(stack(), (std::vector<std::string>{"PointModule"}));
  backKey();
  EXPECT_TRUE(stack().empty());
  // Both key presses were used up by the two entries, so the quit dialog was never reached.
  EXPECT_EQ(module("QuitGameModule"), nullptr);
}

TEST_F(UiBackKeyTest, HidingADialogBelowTheTopPopsTheTopEntry) {
  ui().LoadModule("PointModule", CanvasType::UICanvas);
  ui().LoadModule("QuitGameModule", CanvasType::UICanvas);
  settle();
  ui().CloseModule("PointModule");
  // CloseModule hides the module it is given but pops whatever is on top. [PointModule,
  // QuitGameModule] becomes [PointModule], although PointModule is the one now hidden.
  EXPECT_EQ(stack(), (std::vector<std::string>{"PointModule"}));
  EXPECT_TRUE(visible("QuitGameModule"));
  EXPECT_FALSE(visible("PointModule"));
  backKey();  // the score sheet's close again, not the quit dialog's
  EXPECT_TRUE(stack().empty());
  EXPECT_TRUE(visible("QuitGameModule"));
}

TEST_F(UiBackKeyTest, AModuleSwitchedOffWithoutItsCloseLeavesTheStack) {
  ui().LoadModule("SettingModule", CanvasType::UICanvas);
  ui().LoadModule("PointModule", CanvasType::UICanvas);
  ui().LoadModule("SettingModule", CanvasType::UICanvas);
  ASSERT_EQ(stack(), (std::vector<std::string>{"SettingModule", "PointModule", "SettingModule"}));
  ui().CloseModuleWithoutAnime("SettingModule");
  EXPECT_FALSE(module("SettingModule")->object()->activeSelf());
  // All entries of the module go, not just the top one: [SettingModule, PointModule,
  // SettingModule] becomes [PointModule].
  EXPECT_EQ(stack(), (std::vector<std::string>{"PointModule"}));
  backKey();
  EXPECT_TRUE(stack().empty());
  backKey();
  // A leftover SettingModule entry would have swallowed this key press.
  EXPECT_EQ(stack(), (std::vector<std::string>{"QuitGameModule"})) << "the quit dialog is offered again";
}

TEST_F(UiBackKeyTest, PopsAndClosesOnAnEmptyStackDoNothing) {
  // Both pops on an empty stack and the push of a null view have to leave the stack empty without
  // failing.
  views().PopViewOnly();
  views().PopView();
  views().PushView(nullptr);
  EXPECT_TRUE(stack().empty());
  // False reports that there was no view to hide.
  EXPECT_FALSE(Korvane::Quelt::UIViewController::TryHideShowView());
  int changed = 0;
  // The handler is set before the switch, so the change from false to true is counted once.
  views().onDisableEscapeValueChanged = [&] { ++changed; };
  views().disableEscape(true);
  EXPECT_TRUE(views().disableEscape());
  EXPECT_EQ(changed, 1);
}

}  // namespace
