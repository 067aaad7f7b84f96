/*
 * Holds the turn rules of the bidding: who bids next, when it ends and who gets the contract. The
 * functions keep no state of their own; they read and write the shared player list and
 * GameController, and pass the current seat through playerIndex.
 */
#include "game/bidding/BidTurns.h"

#include <vector>

#include "game/core/GameController.h"
#include "game/core/GameDefine.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/CardController.h"

namespace Korvane::Quelt {

namespace {

constexpr int kSpadesTurns = 4;

std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }

}  // namespace

int BidTurns::SeatCount(GameMode mode) { return IsThreePlayerMode(mode) ? 3 : 4; }

int BidTurns::PassedCount() {
  int n = 0;
  for (PlayerInfo* p : players())
    if (p && p->isPassBid) ++n;
  return n;
}

// Moves playerIndex past seats that have called and passed, and returns false when a full round
// finds nobody left. With four seats, starting at 2 with 2 and 3 passed, it stops at 0.
bool BidTurns::SkipPassed(GameMode mode, int& playerIndex) {
  if (mode == GameMode::Spades) return true;
  const int seats = SeatCount(mode);
  auto& ps = players();
  int skipped = 0;
  while (ps[playerIndex]->hasBeenCallBid && ps[playerIndex]->isPassBid && skipped < seats) {
    playerIndex = NextSeat(mode, playerIndex);
    ++skipped;
  }
  return skipped < seats;
}

bool BidTurns::EndRuleHolds(GameMode mode, int turnIndex) {
  if (mode == GameMode::Spades) return turnIndex >= kSpadesTurns;
  const int seats = SeatCount(mode);
  // The turn count gives the last seat its say: with four seats, three passes at turnIndex 3 do
  // not end the bidding, at 4 they do.
  return PassedCount() >= seats - 1 && turnIndex >= seats;
}

int BidTurns::NextSeat(GameMode mode, int playerIndex) { return (playerIndex + 1) % SeatCount(mode); }

void BidTurns::SetFixedTargets(int firstMover) {
  auto& ps = players();
  for (int i = 0; i < 3; ++i) {
    ps[i]->bidNumber = -FixedTarget(i, firstMover);
    ps[i]->getCardTrick = -FixedTarget(i, firstMover);
  }
  GameController::GetInstance()->trumpPlayerIndex = firstMover;
}

int BidTurns::SettleContract(GameMode mode, int& playerIndex) {
  auto& ps = players();
  auto& controller = *GameController::GetInstance();
  const int passed = PassedCount();
  auto allPass = [&](int bid) {
    // Reads the first mover before the end of SettleContract overwrites that field with the
    // contract holder.
    playerIndex = controller.firstMovePlayerIndex;
    controller.trumpPlayerIndex = playerIndex;
    ps[playerIndex]->bidNumber = bid;
  };
  switch (mode) {
    case GameMode::Normal:
      if (passed == 4) allPass(4);
      break;
    case GameMode::Part:
      if (passed == 4) allPass(7);
      break;
    case GameMode::Gommeli:
      if (passed == 3) allPass(7);
      break;
    case GameMode::Fixed:
      playerIndex = controller.firstMovePlayerIndex;
      if (ISimpleAI* ai = ps[playerIndex]->mySimpleAI()) ai->CallBid_Fixed();
      break;
    // Returns before the shared indices are touched, as Spades has no single contract holder.
    case GameMode::Spades: return -1;
  }
  // Unless everybody passed, trumpPlayerIndex must already name the holder here; that seat also
  // becomes first mover.
  controller.firstMovePlayerIndex = controller.trumpPlayerIndex;
  playerIndex = controller.firstMovePlayerIndex;
  return controller.trumpPlayerIndex;
}

void BidTurns::ApplyTrumpOrder(CardSuit trump) {
  // The order is static, so it also reaches the hand estimate that the Spades dialog makes for
  // auto-play.
  GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(trump);
  CardController::GetInstance()->UpdateCardInHandListIndex();
}

}  // namespace Korvane::Quelt
