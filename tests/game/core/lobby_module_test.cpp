// The loading screen from its template: the bar fills to 98% in 0.3 s, pauses,
// and completes; the label follows it every frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameScene.h"
#include "framework/assets/SpriteManger.h"
#include "framework/localization/LanguageService.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameConst.h"
#include "game/core/LobbyModule.h"

using namespace Korvane::Quelt;
namespace fs = std::filesystem;

// Builds the real scene on a silent audio device, loads LobbyModule through UIManager and then
// advances the engine by counted frames, comparing label and bar at each stop. The component and
// module types must be registered before the scene is built and the module is loaded by name. No
// clock is involved: 18 frames stand for the 0.3 s fill, which is 60 frames a second.
TEST(LobbyModuleTest, TheBarFillsAndTheLabelFollows) {
  // The process id keeps test processes running side by side out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("quelt_lobby_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  engine::Log::setConsole(false);
  {
    // The engine lives in this inner block so that it is gone before its data directory is
    // removed.
    engine::EngineConfig config;
    config.dataDir = dir;
    engine::Engine eng(config);
    engine::Audio::setDevice(std::make_shared<engine::NullAudioDevice>());
    KorvaneFrame::UI::FrameworkComponents::Register();
    LobbyModule::RegisterType();
    GameScene::Build(eng);
    eng.stepFrames(2);
    LanguageService::Instance();
    SpriteManger::Init();
    // Starts after the setup, so the count at the end covers loading the module and the whole
    // animation.
    engine::Log::Capture log;
    KorvaneFrame::UI::UIManager::GetInstance()->LoadModule("LobbyModule", KorvaneFrame::UI::CanvasType::BgCanvas);
    auto* lobby = dynamic_cast<LobbyModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("LobbyModule"));
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->progressImage, nullptr);
    ASSERT_NE(lobby->progressText, nullptr);
    ASSERT_NE(lobby->obj, nullptr);

    // Frame 1 is the first frame; tweens made there start on the next one.
    eng.stepFrames(2 + 18);
    EXPECT_EQ(lobby->progressText->text(), "98%");
    EXPECT_NEAR(lobby->progressImage->fillAmount(), 0.98f, 1e-4f);
    // Six frames are 0.1 s: the label must still stand at 98% after them and have reached 100% six
    // frames later.
    eng.stepFrames(6);
    EXPECT_EQ(lobby->progressText->text(), "98%") << "the pause";
    eng.stepFrames(6);
    EXPECT_EQ(lobby->progressText->text(), "100%");
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    GameConst::Reset();
  }
  engine::Log::setConsole(true);
  fs::remove_all(dir);
}
