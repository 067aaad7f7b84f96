#pragma once
// The flow of the whole game as one state machine, "GameStateMachine":
//
//   gameMenu --isGame--> chooseBid --hasBeenChooseBid--> inGame
//   inGame --> aiTurn | playerTurn, which alternate by the turn flags
//   aiTurn --isCheckMaxCard--> checkMaxCard --> aiTurn | playerTurn, or
//   (after the last trick) --endTurn--> finishGame --isGame--> chooseBid
//   any play state or finishGame --gameModeHasChange--> gameModeChange --> chooseBid
//
// Each state's enter handler starts the work of its phase; dealing, bidding,
// animations and dialogs then run outside the machine and signal through the
// flags below, and the machine moves on its next tick (at most one move per
// frame, the first target whose conditions hold, in the order added).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/fsm/StateMachine.h"

namespace Korvane::Quelt {

class IGameModule;

class GameFSM : public engine::Component {
 public:
  using State = KorvaneFrame::FSM::State;
  using StateMachine = KorvaneFrame::FSM::StateMachine;

  static inline GameFSM* instance = nullptr;

  std::string stateName;  // written after every transition
  bool isGame = false;
  bool hasBeenChooseBid = false;
  bool endTurn = false;
  bool isPlayerTurn = false;
  bool isAiTurn = false;
  bool isCheckMaxCard = false;
  bool gameModeHasChange = false;
  std::unique_ptr<StateMachine> GameStateMachine = std::make_unique<StateMachine>("GameStateMachine");

  IGameModule* gameModule();

  // Builds the states and transitions and enters the machine (its first frame).
  void StartMachine();

  void GameMenuEnter(State* state);
  void GameStartEnter(State* state);
  void InGameEnter(State* state);
  void AiTurnEnter(State* state);
  void PlayerTurnEnter(State* state);
  void PlayerTurnEnter_Part(State* state);
  void CheckMaxCardEnter(State* state);
  void FinishGameEnter(State* state);
  void GameModeChangeEnter(State* state);
  // The deal of a round start: hands, their order, the deal animation.
  static void DealRound();

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onDestroy() override;

 private:
  void PushDropCardSnapshot();
};

}  // namespace Korvane::Quelt
