#pragma once
// The guide over the real table and bidding dialogs: the bidding fixture with
// the real guide behind the link (its state fresh from the engine's start),
// the spotlight on the guide canvas, and helpers that find a guide window that
// is up and tap it as a finger would.
#include "engine/ui/InputInjector.h"
#include "engine/view/View.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/UIViewController.h"
#include "game/bidding/BidFixture.h"
#include "game/guide/GuideComponents.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideManagerLink.h"
#include "game/guide/GuideMask.h"

namespace guidetest {
using namespace Korvane::Quelt;

struct GuideTest : bidtest::BidTest {
  explicit GuideTest(bool render = false) : BidTest(render) {}
  using BidTest::Tap;
  using TableTest::Seconds;

  void SetUp() override {
    GuideComponents::Register();
    BidTest::SetUp();
    if (HasFatalFailure()) return;
    GuideManagerLink::Install();
    GuideComponents::AddGuideMask(KorvaneFrame::Tool::SystemDefine::guideCanvas());
    mask = GuideMask::Instance;
    ASSERT_NE(mask, nullptr);
  }
  void TearDown() override {
    UIViewController::SetPlayGuideProvider(nullptr);
    BidTest::TearDown();
  }

  engine::Prefs& Prefs() { return eng().prefs(); }
  // The window of that module name when it is up: active, shown and not animating.
  KorvaneFrame::UI::UIModuleBase* Window(const std::string& name) {
    auto* w = ui().FindModule(name);
    if (!w || !w->object()->activeInHierarchy()) return nullptr;
    if (w->myUIView && (!w->myUIView->isVisible() || w->myUIView->isAnimating())) return nullptr;
    return w;
  }
  bool Shown(const std::string& name) {
    auto* w = ui().FindModule(name);
    return w && w->object()->activeInHierarchy() && (!w->myUIView || w->myUIView->isVisible());
  }
  engine::Vec2 Centre() { return {eng().config().width / 2.f, eng().config().height / 2.f}; }
  void TapAt(engine::Vec2 p) { engine::InputInjector(eng()).tap(p); }
  void BackKey() { engine::InputInjector(eng()).key(engine::Key::Back); }

  GuideMask* mask = nullptr;
};

}  // namespace guidetest
