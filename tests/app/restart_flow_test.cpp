// A new game started from the table's mode dialog while the old round is
// busy: in the middle of the bidding, and while a computer's card flies to
// the trick. The real game runs headless with auto-play; a finger opens the
// mode dialog, picks another mode and plays (and confirms, once a card has
// been played). The new match must then run to its first full trick with
// nothing of the old round taking part: no old dialog open, every card once,
// every hand one card shorter, and no error or warning on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/GameApp.h"
#include "run_support.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/InputInjector.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIManager.h"
#include "game/core/AutoPlay.h"
#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/PlayerController.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"
#include "game/table/CardView.h"
#include "engine/ui/RectTransform.h"
#include "game/table/GameModule.h"
#include "game/table/RestartSequence.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

struct Case {
  const char* name;
  char from;
  GameMode to;
  // When the finger opens the mode dialog.
  bool (*busy)();
};

// The human's bid dialog is up, the bidding routine waiting on it.
bool Bidding() {
  auto* fsm = GameFSM::instance;
  if (!fsm || fsm->stateName != "chooseBid") return false;
  auto bid = AnimationManager::GetInstance()->CallBidCoroutine();
  if (!bid || !bid->Running()) return false;
  for (const char* dialog : RestartSequence::kInRoundDialogs) {
    auto* m = KorvaneFrame::UI::UIManager::GetInstance()->FindModule(dialog);
    if (m && m->object()->activeInHierarchy()) return true;
  }
  return false;
}

bool CardInFlight() {
  auto* fsm = GameFSM::instance;
  auto* gc = GameController::GetInstance();
  return fsm && fsm->stateName == "aiTurn" && GameData::ShouldShowNewGameMode() && !gc->isAIOverDrop &&
         !gc->cardsInDropPool.empty();
}

int HandSize(GameMode mode) { return IsThreePlayerMode(mode) ? 16 : 13; }

class RestartFlow : public ::testing::TestWithParam<Case> {};

