/*
 * Runs the game from menu to score dialog by building a state machine out of this component's bool
 * flags and attaching one enter handler to each state. A handler prepares the table, the players
 * and the cards of its phase, largely through GameController and GameLinks, and returns; the
 * machine then waits until a flag that leads on is raised. Entering chooseBid clears the turn and
 * bid flags of the last round, then either resumes a stored round or deals a new one. StartMachine
 * has to add the states before their transitions and attach the handlers before it enters the
 * machine.
 */
#include "game/core/GameFSM.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "framework/tool/DelayManager.h"
#include "game/core/CancelManager.h"
#include "game/core/CardList.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameInit.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerCardSuit.h"
#include "game/core/PlayerController.h"
#include "game/core/RoundScope.h"

namespace Korvane::Quelt {
using KorvaneFrame::FSM::Condition;

namespace {
// A new Engine starts with no pointer to a component of the one before.
engine::StaticReset gReset([] { GameFSM::instance = nullptr; });

// Keys that tell the machine's conditions apart; a state refuses a second
// copy of the same condition on one transition.
const char kNotCheckMaxCard = 0;

GameController& gc() { return *GameController::GetInstance(); }
// Null for an index outside the list, so that asking for seat 2 never reads past the end of a
// shorter one.
PlayerInfo* player(int i) {
  auto& ps = PlayerController::GetInstance()->playerInfos;
  return (i >= 0 && i < static_cast<int>(ps.size())) ? ps[i] : nullptr;
}
}  // namespace

void GameFSM::onCreate() {
  instance = this;
  engine().dontDestroyOnLoad(object());
  // The mirror does not capture this but looks the component up when a name arrives, so it writes
  // nothing once onDestroy has cleared instance.
  StateMachine::SetStateNameMirror([](const std::string& name) {
    if (instance) instance->stateName = name;
  });
}

void GameFSM::onDestroy() {
  // A component that is no longer the current one leaves its successor's pointer alone.
  if (instance == this) instance = nullptr;
}

void GameFSM::onFirstFrame() { StartMachine(); }

IGameModule* GameFSM::gameModule() { return &GameLinks::gameModule(); }

void GameFSM::StartMachine() {
  auto& m = *GameStateMachine;
  for (const char* name :
       {"gameMenu", "chooseBid", "inGame", "gameModeChange", "finishGame", "aiTurn", "playerTurn", "checkMaxCard"})
    m.AddState(name);

  // The flag's own address is the key, and the lambda reads the flag anew at each test, so a value
  // set after this setup counts.
  auto flag = [this](bool GameFSM::*f) { return Condition::keyed(&(this->*f), [this, f] { return this->*f; }); };
  // Needs a key of its own: it tests the same flag as isCheckMaxCard but the other way round, and
  // under the flag's address the two would pass for one condition.
  const Condition notCheckMaxCard = Condition::keyed(&kNotCheckMaxCard, [this] { return !isCheckMaxCard; });
  const Condition always(&Condition::Always);
  auto add = [&m](const char* from, const char* to, const Condition& c) { m.FindState(from)->AddTransition(to, c); };

  add("gameMenu", "chooseBid", flag(&GameFSM::isGame));
  add("chooseBid", "inGame", flag(&GameFSM::hasBeenChooseBid));
  add("chooseBid", "gameModeChange", flag(&GameFSM::gameModeHasChange));
  add("inGame", "aiTurn", flag(&GameFSM::isAiTurn));
  add("inGame", "playerTurn", flag(&GameFSM::isPlayerTurn));
  add("inGame", "gameModeChange", flag(&GameFSM::gameModeHasChange));
  add("playerTurn", "aiTurn", flag(&GameFSM::isAiTurn));
  add("playerTurn", "gameModeChange", flag(&GameFSM::gameModeHasChange));
  add("aiTurn", "playerTurn", flag(&GameFSM::isPlayerTurn));
  add("aiTurn", "checkMaxCard", flag(&GameFSM::isCheckMaxCard));
  add("aiTurn", "gameModeChange", flag(&GameFSM::gameModeHasChange));
  // Two calls with the same target put two conditions on one transition, and both must hold. With
  // isAiTurn and isCheckMaxCard raised and nothing else, the machine stays in checkMaxCard; once
  // isCheckMaxCard falls it goes to aiTurn. The turn transitions are added before the one on
  // endTurn, so when both could be taken the turn wins over finishing the round.
  add("checkMaxCard", "aiTurn", notCheckMaxCard);
  add("checkMaxCard", "aiTurn", flag(&GameFSM::isAiTurn));
  add("checkMaxCard", "playerTurn", notCheckMaxCard);
  add("checkMaxCard", "playerTurn", flag(&GameFSM::isPlayerTurn));
  add("checkMaxCard", "finishGame", flag(&GameFSM::endTurn));
  add("checkMaxCard", "gameModeChange", flag(&GameFSM::gameModeHasChange));
  add("finishGame", "chooseBid", flag(&GameFSM::isGame));
  add("finishGame", "gameModeChange", flag(&GameFSM::gameModeHasChange));
  // The state holds only until the next tick, by which time its enter handler has run.
  add("gameModeChange", "chooseBid", always);

  auto on = [&m](const char* name, void (GameFSM::*handler)(State*), GameFSM* self) {
    State* s = m.FindState(name);
    s->OnStateEnter.add([](State* st) { engine::Log::info("GameStateMachine: " + st->StateName()); });
    s->OnStateEnter.add([self, handler](State* st) { (self->*handler)(st); });
  };
  on("gameMenu", &GameFSM::GameMenuEnter, this);
  on("chooseBid", &GameFSM::GameStartEnter, this);
  on("inGame", &GameFSM::InGameEnter, this);
  on("gameModeChange", &GameFSM::GameModeChangeEnter, this);
  on("finishGame", &GameFSM::FinishGameEnter, this);
  on("aiTurn", &GameFSM::AiTurnEnter, this);
  on("playerTurn", &GameFSM::PlayerTurnEnter, this);
  on("checkMaxCard", &GameFSM::CheckMaxCardEnter, this);

  // Last, since a state entered before its handlers were attached would start no work.
  m.EnterState();
}

// ---------------------------------------------------------------------------
// Enter handlers

void GameFSM::GameMenuEnter(State*) {
  GameLinks::framework().LoadModule("LobbyModule", FrameworkLink::Canvas::BgCanvas);
}

// One deal. isGame stays raised through the bidding and the play.
void GameFSM::GameStartEnter(State*) {
  auto& fw = GameLinks::framework();
  fw.SetRecordedTime();
  // What the kill-all and the stop below fire belongs to the round that ends here.
  RoundScope::Next();
  fw.KillAllTweens();
  DelayManager::StopAll();

  // A leftover hasBeenChooseBid would carry the machine from chooseBid to inGame on its next tick,
  // before any bid was made. gameModeHasChange is not cleared here but in GameModeChangeEnter.
  isAiTurn = false;
  isCheckMaxCard = false;
  hasBeenChooseBid = false;
  endTurn = false;
  isPlayerTurn = false;

  // The players come before the resets below, which walk through playerInfos.
  PlayerController::GetInstance()->CreatePlayers();
  auto& controller = gc();
  // The rules are set only when a match begins, ahead of the table, the cards and the resets that
  // follow; a deal within a match keeps them.
  if (controller.roundEnd()) {
    GameConstThisGame::SetRuleThisGame();
    CardList::ShouldInitCardList = true;
  }

  fw.LoadModule("GameModule", FrameworkLink::Canvas::GameCanvas);
  IGameModule* table = gameModule();
  table->SetTouchable("Player0HandCard#", false);
  // A restart during the partner's turn in Part would leave his hand area open.
  table->SetTouchable("Player2HandCard#", false);
  table->SetGameModeBtnState(false, false);
  table->SetWidgetAlpha("PlayerExpPanel#", 0.f);
  table->SetCardSuitBg();

  PlayerCardSuit::Revert();
  fw.CloseModule("LobbyModule");

  CardList::GameReady();
  controller.RandomIndex();
  controller.RoundStartTime = engine().time().now();

  // One call is enough in either case, as GameBigInit runs GameSmallInit itself.
  if (controller.roundEnd()) {
    GameInit::GetInstance()->GameBigInit();
    table->SetAiHeadToken();
  } else {
    GameInit::GetInstance()->GameSmallInit();
  }

  // A round interrupted by quitting is restored from its snapshots instead of
  // dealt, once they have been found fit to resume (else the flag is lowered).
  if (GameData::isPlayingLastGame() && CancelManager::GetInstance()->CheckResume()) {
    GameLinks::cardPosManager().SetXYA();
    table->PlayLastGameInit();
    GameLinks::pointModule().PlayLastGameProgress();
    controller.SetRoundEndState();
    // Leaving here keeps DealRound from dealing over the restored hands.
    return;
  }
  DealRound();
}

// The hands are dealt before the recorder and the animation are called, so both find a complete
// deal. Nothing here moves the machine on; chooseBid waits for hasBeenChooseBid or
// gameModeHasChange.
void GameFSM::DealRound() {
  GameConst::InitCardSuitInfo();
  GameLinks::cardController().DealHands();
  GameLinks::gameRecorder().Deal();
  GameLinks::animationManager().TryShowGameBeginAnimation();
}

void GameFSM::InGameEnter(State*) { gc().PlayerMoveOnTurn(); }

void GameFSM::AiTurnEnter(State*) {
  IGameModule* table = gameModule();
  // Both hands are locked before the move starts, because in Part the human may just have played
  // from seat 2.
  table->SetTouchable("Player0HandCard#", false);
  table->SetTouchable("Player2HandCard#", false);
  gc().PlayerMoveOnTurn();
  table->SetHIntBtnState(false);
}

// The turn handlers call this after the legal cards are set and before the tip. A turn on seat 2
// in Part takes no snapshot.
void GameFSM::PushDropCardSnapshot() {
  CancelInit snapshot;
  snapshot.cancelType = CancelType::DropCard;
  snapshot.SetPro();
  CancelManager::GetInstance()->AddItem(snapshot, true);
}

void GameFSM::PlayerTurnEnter(State* state) {
  if (GameConstThisGame::gameMode == GameMode::Part) {
    PlayerTurnEnter_Part(state);
    return;
  }
  auto& guide = GameLinks::guideManager();
  guide.ShowPlayGuide_FirstScore();
  // The hand opens 0.2 s into the turn. The callback captures nothing and asks GameLinks again
  // when it fires, so it keeps no pointer to a table that has been replaced meanwhile.
  DelayManager::DelayCallBack(0.2f, [] {
    GameLinks::gameModule().SetTouchable("Player0HandCard#", true);
    GameLinks::guideManager().ShowPlayGuide_FirstDrop();
  });
  IGameModule* table = gameModule();
  table->SetRightCards();
  if (PlayerInfo* human = player(0)) human->SetLegalCardsList();
  GameLinks::animationManager().IncreaseDisLegalCards();
  PushDropCardSnapshot();
  table->DropCardTip();
  table->SetHIntBtnState(true);
}

// In Part mode the human may play two hands: his own, and his partner's open
// hand when he is the declarer; when the partner declares, the human's own
// hand lies open and is played for him.
void GameFSM::PlayerTurnEnter_Part(State*) {
  auto& controller = gc();
  IGameModule* table = gameModule();
  auto& anim = GameLinks::animationManager();
  PlayerInfo* human = player(0);
  PlayerInfo* partner = player(2);

  // This test comes first because the seat on turn decides which hand opens: here only the
  // partner's does, and his legal cards follow from the suit of the current trick.
  if (controller.nowMovePlayerIndex == 2) {
    DelayManager::DelayCallBack(0.2f, [] { GameLinks::gameModule().SetTouchable("Player2HandCard#", true); });
    engine::Log::info("进入2号玩家回合");
    if (partner) partner->SetLegalCardSuit(controller.cardSuitThisTurn);
    table->BackCardLightEndTurn();
    anim.IncreaseDisLegalCards(partner);
    table->DropCardTip();
    return;
  }

  if (controller.trumpPlayerIndex == 2) {
    table->SetRightCards();
    if (human) human->SetLegalCardsList();
    table->BackCardLightEndTurn(partner);
    anim.IncreaseDisLegalCards();
    PushDropCardSnapshot();
    table->DropCardTip();
    // The human's hand is not opened for touch in this branch; his computer player picks the card
    // after 0.4 s. The player is looked up again at that moment, and without a computer player or
    // a card nothing is dropped.
    DelayManager::DelayCallBack(0.4f, [] {
      PlayerInfo* p0 = player(0);
      if (!p0 || !p0->mySimpleAI()) return;
      auto [suitIndex, card] = p0->mySimpleAI()->DropCardAI();
      if (card) GameLinks::gameModule().DropCard(card);
    });
    return;
  }

  // Reached when seat 2 is neither on turn nor the declarer, for example nowMovePlayerIndex 0 with
  // trumpPlayerIndex 0, 1 or 3: the human plays his own hand.
  DelayManager::DelayCallBack(0.2f, [] { GameLinks::gameModule().SetTouchable("Player0HandCard#", true); });
  table->SetRightCards();
  if (human) human->SetLegalCardsList();
  table->BackCardLightEndTurn(partner);
  anim.IncreaseDisLegalCards();
  PushDropCardSnapshot();
  table->DropCardTip();
}

void GameFSM::CheckMaxCardEnter(State*) {
  GameLinks::guideManager().ShowPlayGuide_FollowSuit();
  gc().CheckFinished();
}

void GameFSM::FinishGameEnter(State*) {
  if (auto* finish = FinishGameManger::Instance()) finish->ShowPointModule();
}

void GameFSM::GameModeChangeEnter(State*) {
  if (auto& cor = gc().aiTurnCor) cor->Stop();
  // Must be lowered here: chooseBid also leads to gameModeChange on this flag, so a raised one
  // would send the machine back and forth between the two states.
  gameModeHasChange = false;
}

}  // namespace Korvane::Quelt
