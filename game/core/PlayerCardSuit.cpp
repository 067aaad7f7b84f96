/*
 * Works out which suits the three other seats may still hold and shows the result as icons. An
 * update writes to the shared table in GameConst, copies that table into this component and then,
 * if asked, draws from the copy, so drawing without a fresh copy shows old knowledge. The code
 * here clears table entries and never sets one back to true.
 */
#include "game/core/PlayerCardSuit.h"

#include "engine/core/Engine.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerController.h"

namespace Korvane::Quelt {

void PlayerCardSuit::UpdateCardSuitInfo(int dropCardSuit, bool updateImageState) {
  // playerID starts at -1, so the range test keeps a component without a seat from indexing the
  // table.
  if (dropCardSuit != -1 && playerID >= 0 && playerID < 4 && dropCardSuit >= 0 && dropCardSuit < 4)
    GameConst::playerCardStateList[playerID][dropCardSuit] = false;

  // Cards the human can see: his own hand and, in Part mode, the open hand.
  std::array<int, 4> known{};
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  auto count = [&](const PlayerInfo* p) {
    if (!p) return;
    for (CardInstance* c : p->cardsInHand)
      if (c) ++known[ToInt(c->cardSuit)];
  };
  if (!ps.empty()) count(ps[0]);
  if (GameConstThisGame::gameMode == GameMode::Part && ps.size() == 4) {
    // The open hand belongs to the declarer's partner, two seats on: declarer 3 gives (3 + 2) % 4
    // = 1. A result of 0 is the human's own hand, which is already counted; counting it twice
    // would rule suits out too early.
    const int open = (GameController::GetInstance()->trumpPlayerIndex + 2) % 4;
    if (open != 0) count(ps[open]);
  }
  for (int s = 0; s < 4; ++s) {
    const int played = GameConst::dropCardCountList[s];
    // With 5 spades in view and 8 played, 13 - 5 - 8 = 0, so no hidden hand can hold one.
    if (played >= StandardCardCountArray[s] || StandardCardCountArray[s] - known[s] - played <= 0) SetAllSuitState(s);
  }
  UpdateCardSuitSnap();
  if (updateImageState) UpdateCardSuitState();
}

void PlayerCardSuit::SetAllSuitState(int suitInt) {
  if (suitInt < 0 || suitInt > 3) return;
  for (int p = 1; p <= 3; ++p) GameConst::playerCardStateList[p][suitInt] = false;
}

void PlayerCardSuit::UpdateCardSuitSnap() { cardSuitState = GameConst::playerCardStateList; }

// Every component holds the same copy, so any one of them draws all seats.
void PlayerCardSuit::UpdateCardSuitState() {
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  // Both bounds matter: a three-player mode seats three players, while the copy has four rows.
  for (size_t i = 1; i < ps.size() && i < cardSuitState.size(); ++i) {
    if (!ps[i] || !ps[i]->mySimpleAI()) continue;
    if (PlayerCardSuit* panel = ps[i]->mySimpleAI()->myPlayerCardSuit()) panel->SetIconsActive(cardSuitState[i]);
  }
}

void PlayerCardSuit::Revert() {
  if (!engine::Engine::hasCurrent()) return;
  // This changes the icons alone. The table and the copies keep their values, so a later drawing
  // update hides the same icons again unless the table has been reset.
  for (PlayerCardSuit* panel : engine::Engine::current().findObjectsOfType<PlayerCardSuit>(true))
    panel->SetIconsActive({true, true, true, true});
}

void PlayerCardSuit::SetIconsActive(const std::array<bool, 4>& shown) {
  for (int j = 0; j < 4; ++j)
    if (cardSuitObj[j]) cardSuitObj[j]->setActive(shown[j]);
}

}  // namespace Korvane::Quelt
