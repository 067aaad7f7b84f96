// The real game with auto-play under the stand-in's interstitial: once the
// score sheet of the first round closes, the ad comes up over the next deal.
// While it is up the game stands still as a phone app behind an ad does: no
// state, card, bid, delayed call or scaled second moves, and neither a tap
// nor the back key reaches the table. The back key closes the ad (not opening
// the quit dialog under it); the game then gets its focus back and goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "run_support.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/AutoPlay.h"
#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
#include "game/core/GameFSM.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardView.h"
#include "services/platform/Platform.h"
#include "services/platform/PlatformOverlay.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

// A returning player past the guided game whose every score-sheet close may show an interstitial.
void AdEveryRound(const fs::path& dir) {
  WriteGameSetting(dir, 'N', true, 3);
  std::ofstream(dir / "prefs.json") << R"({"IsNewPlayer_Quelt":1,"guideStepIndex_Key_0":1,"playGuide_Key_0":1,)"
                                    << R"("LastLoginTime_Quelt":"01/01/2026","ShowRateDialogCount_Key":1})";
  const std::string always = R"({"showProbability":100,"notShowRoundCount":0,"everyDayNotShowRoundCount":0,"showTimeRange":0})";
  std::ofstream(dir / "spades_config.json") << R"({"nextRoundFullADStrategy":)" << always
                                            << R"(,"newGameFullAdStrategy":)" << always
                                            << R"(,"gameModeFullADStrategy":)" << always << "}";
  fs::create_directories(dir / "platform");
  std::ofstream(dir / "platform" / "platform.json") << R"({"ads":{"loadDelay":{"interstitial":0.1}}})";
}

bool Shown(const char* module) {
  auto* m = KorvaneFrame::UI::UIManager::GetInstance()->FindModule(module);
  return m && m->object()->activeInHierarchy();
}

// Everything of the game that time or input would move.
std::vector<std::string> GameState(engine::Engine& eng) {
  std::vector<std::string> out;
  out.push_back("state " + GameFSM::instance->stateName);
  out.push_back("scaled time " + std::to_string(eng.time().time()));
  out.push_back("delayed calls " + std::to_string(DelayManager::Instance()->PendingCount()));
  out.push_back("turn " + std::to_string(AnimationManager::GetInstance()->turnIndex));
  for (CardInstance* card : CardList::InitialCardList) {
    const auto p = dynamic_cast<CardView*>(card->view)->myRect->position();
    out.push_back(card->name() + " " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p) out.push_back("bid " + std::to_string(p->hasBeenCallBid) + " " + std::to_string(p->bidNumber));
  return out;
}

TEST(AdPause, TheGameStandsStillUnderTheInterstitialAndTheBackKeyClosesIt) {
  const fs::path dir = fs::temp_directory_path() / ("quelt_adpause_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  AdEveryRound(dir);
  engine::Log::setConsole(false);
  {
    engine::Engine eng(HeadlessGameConfig(dir, 11));
    StartGame(eng);
    AutoPlay::enabled = true;
    engine::InputInjector finger(eng);
    auto overlay = [] { return Platform::Instance() ? Platform::Instance()->overlay() : nullptr; };
    // A quick round is about 25 s of game time; the budget is four times that.
    ASSERT_TRUE(eng.stepUntil([&] { return overlay() && overlay()->PanelOpen(); }, 6000))
        << "no interstitial after the first round";
    ASSERT_EQ(overlay()->PanelKind(), AdKind::Interstitial);
    EXPECT_TRUE(eng.paused());
    EXPECT_FALSE(eng.focused());
    // From here a player looks at the ad (auto-play would skip it).
    AutoPlay::enabled = false;

    // Longer than any wait of the deal and the bidding, with taps on the table's mode button
    // and on the human's hand (the settings button lies under the ad's Skip).
    const auto before = GameState(eng);
    for (int i = 0; i < 240; ++i) {
      if (i % 40 == 0) finger.tap(i % 80 == 0 ? "GameMode#" : "Player0HandCard#");
      eng.step();
      ASSERT_EQ(GameState(eng), before) << "frame " << i << " under the ad";
    }
    EXPECT_TRUE(overlay()->PanelOpen());
    EXPECT_FALSE(Shown("GameModeModule"));

    finger.key(engine::Key::Back);
    eng.step();
    EXPECT_FALSE(overlay()->PanelOpen()) << "the back key closes the ad";
    ASSERT_TRUE(eng.stepUntil([&] { return eng.focused() && !eng.paused(); }, 10));
    eng.stepFrames(30);
    EXPECT_FALSE(Shown("QuitGameModule")) << "the back key that closed the ad never reached the table";
    EXPECT_NE(GameState(eng), before) << "the game goes on once the ad is gone";

    // Auto-play skips the next one half a second after it opens, so that an unattended run goes on.
    AutoPlay::enabled = true;
    ASSERT_TRUE(eng.stepUntil([&] { return overlay()->PanelOpen(); }, 6000)) << "no interstitial after the next round";
    ASSERT_TRUE(eng.stepUntil([&] { return !overlay()->PanelOpen() && !eng.paused(); }, 60));

    std::vector<std::string> panel;
    std::ifstream journal(dir / "platform" / "journal.jsonl");
    for (std::string line; std::getline(journal, line);) {
      const auto entry = nlohmann::json::parse(line);
      if (entry["service"] == "overlay" && entry["operation"].get<std::string>().rfind("panel.", 0) == 0)
        panel.push_back(entry["operation"].get<std::string>() + " " + entry["arguments"].value("by", ""));
    }
    EXPECT_EQ(panel, (std::vector<std::string>{"panel.open ", "panel.close back", "panel.open ", "panel.close skip"}))
        << "no tap counted as a click";
  }
  AutoPlay::enabled = false;
  engine::Log::setConsole(true);
  fs::remove_all(dir);
}

}  // namespace
