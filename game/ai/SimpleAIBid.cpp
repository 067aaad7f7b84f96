// The bidding half of SimpleAI: each mode's answer at the seat's turn, written
// into its PlayerInfo (and, for a bid that stands, as the holder of the highest
// bid in GameController). The rule itself is BidRule's; the random bit comes
// from the engine's seeded source.
#include "engine/core/Engine.h"
#include "game/ai/BidRule.h"
#include "game/ai/HandEvaluation.h"
#include "game/ai/SimpleAI.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerInfo.h"

namespace Korvane::Quelt {

namespace {

HandEvaluation EvaluationOf(const PlayerInfo& player) {
  return HandEvaluation(player.cardsInHand, GameController::defaultSuitOrder);
}

BidTurn TurnOf(const PlayerInfo& p) { return {p.bidNumber, p.trumpSuit, p.isPassBid}; }

int Draw() { return engine::Engine::current().random().range(0, 2); }

}  // namespace

void SimpleAI::CallBid() {
  switch (GameConstThisGame::gameMode) {
    case GameMode::Normal: CallBid_Normal(); break;
    case GameMode::Spades: CallBid_Spades(); break;
    case GameMode::Part: CallBid_Part(); break;
    case GameMode::Gommeli: CallBid_Gommeli(); break;
    case GameMode::Fixed: break;
  }
}

void SimpleAI::CallBid_Normal() {
  if (!playerInfo) return;
  HandEvaluation hand = EvaluationOf(*playerInfo);
  const BidTurn t = BidRule::SeatTurn(hand, *playerInfo, GameLinks::guideManager().shouldShowPlayGuide(), Draw);
  canCallNil = hand.canCallNil;
  hasAnyACard = hand.hasAnyACard;
  playerInfo->bidNumber = t.bidNumber;
  playerInfo->trumpSuit = t.trumpSuit;
  playerInfo->isPassBid = t.isPassBid;
  if (!t.isPassBid) GameController::GetInstance()->trumpPlayerIndex = playerInfo->playerID;
}

// The three modes with a pass share one rule; the mode picks its floor.
void SimpleAI::CallBid_Part() { CallBid_Normal(); }
void SimpleAI::CallBid_Gommeli() { CallBid_Normal(); }

void SimpleAI::CallBid_Spades() {
  if (!playerInfo) return;
  HandEvaluation hand = EvaluationOf(*playerInfo);
  playerInfo->bidNumber = BidRule::SpadesBid(hand);
  canCallNil = hand.canCallNil;
  hasAnyACard = hand.hasAnyACard;
}

void SimpleAI::CallBid_Fixed() {
  if (!playerInfo) return;
  HandEvaluation hand = EvaluationOf(*playerInfo);
  BidTurn t = TurnOf(*playerInfo);
  BidRule::BestSuitSearch(hand, t);
  canCallNil = hand.canCallNil;
  hasAnyACard = hand.hasAnyACard;
  playerInfo->bidNumber = t.bidNumber;
  playerInfo->trumpSuit = t.trumpSuit;
}

}  // namespace Korvane::Quelt
