#pragma once
// The game scene on a fresh engine without a window, for the suites and the
// benchmarks. Open makes, in order: the engine at a screen size (540 x 960 by
// default) with a quiet console, the English device language and silent
// audio, drawn by the offscreen renderer when asked, with the framework's
// template types registered; then the framework's game scene with its five
// canvases; then what the game's screens need before one loads: the canvases
// measured on their first frames, the language service and the sprite tables
// with the settings' card face and back. The template types of the game's
// layers are the caller's (registerTypes), as its program links them. Close
// (or the destructor) undoes what Open set for the whole process.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

namespace headless {

struct SceneOptions {
  // How far Open goes.
  enum class Stage { Engine, Scene, Screens };
  Stage stage = Stage::Screens;
  int width = 540;
  int height = 960;
  // Drawn by the offscreen renderer.
  bool render = true;
  // The private data directory, when set.
  std::filesystem::path dataDir;
  // Resource folders searched ahead of the game's (test templates).
  std::vector<std::filesystem::path> firstRoots;
  // The game layers' template types and links, registered on the new engine
  // (whose start resets the links) after the framework's.
  std::function<void()> registerTypes;
};

class HeadlessScene {
 public:
  HeadlessScene() = default;
  HeadlessScene(const HeadlessScene&) = delete;
  HeadlessScene& operator=(const HeadlessScene&) = delete;
  ~HeadlessScene() { Close(); }

  // False, with why, when the offscreen target cannot be made; nothing else is made then.
  bool Open(const SceneOptions& options, std::string* why) {
    using Stage = SceneOptions::Stage;
    engine::Log::setConsole(false);
    engine::DeviceLocale::setLanguageOverride("en");
    open_ = true;
    engine::EngineConfig config;
    config.width = options.width;
    config.height = options.height;
    config.dataDir = options.dataDir;
    engine_.emplace(config);
    if (options.render) {
      backend_ = engine::SdlBackend::createHeadless(options.width, options.height, why);
      if (!backend_) return false;
      engine_->setBackend(backend_.get());
    }
    if (!options.firstRoots.empty()) {
      auto roots = engine_->resources().roots();
      roots.insert(roots.begin(), options.firstRoots.begin(), options.firstRoots.end());
      engine_->resources().setRoots(roots);
    }
    audio_ = std::make_shared<engine::NullAudioDevice>();
    engine::Audio::setDevice(audio_);
    KorvaneFrame::UI::FrameworkComponents::Register();
    if (options.registerTypes) options.registerTypes();
    if (options.stage == Stage::Engine) return true;
    GameScene::Build(*engine_);
    if (options.stage == Stage::Scene) return true;
    engine_->stepFrames(2);
    LanguageService::Instance();
    using Korvane::Quelt::GameConst;
    Korvane::Quelt::SpriteManger::SetCardStyleProvider([] { return GameConst::cardFaceIndex; },
                                                       [] { return GameConst::cardBackIndex; });
    Korvane::Quelt::SpriteManger::Init();
    return true;
  }

  void Close() {
    if (!open_) return;
    open_ = false;
    Korvane::Quelt::SpriteManger::SetCardStyleProvider(nullptr, nullptr);
    if (engine_) engine_->setBackend(nullptr);
    engine_.reset();
    backend_.reset();
    engine::DeviceLocale::setLanguageOverride("");
    engine::Log::setConsole(true);
  }

  engine::Engine& eng() { return *engine_; }
  // The offscreen target; null when not rendered.
  engine::SdlBackend* backend() { return backend_.get(); }

 protected:
  std::optional<engine::Engine> engine_;
  std::unique_ptr<engine::SdlBackend> backend_;
  std::shared_ptr<engine::NullAudioDevice> audio_;

 private:
  bool open_ = false;
};

}  // namespace headless
