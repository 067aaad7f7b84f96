// Whole rounds of every mode through the real game scene, headless and
// undrawn, the human's decisions answered by auto-play: the bidding with real
// computer bids, the trump, the hand-over and the play must reach the score
// sheet and the next deal again and again, without an error and without
// stalling; the rating prompt that comes with the second sheet is put away.
// The second seed plays as a returning player with the one-shot tips on, so
// that the tips which hold the bidding or the round end back come up and are
// answered by auto-play.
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
#include "game/guide/GuideManager.h"

namespace fs = std::filesystem;
using Korvane::Quelt::GuideManager;
using Korvane::Quelt::GuideTipType;

namespace {

TEST(AllModes, EveryModePlaysRoundAfterRoundWithRealBids) {
  engine::Log::setConsole(false);
  Korvane::Quelt::AutoPlay::enabled = true;
  for (char mode : {'N', 'S', 'P', 'G', 'F'}) {
    for (uint32_t seed : {3u, 8u}) {
      SCOPED_TRACE(std::string(1, mode) + " seed " + std::to_string(seed));
      const fs::path dir = fs::temp_directory_path() / ("quelt_modes_" + std::to_string(::getpid()) + mode);
      fs::remove_all(dir);
      WriteGameSetting(dir, mode, true);
      const bool tips = seed == 8u;
      if (tips)
        std::ofstream(dir / "prefs.json")
            << R"({"IsNewPlayer_Quelt":1,"guideStepIndex_Key_0":1,"playGuide_Key_0":1,"playTipGuide_Key_0":1,)"
               R"("LastLoginTime_Quelt":"01/01/2026"})";
      std::vector<GuideTipType> held;
      if (mode == 'S') held = {GuideTipType::FirstSpadesMode, GuideTipType::SpadesScore};
      if (mode == 'G' || mode == 'F') held = {GuideTipType::ForeLeaveCards};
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
        for (GuideTipType t : held)
          EXPECT_EQ(engine.prefs().hasKey(GuideManager::GetTipGuideKey(t)), tips) << GuideManager::TipName(t);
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