TEST_P(RestartFlow, TheNewMatchRunsToItsFirstTrickWithNothingOfTheOld) {
  const Case& c = GetParam();
  const fs::path dir = fs::temp_directory_path() / ("quelt_restart_" + std::to_string(::getpid()) + c.name);
  fs::remove_all(dir);
  WriteGameSetting(dir, c.from, true);
  engine::Log::setConsole(false);
  AutoPlay::enabled = true;
  engine::Log::Capture log;
  {
    engine::EngineConfig config;
    config.dataDir = dir;
    config.width = 540;
    config.height = 960;
    config.fixedStep = 1.f / 60.f;
    config.seed = 5;
    engine::Engine eng(config);
    engine::Audio::setDevice(std::make_shared<engine::NullAudioDevice>());
    KorvaneFrame::UI::FrameworkComponents::Register();
    quelt::registerScenes(eng);
    eng.scenes().loadScene("Start");
    engine::InputInjector finger(eng);
    auto shown = [](const char* module) {
      auto* m = KorvaneFrame::UI::UIManager::GetInstance()->FindModule(module);
      return m && m->object()->activeInHierarchy();
    };

    int frame = 0;
    while (frame < 6000 && !c.busy()) eng.step(), ++frame;
    ASSERT_TRUE(c.busy()) << "the old round never got busy";
    const bool confirm = GameData::ShouldShowNewGameMode();
    const std::string oldDialog = std::string("BidModule_") + (c.from == 'N'   ? "Normal"
                                                               : c.from == 'S' ? "Spades"
                                                               : c.from == 'P' ? "Part"
                                                                               : "Gommeli");

    finger.tap("GameMode#");
    eng.stepFrames(24);
    ASSERT_TRUE(shown("GameModeModule"));
    finger.tap("SelectMode" + std::to_string(static_cast<int>(c.to)));
    finger.tap("PlayBtn#");
    if (confirm) {
      eng.stepFrames(24);
      ASSERT_TRUE(shown("NewGameModule"));
      finger.tap("NewGameModule/Panel/YesBtn");
    }
    const int restartAt = static_cast<int>(log.entries().size());
    for (const char* dialog : RestartSequence::kInRoundDialogs) EXPECT_FALSE(shown(dialog)) << dialog;
    // The confirmation itself lowers the stored resume flag: a kill before the
    // new deal cannot resume the old round under the new rules.
    EXPECT_EQ(eng.prefs().getInt(GameData::isTurnOverKey, 0), 1);
    EXPECT_EQ(eng.prefs().getInt(GameData::isRoundOverKey, 0), 1);

    // Until the new deal nothing of the old round moves: no card, no bid, no play.
    auto still = [] {
      std::vector<std::string> out;
      engine::Object* deck = engine::Engine::current().findWithTag("CardsList");
      for (CardInstance* card : CardList::InitialCardList) {
        auto* view = dynamic_cast<CardView*>(card->view);
        const auto p = view->myRect->position();
        out.push_back(card->name() + (view->object()->parent() == deck ? " in deck " : " out ") +
                      std::to_string(p.x) + "," + std::to_string(p.y));
      }
      out.push_back("turn " + std::to_string(AnimationManager::GetInstance()->turnIndex));
      out.push_back("trick " + std::to_string(GameController::GetInstance()->cardsInDropPool.size()));
      for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
        if (p) out.push_back("bid " + std::to_string(p->hasBeenCallBid) + std::to_string(p->bidNumber));
      return out;
    };
    // No routine of the old round runs, and the only delayed call is the restart's own.
    auto running = [](const std::shared_ptr<KorvaneFrame::Tool::Extend::CoroutineHandler>& h) { return h && h->Running(); };
    EXPECT_FALSE(running(AnimationManager::GetInstance()->CallBidCoroutine()));
    EXPECT_FALSE(running(AnimationManager::GetInstance()->GameInitAnimCor()));
    EXPECT_FALSE(running(GameController::GetInstance()->aiTurnCor));
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
      if (p && p->mySimpleAI()) {
        EXPECT_FALSE(running(p->mySimpleAI()->swapCardCor()));
      }
    EXPECT_EQ(DelayManager::Instance()->PendingCount(), 1u);
    const auto before = still();
    for (const auto& line : before) EXPECT_EQ(line.find(" out "), std::string::npos) << line;
    while (!GameFSM::instance->gameModeHasChange && frame < 6100) {
      eng.step(), ++frame;
      if (!GameFSM::instance->gameModeHasChange) {
        EXPECT_EQ(still(), before) << "frame " << frame;
      }
    }

    // The new match's first full trick, before it is collected.
    while (frame < 12000 && !GameFSM::instance->isCheckMaxCard) eng.step(), ++frame;
    ASSERT_TRUE(GameFSM::instance->isCheckMaxCard) << "the new match never finished a trick";

    std::vector<std::string> states;
    for (size_t i = restartAt; i < log.entries().size(); ++i)
      if (log.entries()[i].text.rfind("GameStateMachine: ", 0) == 0) states.push_back(log.entries()[i].text.substr(18));
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[0], "gameModeChange");
    EXPECT_EQ(states[1], "chooseBid");
    EXPECT_EQ(std::count(states.begin(), states.end(), "chooseBid"), 1) << "one deal only";
    EXPECT_EQ(std::count(states.begin(), states.end(), "checkMaxCard"), 0);

    EXPECT_EQ(GameConstThisGame::gameMode, c.to);
    auto* gc = GameController::GetInstance();
    const auto& players = PlayerController::GetInstance()->playerInfos;
    const int seated = gc->PlayerCount();
    EXPECT_EQ(static_cast<int>(gc->cardsInDropPool.size()), seated);
    std::set<CardInstance*> seen(gc->cardsInDropPool.begin(), gc->cardsInDropPool.end());
    for (int p = 0; p < seated; ++p) {
      int held = 0;
      for (CardInstance* card : players[p]->cardsInHand) {
        if (!card) continue;
        ++held;
        EXPECT_TRUE(seen.insert(card).second) << card->name() << " twice";
        EXPECT_EQ(card->owner, players[p]) << card->name();
      }
      EXPECT_EQ(held, HandSize(c.to) - 1) << "player " << p;
    }
    // Every case changes to a mode with another bid dialog (or none).
    EXPECT_FALSE(shown(oldDialog.c_str()));
  }
  AutoPlay::enabled = false;
  engine::Log::setConsole(true);
  int noise = 0;
  for (const auto& e : log.entries())
    if (e.level != engine::LogLevel::Info && e.text != "Has AD strategyConfig" && e.text.find("!!!!") == std::string::npos) {
      ++noise;
      ADD_FAILURE() << e.text;
    }
  EXPECT_EQ(noise, 0);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Busy, RestartFlow,
    ::testing::Values(Case{"NormalBidding", 'N', GameMode::Spades, &Bidding},
                      Case{"SpadesBidding", 'S', GameMode::Gommeli, &Bidding},
                      Case{"NormalTrick", 'N', GameMode::Fixed, &CardInFlight},
                      Case{"GommeliTrick", 'G', GameMode::Part, &CardInFlight}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
