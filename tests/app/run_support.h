#pragma once
// Runs the game's main path with the given options, as the executable would,
// or the game on an engine of the test's own that the test steps and taps;
// what a whole run may log at error level; whether a decision dialog of the
// running game takes a tap; a game of the test's own on a screen of its own.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/core/AutoPlay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/view/View.h"
#include "framework/ui/UIManager.h"
#include "game/bidding/DecisionDialog.h"
#include "game/core/GameFSM.h"

inline int runQuelt(std::vector<std::string> args) {
  args.insert(args.begin(), "quelt");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return quelt::runGame(static_cast<int>(argv.size()), argv.data());
}

// The engine of a headless game stepped by a test: 540 x 960, a fixed 60th of a second a frame.
inline engine::EngineConfig HeadlessGameConfig(const std::filesystem::path& dataDir, uint32_t seed) {
  engine::EngineConfig config;
  config.dataDir = dataDir;
  config.width = 540;
  config.height = 960;
  config.fixedStep = 1.f / 60.f;
  config.seed = seed;
  return config;
}

// Starts the game from its start scene on the engine, silent, the human's decisions left to the test.
inline void StartGame(engine::Engine& eng) {
  engine::Audio::setDevice(std::make_shared<engine::NullAudioDevice>());
  KorvaneFrame::UI::FrameworkComponents::Register();
  Korvane::Quelt::AutoPlay::enabled = false;
  quelt::registerScenes(eng);
  eng.scenes().loadScene("Start");
}

// The data directory of a returning player who declined the guided first game:
// the game deals a normal match at once, and no tip shows.
inline void DeclineGuidedGame(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "prefs.json")
      << R"({"IsNewPlayer_Quelt":1,"guideStepIndex_Key_0":1,"playGuide_Key_0":1,"LastLoginTime_Quelt":"01/01/2026"})";
}

// A complete settings file: the mode by its letter (N, S, P, G, F), the match
// length, quick or normal game speed; junior level, sound off, the first table,
// faces and back, suits shown.
inline void WriteGameSetting(const std::filesystem::path& dataDir, char mode, bool quickGame, int rounds = 5) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "GameSetting.xml")
      << "<GameSetting><gameMode>" << mode << "</gameMode><roundNum>" << rounds << "</roundNum><aiType>J</aiType>"
      << "<GameSpeed>" << (quickGame ? "True" : "False") << "</GameSpeed><soundsOpen>False</soundsOpen>"
      << "<isLeftHandModel>False</isLeftHandModel><gameThemeIndex>0</gameThemeIndex><CardFaceIndex>0</CardFaceIndex>"
      << "<cardBackIndex>0</cardBackIndex><showSuit>True</showSuit></GameSetting>";
}

// Errors other than the status lines the game logs at error level on purpose
// (the strategy file at start, the banner's load).
inline int UnexpectedErrors(const engine::Log::Capture& log) {
  return log.count(engine::LogLevel::Error) - log.count(engine::LogLevel::Error, "Has AD strategyConfig") -
         log.count(engine::LogLevel::Error, "BannerSuccuss");
}

// The decision dialog of that name when it is up and takes taps; else null.
inline Korvane::Quelt::DecisionDialog* ReadyDialog(const char* name) {
  using Korvane::Quelt::DecisionDialog;
  if (!Korvane::Quelt::GameFSM::instance) return nullptr;  // the game scene is not up yet
  auto* d = dynamic_cast<DecisionDialog*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule(name));
  if (!d || !d->object()->activeInHierarchy() || d->ChoiceTaken() || !d->isCanClick) return nullptr;
  if (d->myUIView && (!d->myUIView->isVisible() || d->myUIView->isAnimating())) return nullptr;
  return d;
}

// The round is being played: the bidding and the exchanges are over.
inline bool Playing() {
  const std::string s = Korvane::Quelt::GameFSM::instance ? Korvane::Quelt::GameFSM::instance->stateName : "";
  return s == "inGame" || s == "aiTurn" || s == "playerTurn";
}

// Active and not faded out by a canvas group on it or above it.
inline bool Shown(const engine::Object* o) {
  if (!o || !o->activeInHierarchy()) return false;
  for (const engine::Object* p = o; p; p = p->parent())
    if (auto* g = p->getComponent<engine::CanvasGroup>(); g && g->alpha() <= 0.01f) return false;
  return true;
}

// The game from its start scene on an engine of the test's own, drawn on a
// screen of its own (an offscreen target or a window), with the data directory
// of a returning player who plays the given mode; all of it goes with the object.
class GameOnScreen {
 public:
  GameOnScreen(const std::string& tag, char mode, engine::EngineConfig config,
               const std::function<std::unique_ptr<engine::SdlBackend>(int, int, std::string*)>& screen) {
    dir_ = std::filesystem::temp_directory_path() / ("quelt_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    WriteGameSetting(dir_, mode, false);
    DeclineGuidedGame(dir_);
    config.dataDir = dir_;
    std::string why;
    backend_ = screen(config.width, config.height, &why);
    if (!backend_) throw std::runtime_error("no screen for the game: " + why);
    eng_ = std::make_unique<engine::Engine>(config);
    eng_->setBackend(backend_.get());
    StartGame(*eng_);
  }
  ~GameOnScreen() {
    eng_->setBackend(nullptr);
    eng_.reset();
    backend_.reset();
    std::filesystem::remove_all(dir_);
  }
  GameOnScreen(const GameOnScreen&) = delete;
  GameOnScreen& operator=(const GameOnScreen&) = delete;

  engine::Engine& eng() { return *eng_; }
  engine::SdlBackend& backend() { return *backend_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::SdlBackend> backend_;
  std::unique_ptr<engine::Engine> eng_;
};
