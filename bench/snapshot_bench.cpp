// A decision snapshot at the human's turn: taking it, and the push that
// rewrites PlayerMove.json whole with the round's longest list (one bid-phase
// snapshot and one per turn: 17 in the three-player modes); and reading that
// list back at a resume.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "game/core/CancelManager.h"
#include "game/core/CardList.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"

namespace {
using namespace Korvane::Quelt;
namespace fs = std::filesystem;

// A Gommeli round dealt in the deck's label order, its 17 snapshots on the stack.
struct Round {
  fs::path dir = fs::temp_directory_path() / ("quelt-bench-snapshot-" + std::to_string(::getpid()));
  engine::Engine eng;
  explicit Round() : eng([this] {
    fs::create_directories(dir);
    engine::EngineConfig c;
    c.dataDir = dir;
    return c;
  }()) {
    GameLinks::Set(static_cast<ICardController*>(CardController::GetInstance()));
    GameLinks::Set(static_cast<IAnimationManager*>(AnimationManager::GetInstance()));
    GameConstThisGame::gameMode = GameMode::Gommeli;
    PlayerController::GetInstance()->CreatePlayers();
    CardList::SetInitialCardList();
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
      if (p) p->PlayerInfoSmallInit();
    GameController::GetInstance()->GameControllerSmallInit();
    CardList::newCardList = CardList::InitialCardList;
    CardController::GetInstance()->GiveCardsEachPlayer();
    auto* m = CancelManager::GetInstance();
    m->Clear();
    for (int i = 0; i < 17; ++i) m->AddItem(Take(i == 0 ? CancelType::CallBid : CancelType::DropCard), false);
  }
  ~Round() { fs::remove_all(dir); }
  static CancelInit Take(CancelType type) {
    CancelInit c;
    c.cancelType = type;
    c.SetPro();
    return c;
  }
};

void BM_SnapshotTake(benchmark::State& state) {
  Round round;
  for (auto _ : state) benchmark::DoNotOptimize(Round::Take(CancelType::DropCard));
}
BENCHMARK(BM_SnapshotTake);

void BM_SnapshotSaveLongestList(benchmark::State& state) {
  Round round;
  for (auto _ : state) CancelManager::GetInstance()->SavePlayerMove();
}
BENCHMARK(BM_SnapshotSaveLongestList)->Unit(benchmark::kMicrosecond);

void BM_SnapshotReadLongestList(benchmark::State& state) {
  Round round;
  CancelManager::GetInstance()->SavePlayerMove();
  std::string why;
  for (auto _ : state) benchmark::DoNotOptimize(CancelManager::GetInstance()->ReadPlayerMove(&why));
}
BENCHMARK(BM_SnapshotReadLongestList)->Unit(benchmark::kMicrosecond);

}  // namespace
