/*
 * Creates the player records on the first call and seats them anew on every call. playersPool owns
 * the records, while playerInfos and AIList hold plain pointers, so the pool must outlive their
 * use.
 */
#include "game/core/PlayerController.h"

#include "engine/core/Engine.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameLinks.h"

namespace Korvane::Quelt {

void PlayerController::CreatePlayers() {
  if (playersPool.empty()) {
    for (int i = 0; i < 4; ++i) {
      const std::string name = "Player" + std::to_string(i);
      auto info = std::make_unique<PlayerInfo>(i);
      PlayerInfo* raw = info.get();
      if (engine::Engine::hasCurrent()) {
        auto& eng = engine::Engine::current();
        raw->playerObject = eng.createObject(name);
        eng.dontDestroyOnLoad(raw->playerObject);
      }
      playersPool[name] = std::move(info);
      // Indexing is valid because the list starts with four slots. A three-player deal shrinks it
      // to three, but by then the pool is filled and this loop no longer runs.
      playerInfos[i] = raw;
      // The computer player binds itself by the digit of the object's name,
      // so the record is in playerInfos first.
      ISimpleAI* ai = GameLinks::CreateSimpleAI(raw->playerObject, *raw);
      raw->SetSimpleAI(ai);
      AIList.push_back(ai);
    }
  }
  auto seat = [&](int player, SeatNumber s) {
    PlayerInfo* p = playersPool["Player" + std::to_string(player)].get();
    p->seatNumber = s;
    return p;
  };
  // In a three-player mode player 3 leaves playerInfos but stays in the pool and in AIList, ready
  // for a later four-player deal.
  if (IsThreePlayerMode(GameConstThisGame::gameMode))
    playerInfos = {seat(0, SeatNumber::Zero), seat(1, SeatNumber::One), seat(2, SeatNumber::Three)};
  else
    playerInfos = {seat(0, SeatNumber::Zero), seat(1, SeatNumber::One), seat(2, SeatNumber::Two),
                   seat(3, SeatNumber::Three)};
  // The reset empties the hand and sizes it by mode, 16 or 13 slots, so cards must be dealt after
  // this.
  for (PlayerInfo* p : playerInfos) p->ResetPlayerInfo();
  SetAIPartner();
}

void PlayerController::SetAIPartner() {
  for (ISimpleAI* ai : AIList)
    if (ai) ai->SetPartner();
}

int PlayerController::PlayerCount() const {
  int n = 0;
  // Null slots are skipped because the list holds four of them before the first deal, when its
  // size would already say 4.
  for (auto* p : playerInfos) n += p ? 1 : 0;
  return n;
}

}  // namespace Korvane::Quelt
