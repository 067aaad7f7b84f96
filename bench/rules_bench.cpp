// The rules core on its own: the legal cards of one turn, and a whole round of
// random legal play (deal, trump, thirteen or sixteen tricks, judgement).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/core/CardList.h"
#include "game/core/CardPlay.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameInit.h"
#include "game/core/PlayerController.h"

using namespace Korvane::Quelt;

namespace {

GameController& GC() { return *GameController::GetInstance(); }
std::vector<PlayerInfo*>& Players() { return PlayerController::GetInstance()->playerInfos; }

void Deal(GameMode mode, CardSuit trump, int declarer) {
  GameConstThisGame::gameMode = mode;
  PlayerController::GetInstance()->CreatePlayers();
  CardList::GameReady();
  GC().RandomIndex();
  GameInit::GetInstance()->GameSmallInit();
  int place = 0;
  for (PlayerInfo* p : Players()) {
    for (size_t k = 0; k < p->cardsInHand.size(); ++k) {
      CardInstance* c = CardList::newCardList[place++];
      p->cardsInHand[k] = c;
      c->owner = p;
    }
    p->InitHandCardInfo();
  }
  GC().trumpPlayerIndex = declarer;
  Players()[declarer]->trumpSuit = trump;
  GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(GC().trumpSuit());
  for (CardInstance* c : CardList::InitialCardList) c->InitCardValue();
  GC().firstMovePlayerIndex = declarer;
}

// The game's card play; a trump breaks trump at once, as when it lands.
void Play(PlayerInfo* p, CardInstance* card) {
  auto& gc = GC();
  CardPlay::TakeFromHand(*p, card);
  if (card->cardSuit == gc.trumpSuit()) gc.trumpBroken = true;
  gc.SetMaxCardNow();
}

int PlayRound(engine::Random& random) {
  auto& gc = GC();
  const int n = gc.PlayerCount();
  const int tricks = static_cast<int>(Players()[0]->cardsInHand.size());
  for (int t = 0; t < tricks; ++t) {
    int now = gc.firstMovePlayerIndex;
    for (int k = 0; k < n; ++k) {
      PlayerInfo* p = Players()[now];
      gc.nowMovePlayerIndex = now;
      p->SetLegalCardSuit(gc.cardSuitThisTurn);
      Play(p, p->legalCards[random.range(0, static_cast<int>(p->legalCards.size()))]);
      now = (now + 1) % n;
    }
    gc.firstMovePlayerIndex = gc.JudgeCardTrick()->playerID;
    gc.cardsInDropPool.clear();
    ++gc.turnsCount;
  }
  return gc.turnsCount;
}

}  // namespace

// A follower with a full hand: follow, trump or discard, then the must-beat filter.
static void BM_LegalCards_Follow(benchmark::State& state) {
  engine::Engine engine;
  Deal(GameMode::Normal, CardSuit::Heart, 0);
  PlayerInfo* leader = Players()[0];
  Play(leader, leader->cardsInHand[0]);
  PlayerInfo* p = Players()[1];
  for (auto _ : state) {
    p->SetLegalCardSuit(GC().cardSuitThisTurn);
    benchmark::DoNotOptimize(p->legalCards.data());
  }
}
BENCHMARK(BM_LegalCards_Follow);

static void BM_LegalCards_Lead(benchmark::State& state) {
  engine::Engine engine;
  Deal(GameMode::Normal, CardSuit::Spade, 0);
  PlayerInfo* p = Players()[0];
  for (auto _ : state) {
    p->SetLegalCardSuit(GC().cardSuitThisTurn);
    benchmark::DoNotOptimize(p->legalCards.data());
  }
}
BENCHMARK(BM_LegalCards_Lead);

// Deal and play a whole round; the argument is the mode.
static void BM_RandomRound(benchmark::State& state) {
  engine::Engine engine;
  const auto mode = static_cast<GameMode>(state.range(0));
  int declarer = 0;
  for (auto _ : state) {
    Deal(mode, static_cast<CardSuit>(engine.random().range(0, 4)), declarer);
    benchmark::DoNotOptimize(PlayRound(engine.random()));
    declarer = (declarer + 1) % GC().PlayerCount();
  }
}
BENCHMARK(BM_RandomRound)->Arg(static_cast<int>(GameMode::Normal))->Arg(static_cast<int>(GameMode::Part))->Arg(static_cast<int>(GameMode::Gommeli));
