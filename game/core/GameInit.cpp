/*
 * Brings the table, the players and the controller to their starting values before a deal, and
 * switches the score panels to the running mode. GameBigInit wraps GameSmallInit with the steps of
 * a new match, so a caller needs just one of them. Both walk through PlayerController's list,
 * which has to be filled beforehand.
 */
#include "game/core/GameInit.h"

#include <string>

#include "engine/core/Object.h"
#include "game/core/CancelManager.h"
#include "game/core/CardList.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/RoundInfoList.h"

namespace Korvane::Quelt {

void GameInit::GameSmallInit() {
  GameLinks::animationManager().AnimationInit();
  CardList::CardSizeInit();
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p) p->PlayerInfoSmallInit();
  GameController::GetInstance()->GameControllerSmallInit();
  IGameModule& table = GameLinks::gameModule();
  table.SetShowBidBoardInit();
  CancelManager::GetInstance()->Clear();
  table.ClearSuggestCard();
  table.SetGoalText();
  table.UpdateBtnState();
  table.ResetGameLogo(false);
}

void GameInit::GameBigInit() {
  auto* history = RoundInfoList::GetInstance();
  history->RoundInfoInit();
  // A match closed between rounds goes on after the rounds it has stored.
  FinishGameManger::roundId = history->RoundCount();
  GameSmallInit();
  IGameModule& table = GameLinks::gameModule();
  table.SetTieColor();
  table.SetScoreText();
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p) p->PlayerInfoBigInit();
  SetPointPanelState();
}

void GameInit::SetPointPanelState() {
  const GameMode mode = GameConstThisGame::gameMode;
  const bool solo = mode == GameMode::Normal || mode == GameMode::Spades;
  const bool multi = mode == GameMode::Part;
  const bool three = mode == GameMode::Gommeli || mode == GameMode::Fixed;
  IGameModule& table = GameLinks::gameModule();
  // Names are put together as family, part and index, such as "SoloPanel0#" or
  // "ThreeHeadPanelRoot2#"; a widget the table lacks is skipped.
  auto show = [&table](const char* family, int count, bool on) {
    for (int i = 0; i < count; ++i) {
      for (const char* part : {"Panel", "HeadPanelRoot"}) {
        std::string name = std::string(family) + part + std::to_string(i) + "#";
        if (engine::Object* w = table.FindWidgetObject(name)) w->setActive(on);
      }
    }
  };
  // All three families are visited in every mode, so panels left from the previous mode are
  // hidden.
  show("Solo", 2, solo);
  show("Multi", 2, multi);
  show("Three", 3, three);
}

}  // namespace Korvane::Quelt
