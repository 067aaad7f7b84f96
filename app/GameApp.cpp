#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/GameRecorder.h"
#include "app/AppLinks.h"
#include "app/StyleCycler.h"
#include "engine/audio/Audio.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/locale/DeviceLocale.h"
#include "framework/GameScene.h"
#include "framework/Splash.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/core/AutoPlay.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "services/ServicesScene.h"

namespace quelt {

void registerScenes(engine::Engine& engine) {
  engine.scenes().registerScene("Start", [](engine::Engine& e) {
    auto* splash = e.createObject("Splash");
    splash->addComponent<Splash>();
  });
  // The game scene: the canvases, sound and effects of the framework, the platform services with
  // their overlay, then the game flow, which survives later scene loads.
  engine.scenes().registerScene("Game", [](engine::Engine& e) {
    GameScene::Build(e);
    AppLinks::Install();
    Korvane::Quelt::ServicesScene::Build(e);
    auto* flow = e.createObject("GameFSM");
    flow->addComponent<Korvane::Quelt::GameFSM>();
  });
}

int runGame(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = parseCommandLine(args, &error);
  if (!options) {
    std::cerr << "quelt: " << error << "\n" << usage();
    return 2;
  }
  if (options->help) {
    std::cout << usage();
    return 0;
  }
  // The game reads the device language on its first start only; afterwards the stored choice wins.
  if (!options->lang.empty()) engine::DeviceLocale::setLanguageOverride(options->lang);

  std::filesystem::path dataDir =
      options->dataDir.empty() ? engine::Storage::defaultDataDir() : std::filesystem::path(options->dataDir);
  std::string why;
  if (!engine::Storage::ensureDir(dataDir, &why)) {
    std::cerr << "quelt: cannot use data directory " << dataDir.string() << ": " << why << "\n";
    return 1;
  }
  // One running game per data directory: a second one would write over the first one's saves.
  std::string lockNote;
  const engine::Storage::DirLock lock = engine::Storage::lockDir(dataDir, &lockNote);
  if (!lock) {
    std::cerr << "quelt: data directory " << dataDir.string() << " is in use by another running game\n";
    return 1;
  }
  if (!lockNote.empty())
    engine::Log::warning("data directory " + dataDir.string() + " " + lockNote + "; running without a lock");
  // Held by nobody else now, the temporary files in it are those of killed writes.
  if (const int left = engine::Storage::removeTemporaries(dataDir))
    engine::Log::info("removed " + std::to_string(left) + " temporary files left by an earlier run");
  GameRecorder recorder;
  if (!options->record.empty() && !recorder.Open(options->record, &why)) {
    std::cerr << "quelt: cannot write the record " << options->record << ": " << why << "\n";
    return 1;
  }
  const bool recording = !options->record.empty() || options->rounds > 0;

  if (options->headless) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::cerr << "quelt: SDL failed to start: " << SDL_GetError() << "\n";
    return 1;
  }

  std::unique_ptr<engine::SdlBackend> backend;
  if (options->headless) {
    backend = engine::SdlBackend::createHeadless(options->width, options->height, &why);
  } else {
    backend = engine::SdlBackend::createWindow(options->width, options->height, "Quelt", &why);
    if (!backend) {
      std::cerr << "quelt: cannot open a window: " << why << "; use --headless to run without one\n";
      SDL_Quit();
      return 1;
    }
  }
  if (!backend) {
    std::cerr << "quelt: cannot create the offscreen target: " << why << "\n";
    SDL_Quit();
    return 1;
  }

  int code = 0;
  {
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.width = options->width;
    config.height = options->height;
    config.fixedStep = options->headless ? 1.f / 60.f : 0.f;
    if (options->seed) config.seed = *options->seed;
    engine::Engine engine(config);
    engine.setBackend(backend.get());
    // Nobody watches a headless run: only the frames that are read are drawn.
    engine.setDrawEveryFrame(!options->headless);
    // The sound device opens while the first frames draw (a new Engine resets the audio, so after it).
    engine::Audio::openInBackground();
    KorvaneFrame::UI::FrameworkComponents::Register();
    Korvane::Quelt::AutoPlay::enabled = options->autoplay;
    if (recording) Korvane::Quelt::GameLinks::Set(&recorder);
    registerScenes(engine);
    engine.scenes().loadScene("Start");

    // Headless: one fixed step per frame, drawn only when captured. A window:
    // real time, and no drawing or waking while nothing changes.
    engine::FrameLoop window(engine, *backend, engine::FrameLoop::steadyClock());
    long long frame = 0;
    bool cyclerPending = options->cycleStyles > 0;
    auto roundsLeft = [&] { return options->rounds == 0 || recorder.RoundsCompleted() < options->rounds; };
    while (!engine.quitRequested() && (options->frames < 0 || frame < options->frames) && roundsLeft() &&
           !recorder.Failed()) {
      if (cyclerPending) cyclerPending = !StyleCycler::StartWhenTableIsUp(engine, options->cycleStyles);
      if (options->headless) {
        backend->pump(engine);
        engine.step();
        backend->present();
      } else {
        window.runOnce();
      }
      ++frame;
    }
    if (!options->screenshot.empty()) {
      // The last frame, drawn for the capture.
      if (options->headless) backend->render(engine);
      if (!backend->saveScreenshot(options->screenshot)) code = 1;
    }
    Korvane::Quelt::GameLinks::Set(static_cast<Korvane::Quelt::IGameRecorder*>(nullptr));
    engine.setBackend(nullptr);
  }
  // A record that could not be written whole ends the run as a failure.
  if (!recorder.Close(&why)) {
    std::cerr << "quelt: cannot write the record " << options->record << ": " << why << "\n";
    code = 1;
  }
  backend.reset();
  SDL_Quit();
  return code;
}

}  // namespace quelt
