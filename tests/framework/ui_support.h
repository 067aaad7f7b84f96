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

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/DeviceLocale.h"
#include "engine/ui/InputInjector.h"
#include "framework/GameScene.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIViewController.h"

namespace uimod {

inline std::filesystem::path fixtureRoot() { return std::filesystem::path(QUELT_TEST_FIXTURES) / "ui_modules"; }
inline std::filesystem::path artifact(const std::string& name) {
  return std::filesystem::path(QUELT_TEST_ARTIFACTS) / name;
}

class SceneTest : public ::testing::Test {
 protected:
  // With a headless backend when the test draws.
  explicit SceneTest(bool render = false) : render_(render) {}

  void SetUp() override {
    engine::Log::setConsole(false);
    engine::DeviceLocale::setLanguageOverride("en");
    engine::EngineConfig config;
    config.width = 540;
    config.height = 960;
    engine_.emplace(config);
    if (render_) {
      std::string why;
      backend_ = engine::SdlBackend::createHeadless(540, 960, &why);
      ASSERT_TRUE(backend_) << why;
      engine_->setBackend(backend_.get());
    }
    auto roots = engine_->resources().roots();
    roots.insert(roots.begin(), fixtureRoot());
    engine_->resources().setRoots(roots);
    audio_ = std::make_shared<engine::NullAudioDevice>();
    engine::Audio::setDevice(audio_);
    KorvaneFrame::UI::FrameworkComponents::Register();
    engine_->scenes().registerScene("Game", [](engine::Engine& e) { GameScene::Build(e); });
    if (buildScene_) engine_->scenes().loadScene("Game");
  }
  void TearDown() override {
    Korvane::Quelt::UIViewController::SetPlayGuideProvider(nullptr);
    if (engine_) engine_->setBackend(nullptr);
    engine_.reset();
    backend_.reset();
    engine::DeviceLocale::setLanguageOverride("");
    engine::Log::setConsole(true);
  }

  engine::Engine& eng() { return *engine_; }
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
  std::optional<engine::Engine> engine_;
  std::unique_ptr<engine::SdlBackend> backend_;
  std::shared_ptr<engine::NullAudioDevice> audio_;
};

}  // namespace uimod
