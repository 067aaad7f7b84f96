#pragma once
// Helpers of the UI module tests: the game scene of the framework on a fresh
// engine (optionally with the headless renderer), the test templates of a few
// modules found ahead of the game's resources, a recording sound device, and
// the view stack by module name.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/InputInjector.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIViewController.h"
#include "support/HeadlessScene.h"

namespace uimod {

inline std::filesystem::path fixtureRoot() { return std::filesystem::path(QUELT_TEST_FIXTURES) / "ui_modules"; }
inline std::filesystem::path artifact(const std::string& name) {
  return std::filesystem::path(QUELT_TEST_ARTIFACTS) / name;
}

class SceneTest : public ::testing::Test, protected headless::HeadlessScene {
 protected:
  // With a headless backend when the test draws.
  explicit SceneTest(bool render = false) : render_(render) {}

  void SetUp() override {
    headless::SceneOptions options;
    options.stage = buildScene_ ? headless::SceneOptions::Stage::Scene : headless::SceneOptions::Stage::Engine;
    options.render = render_;
    options.firstRoots = {fixtureRoot()};
    std::string why;
    ASSERT_TRUE(Open(options, &why)) << why;
  }
  void TearDown() override {
    Korvane::Quelt::UIViewController::SetPlayGuideProvider(nullptr);
    Close();
  }

  KorvaneFrame::UI::UIManager& ui() { return *KorvaneFrame::UI::UIManager::GetInstance(); }
  Korvane::Quelt::UIViewController& views() { return *Korvane::Quelt::UIViewController::Instance(); }
  KorvaneFrame::UI::UIModuleBase* module(const std::string& name) { return ui().FindModule(name); }

  // The modules on the view stack by name, bottom first.
  std::vector<std::string> stack() {
    std::vector<std::string> out;
    auto& v = views();
    EXPECT_EQ(v.currentPresendingViewStack.size(), v.currentPresendingViewObjectStack.size());
    for (auto* m : v.currentPresendingViewStack) out.push_back(m->object()->name());
    return out;
  }
  void backKey() { engine::InputInjector(eng()).key(engine::Key::Back); }
  // Long enough for any view animation of the test templates.
  void settle(int frames = 40) { eng().stepFrames(frames); }

  bool render_ = false;
  bool buildScene_ = true;
};

}  // namespace uimod
