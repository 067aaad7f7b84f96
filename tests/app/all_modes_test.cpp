// Whole rounds of every mode through the real game scene, headless and
// undrawn, the human's decisions answered by auto-play: the bidding with real
// computer bids, the trump, the hand-over and the play must reach the score
// sheet and the next deal again and again, without an error and without
// stalling; the rating prompt that comes with the second sheet is put away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameApp.h"
#include "run_support.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "game/core/AutoPlay.h"

namespace fs = std::filesystem;

namespace {

void WriteSettings(const fs::path& dir, char mode) {
  fs::create_directories(dir);
  std::ofstream out(dir / "GameSetting.xml");
  out << "<GameSetting><gameMode>" << mode
      << "</gameMode><roundNum>5</roundNum><aiType>J</aiType><GameSpeed>True</GameSpeed>"
         "<soundsOpen>False</soundsOpen><isLeftHandModel>False</isLeftHandModel><gameThemeIndex>0</gameThemeIndex>"
         "<CardFaceIndex>0</CardFaceIndex><cardBackIndex>0</cardBackIndex><showSuit>True</showSuit></GameSetting>";
}

TEST(AllModes, EveryModePlaysRoundAfterRoundWithRealBids) {
  engine::Log::setConsole(false);
  Korvane::Quelt::AutoPlay::enabled = true;
  for (char mode : {'N', 'S', 'P', 'G', 'F'}) {
    for (uint32_t seed : {3u, 8u}) {
      SCOPED_TRACE(std::string(1, mode) + " seed " + std::to_string(seed));
      const fs::path dir = fs::temp_directory_path() / ("quelt_modes_" + std::to_string(::getpid()) + mode);
      fs::remove_all(dir);
      WriteSettings(dir, mode);
      engine::Log::Capture log;
      {
        engine::EngineConfig config;
        config.dataDir = dir;
        config.seed = seed;
        engine::Engine engine(config);
        KorvaneFrame::UI::FrameworkComponents::Register();
        quelt::registerScenes(engine);
        engine.scenes().loadScene("Start");
        // Quick game: three rounds take 7500 to 8100 frames (3-5-8 rounds with their exchanges the longest).
        for (int frame = 0; frame < 10000 && log.count(engine::LogLevel::Info, "GameStateMachine: finishGame") < 3;
             ++frame)
          engine.step();
        // The rating prompt came with the second sheet; auto-play put it away
        // before the sheet closed, so it does not stand over the next round.
        auto* rate = KorvaneFrame::UI::UIManager::GetInstance()->FindModule("RateDialog");
        ASSERT_NE(rate, nullptr);
        EXPECT_FALSE(rate->object()->activeInHierarchy());
      }
      EXPECT_GE(log.count(engine::LogLevel::Info, "GameStateMachine: finishGame"), 3);
      EXPECT_EQ(UnexpectedErrors(log), 0);
      EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
      fs::remove_all(dir);
    }
  }
  Korvane::Quelt::AutoPlay::enabled = false;
  engine::Log::setConsole(true);
}

}  // namespace
