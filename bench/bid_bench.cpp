// One computer bid decision: the estimate of every suit, the best-suit search
// and the pass decision of Normal, written into the seat (SimpleAI.CallBid),
// over freshly dealt hands; and the Spades bid.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ai/SimpleAI.h"
#include "game/core/CardList.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"

using namespace Korvane::Quelt;

namespace {

void BM_ComputerBid(benchmark::State& state) {
  engine::Log::setConsole(false);
  engine::Engine e;
  const GameMode mode = static_cast<GameMode>(state.range(0));
  GameConstThisGame::gameMode = mode;
  PlayerController::GetInstance()->CreatePlayers();
  CardList::GameReady();
  PlayerInfo* seat = PlayerController::GetInstance()->playerInfos[1];
  for (size_t k = 0; k < seat->cardsInHand.size(); ++k) seat->cardsInHand[k] = CardList::newCardList[13 + k];
  auto* ai = e.createObject("Player1")->addComponent<SimpleAI>(seat);
  for (auto _ : state) {
    seat->bidNumber = 0;
    seat->isPassBid = false;
    GameController::GetInstance()->trumpPlayerIndex = 0;
    ai->CallBid();
    benchmark::DoNotOptimize(seat->bidNumber);
  }
  state.SetLabel(mode == GameMode::Spades ? "Spades" : "Normal");
}
BENCHMARK(BM_ComputerBid)->Arg(static_cast<int>(GameMode::Normal))->Arg(static_cast<int>(GameMode::Spades))->Unit(benchmark::kMicrosecond);

}  // namespace
