#pragma once
// The computer players' suites: the game-core fixture with a SimpleAI on every
// player object, hands written as text around a seat, and the seat's choice.
#include <string>
#include <vector>

#include "game/ai/CardChoice.h"
#include "game/ai/SimpleAI.h"
#include "game/core/CoreFixture.h"
#include "game/core/GameLinks.h"

namespace aitest {
using namespace coretest;

struct AITest : CoreTest {
  AITest() { GameLinks::SetSimpleAIFactory(&SimpleAI::Create); }

  // Seats the mode with `trump` named by `declarer` and gives player i hands[i].
  void Deal(GameMode mode, CardSuit trump, int declarer, const std::vector<std::string>& hands) {
    Seat(mode);
    SetTrump(trump, declarer);
    for (size_t i = 0; i < hands.size(); ++i) GiveHand(static_cast<int>(i), hands[i]);
  }

  // The hands given around a seat: its own, then the players after it in turn.
  void DealAround(GameMode mode, int seat, int declarer, const std::vector<std::string>& around) {
    const int n = IsThreePlayerMode(mode) ? 3 : 4;
    std::vector<std::string> hands(n);
    for (int k = 0; k < n; ++k) hands[(seat + k) % n] = around[k];
    Deal(mode, CardSuit::Spade, declarer, hands);
  }

  // The card the seat's choice answers now at the level, as its name; the
  // seat leads when no trick has been set.
  std::string Choose(int seat, AiTpye level) {
    auto& gc = GC();
    gc.nowMovePlayerIndex = seat;
    if (gc.cardsInDropPool.empty()) gc.firstMovePlayerIndex = seat;
    const PlayerInfo* partner = GameConstThisGame::gameMode == GameMode::Part ? Player((seat + 2) % 4) : nullptr;
    CardInstance* card = CardChoice::DropCardAI(*Player(seat), partner, level).second;
    return card ? card->name() : "none";
  }
};

}  // namespace aitest
