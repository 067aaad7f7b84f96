/*
 * Throws away the running match and queues the deal of a new one. Run drives everything: it takes
 * the new rules into GameConst and then GameConstThisGame, resets the table's and controllers'
 * markers, stops the old round, and leaves the deal to one delayed call. The differences between
 * callers come in as flags and optional callbacks on the Plan, and an empty callback is skipped.
 * The order matters most around the stop, because whatever is scheduled before it is cancelled
 * with the old round.
 */
#include "game/table/RestartSequence.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "framework/bookkeeping/TimerManager.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/Utils.h"
#include "game/core/CardList.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/GameStrategyManager.h"
#include "game/core/RoundInfoList.h"
#include "game/table/CardController.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::UIManager;

namespace {

// Null when no module of that name is found or when it is of another type, so Run tests the result
// before each use.
GameModule* Table() { return dynamic_cast<GameModule*>(UIManager::GetInstance()->FindModule("GameModule")); }

// The tweens of an object and of everything under it, without their completion steps.
void KillTweensOf(engine::Object* object) {
  engine::Tweens::kill(object);
  // Recursion reaches every depth, so a tween on a nested child of a card dies along with the
  // card's own.
  for (engine::Object* child : object->children()) KillTweensOf(child);
}

void TryShowChangeGameInterstitial() {
  const auto* strategies = GameStrategyManager::Instance();
  // No strategy file read: no interstitial.
  if (!strategies || !strategies->strategyConfig) return;
  if (!strategies->strategyConfig->gameModeFullADStrategy.ShouldShowAD()) return;
  IADClient& ads = TableLinks::adClient();
  // The type is set before HasInstance is asked, and nothing is shown when there is no instance.
  ads.SetFullADType(FullADType::ChangeGame);
  if (ads.HasInstance()) ads.TryShowInterstitalAD();
}

void TakeRules(const RestartSequence::Plan& plan) {
  if (plan.roundNum) GameConst::roundNum = *plan.roundNum;
  // The upper bound is the last enumerator, so a plan value of -1, or one past Fixed, skips the
  // cast and the current mode stays. The level below follows the same rule with Senior.
  if (plan.gameMode >= 0 && plan.gameMode <= static_cast<int>(GameMode::Fixed))
    GameConst::gameMode = static_cast<GameMode>(plan.gameMode);
  if (plan.aiType >= 0 && plan.aiType <= static_cast<int>(AiTpye::Senior))
    GameConst::aiType = static_cast<AiTpye>(plan.aiType);
  GameConstThisGame::SetRuleThisGame();
}

}  // namespace

void RestartSequence::ReturnCardsToDeck() {
  engine::Object* deck = engine::Engine::hasCurrent() ? engine::Engine::current().findWithTag("CardsList") : nullptr;
  for (CardInstance* card : CardList::InitialCardList) {
    // Null entries, and cards whose view is missing or is not a CardView, are passed over.
    auto* view = card ? dynamic_cast<CardView*>(card->view) : nullptr;
    if (!view) continue;
    engine::Object* o = view->object();
    // A flight or turn still under way must not land in the new match.
    KillTweensOf(o);
    card->cardMove = false;
    Utils::SetParentKeepingPlace(o, deck);
  }
}

void RestartSequence::CloseOtherModule() {
  auto* ui = UIManager::GetInstance();
  for (const char* name : kInRoundDialogs) ui->CloseModuleWithoutAnime(name);
}

void RestartSequence::Run(const Plan& plan) {
  if (plan.newGame) TryShowChangeGameInterstitial();
  if (plan.afterInterstitial) plan.afterInterstitial();
  ReturnCardsToDeck();
  TakeRules(plan);
  if (plan.newGame) {
    // Reads the match's own copies of the rules, which TakeRules has just refreshed, so the event
    // reports the new match and not the old one.
    GameLinks::flurryManager().LogGameStart(GameConstThisGame::gameMode, GameConstThisGame::roundNum,
                                            GameConstThisGame::aiTpye);
    TimerManager::Instance()->RevertToGame();
  }

  GameModule* table = Table();
  GameData::ShouldShowNewGameMode(false);
  if (table) table->roundIdNeedReturnZero = true;
  auto* history = RoundInfoList::GetInstance();
  history->SeachRoundInfos.clear();
  history->PCeachRoundInfos.clear();
  // The settings file already holds the new rules: a kill before the new deal
  // must not resume the old round under them. (The deal raises this again.)
  GameController::GetInstance()->roundEnd(true);

  if (table && plan.lowerLookingOther) table->isLookingOther(false);
  // This line and its twin two lines below test opposite values of closeDialogsBeforeMask, so the
  // dialogs are closed at most once, on one side of the mask.
  if (plan.closeInRoundDialogs && plan.closeDialogsBeforeMask) CloseOtherModule();
  if (table && table->gameModeMask) table->gameModeMask->setActive(false);
  if (plan.closeInRoundDialogs && !plan.closeDialogsBeforeMask) CloseOtherModule();
  GameLinks::pointModule().ModeChangeRevertProgress();

  // A delayed call made in beforeStop is cancelled by the next line, while one made in afterStop
  // survives. Work that must outlast the stop belongs in the latter.
  if (plan.beforeStop) plan.beforeStop();
  GameController::GetInstance()->RestartGameStopAllCorAndAnim();
  if (plan.afterStop) plan.afterStop();

  // Made after the cancel above, so that it survives it.
  DelayManager::DelayCallBack(kDealDelay, [beforeDeal = plan.beforeDeal] {
    // beforeDeal was copied into the lambda because plan is only a reference and may be gone when
    // the delay ends.
    if (beforeDeal) beforeDeal();
    CardController::GetInstance()->alreadyGiveCard = false;
    GameController::GetInstance()->roundEnd(true);
    if (GameFSM::instance) GameFSM::instance->gameModeHasChange = true;
  });
}

}  // namespace Korvane::Quelt
