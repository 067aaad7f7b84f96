// The real game, stepped here without --autoplay: the human answers his bid
// dialog and, as declarer, his trump dialog by tapping their buttons; whenever
// he is to play (his own hand, or in Part the open partner hand he plays as
// declarer), a finger taps one of his legal cards where it shows. A whole
// round must come to its score sheet on those taps alone, in Normal and in Part.
// The player has declined the guided first game, so the first deal is a normal one.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "run_support.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputInjector.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/core/AutoPlay.h"
#include "game/core/CardInstance.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

struct Outcome {
  int bidTaps = 0, humanTaps = 0, partnerTaps = 0, tricks = 0;
  bool scored = false;
  int declarer = -1;
};

// Plays one round by taps; `mode` is the settings file's letter, `bid` the
// button the human taps in his bid dialog ("Pass#", "13#").
Outcome PlayByTaps(const char* mode, uint32_t seed, const std::string& bid) {
  const fs::path dir = fs::temp_directory_path() / ("quelt_taps_" + std::string(mode) + std::to_string(::getpid()));
  fs::remove_all(dir);
  WriteGameSetting(dir, mode[0], false);
  DeclineGuidedGame(dir);

  Outcome out;
  {
    engine::Engine eng(HeadlessGameConfig(dir, seed));
    StartGame(eng);

    std::string last;
    // A round is about 45 s of game time; the budget is three times that.
    for (int frame = 0; frame < 8000 && !out.scored; ++frame) {
      eng.step();
      GameFSM* fsm = GameFSM::instance;
      if (!fsm) continue;
      if (fsm->stateName != last && fsm->stateName == "checkMaxCard") ++out.tricks;
      last = fsm->stateName;
      if (last == "finishGame") out.scored = true;
      const char* bidDialog = std::string(mode) == "P" ? "BidModule_Part" : "BidModule_Normal";
      if (ReadyDialog(bidDialog)) {
        engine::InputInjector(eng).tap(bid);
        ++out.bidTaps;
      }
      if (ReadyDialog("SelectTrumpSuitModule")) engine::InputInjector(eng).tap("HeartBtn#");
      if (last != "playerTurn") continue;
      auto* table = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule"));
      auto* gc = GameController::GetInstance();
      out.declarer = gc->trumpPlayerIndex;
      const int mover = gc->nowMovePlayerIndex;
      const std::string area = mover == 2 ? "Player2HandCard#" : "Player0HandCard#";
      if (!table || !table->FindWidget(area)->MyCanvasGroup()->blocksRaycasts()) continue;
      // The first legal card a finger can reach.
      for (CardInstance* card : PlayerController::GetInstance()->playerInfos[mover]->cardsInHand) {
        if (!card || std::find(table->unLegalCards.begin(), table->unLegalCards.end(), card) != table->unLegalCards.end())
          continue;
        auto at = engine::InputInjector::touchPointOf(dynamic_cast<CardView*>(card->view)->object());
        if (!at) continue;
        engine::InputInjector(eng).tap(*at);
        ++(mover == 2 ? out.partnerTaps : out.humanTaps);
        break;
      }
    }
  }
  fs::remove_all(dir);
  return out;
}

}  // namespace

TEST(TapRound, NormalRoundPlayedByTaps) {
  engine::Log::Capture log;
  engine::Log::setConsole(false);
  const Outcome o = PlayByTaps("N", 11, "Pass#");
  engine::Log::setConsole(true);
  EXPECT_TRUE(o.scored) << "the round reached its score sheet";
  EXPECT_EQ(o.bidTaps, 1) << "a passed seat is not asked again";
  EXPECT_EQ(o.tricks, 13);
  EXPECT_EQ(o.humanTaps, 13) << "one tap per card, none lost, none doubled";
  EXPECT_EQ(UnexpectedErrors(log), 0);
}

TEST(TapRound, PartRoundWithTheOpenPartnerHandPlayedByTaps) {
  engine::Log::Capture log;
  engine::Log::setConsole(false);
  const Outcome o = PlayByTaps("P", 2, "13#");
  engine::Log::setConsole(true);
  ASSERT_EQ(o.declarer, 0) << "the top bid makes the human the declarer, who plays both hands";
  EXPECT_TRUE(o.scored);
  EXPECT_EQ(o.bidTaps, 1) << "nobody outbids the top bid";
  EXPECT_EQ(o.tricks, 13);
  EXPECT_EQ(o.humanTaps, 13);
  EXPECT_EQ(o.partnerTaps, 13);
  EXPECT_EQ(UnexpectedErrors(log), 0);
}
