#pragma once
// The game scene of the benchmarks: an engine drawn by the headless backend at
// 540 x 960, silent audio, the framework's and the screens' template types, the
// five canvases and the sprite tables. Dropped with everything it made.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/DeviceLocale.h"
#include "framework/GameScene.h"
#include "framework/assets/SpriteManger.h"
#include "framework/localization/LanguageService.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/core/GameConst.h"
#include "game/profile/ProfileComponents.h"
#include "game/table/TableComponents.h"

namespace bench {

struct HeadlessScene {
  std::optional<engine::Engine> engine;
  std::unique_ptr<engine::SdlBackend> backend;

  HeadlessScene() {
    using namespace Korvane::Quelt;
    engine::Log::setConsole(false);
    engine::DeviceLocale::setLanguageOverride("en");
    engine::EngineConfig config;
    config.width = 540;
    config.height = 960;
    engine.emplace(config);
    std::string why;
    backend = engine::SdlBackend::createHeadless(540, 960, &why);
    engine->setBackend(backend.get());
    engine::Audio::setDevice(std::make_shared<engine::NullAudioDevice>());
    KorvaneFrame::UI::FrameworkComponents::Register();
    TableComponents::Register();
    ProfileComponents::Register();
    GameScene::Build(*engine);
    engine->stepFrames(2);
    LanguageService::Instance();
    SpriteManger::SetCardStyleProvider([] { return GameConst::cardFaceIndex; }, [] { return GameConst::cardBackIndex; });
    SpriteManger::Init();
  }
  ~HeadlessScene() {
    Korvane::Quelt::SpriteManger::SetCardStyleProvider(nullptr, nullptr);
    engine->setBackend(nullptr);
    engine.reset();
    backend.reset();
  }
};

}  // namespace bench
