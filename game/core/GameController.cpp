/*
 * Keeps the state of the current trick and moves play from seat to seat. PlayerMoveOnTurn is the
 * hub: it sets GameFSM flags for a human seat or a full trick, or starts a routine for a computer
 * seat that plays a card, advances nowMovePlayerIndex and calls the hub again. JudgeCardTrick
 * names the winner and credits the trick; CheckFinished clears the players' per-trick marks and
 * can pass on to GotoNextTurn, which takes the leader from firstMovePlayerIndex. GetCardValue and
 * the leader's suit rule rest on trumpSuit, which outside Spades mode needs trumpPlayerIndex to be
 * set.
 */
#include "game/core/GameController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "framework/tool/DelayManager.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RoundInfoList.h"
#include "game/core/RoundScope.h"

namespace Korvane::Quelt {
using KorvaneFrame::Tool::Extend::CoroutineEx;

namespace {
engine::StaticReset gReset([] { GameController::defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder; });

std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }

GameFSM* fsm() { return GameFSM::instance; }
}  // namespace

const std::array<std::array<int, 13>, 4> GameController::standardCardIndexDic = [] {
  // Indexed by CardSuit; the labelled deck runs Spade, Heart, Club, Diamond.
  std::array<std::array<int, 13>, 4> t{};
  // CardSuit and the deck order differ in the last two suits: suit 2 starts at slot 39 and suit 3
  // at slot 26.
  const int blockOf[4] = {0, 1, 3, 2};
  for (int s = 0; s < 4; ++s)
    for (int i = 0; i < 13; ++i) t[s][i] = 13 * blockOf[s] + i;
  return t;
}();

GameController::GameController() {
  if (engine::Engine::hasCurrent()) RoundStartTime = engine::Engine::current().time().now();
}

// ---------------------------------------------------------------------------
// Suits

CardSuit GameController::trumpSuit() const {
  // Spades mode fixes the trump whatever the players hold. Elsewhere it is the trumpSuit of the
  // seat at trumpPlayerIndex, with Spade standing in for an index off the table or an empty seat.
  if (GameConstThisGame::gameMode == GameMode::Spades) return CardSuit::Spade;
  const auto& ps = PlayerController::GetInstance()->playerInfos;
  if (trumpPlayerIndex < 0 || trumpPlayerIndex >= static_cast<int>(ps.size()) || !ps[trumpPlayerIndex])
    return CardSuit::Spade;
  return ps[trumpPlayerIndex]->trumpSuit;
}

CardSuit GameController::LedSuit() const {
  const int i = (cardSuitThisTurn >= 0 && cardSuitThisTurn < 4) ? cardSuitThisTurn : 0;
  return defaultSuitOrder[i];
}

// Works from the order that belongs to the current trump, whereas PositionInSuitOrder reads
// defaultSuitOrder. An invalid suit also gives 0, so the result can index legalCardSuits, but 0
// does not prove that the suit is trump.
int GameController::GetSuitOrderIndex(CardSuit cardSuit) const {
  const CardSuit trump = trumpSuit();
  if (!IsSuitValue(ToInt(cardSuit)) || !IsSuitValue(ToInt(trump))) return 0;
  const SuitOrder order = GameDefine::GetDefaultSuitOrder(trump);
  for (int i = 0; i < 4; ++i)
    if (order[i] == cardSuit) return i;
  return 0;
}

int GameController::PositionInSuitOrder(CardSuit cardSuit) {
  for (int i = 0; i < 4; ++i)
    if (defaultSuitOrder[i] == cardSuit) return i;
  return 0;
}

// The offsets put trumps above led cards and those above the rest, as long as card numbers stay
// under 1000: a 5 scores 10005 as trump, 1005 in the led suit and 5 elsewhere.
int GameController::GetCardValue(const CardInstance* calCard) const {
  if (!calCard) return 0;
  if (calCard->cardSuit == trumpSuit()) return calCard->number + 10000;
  if (calCard->cardSuit == LedSuit()) return calCard->number + 1000;
  return calCard->number;
}

// ---------------------------------------------------------------------------
// Rules

std::array<bool, 4>& GameController::RightCardSuit(PlayerInfo* playerInfo) {
  // The returned reference is the player's own legalCardSuits, so the next call for the same
  // player overwrites it.
  auto& legal = playerInfo->legalCardSuits;
  legal = {true, true, true, true};
  if (trumpBroken || GameConstThisGame::gameMode == GameMode::Part) return legal;
  const CardSuit trump = trumpSuit();
  // One card of another suit is enough to bar trump; a hand of trumps alone leaves all four suits
  // open.
  for (CardInstance* c : playerInfo->cardsInHand) {
    if (c && c->cardSuit != trump) {
      legal[GetSuitOrderIndex(trump)] = false;
      break;
    }
  }
  return legal;
}

// With position 2 led, a holder of that suit gets only entry 2, a player without it who holds the
// first suit of the order gets only entry 0, and one with neither may play anything. A position
// outside 0 to 3 counts as 0.
std::array<bool, 4>& GameController::RightCardSuit(PlayerInfo* playerInfo, int cardSuitIndex) {
  auto& legal = playerInfo->legalCardSuits;
  const int led = (cardSuitIndex >= 0 && cardSuitIndex < 4) ? cardSuitIndex : 0;
  if (playerInfo->HasSuitInHand(defaultSuitOrder[led])) {
    legal = {false, false, false, false};
    legal[led] = true;
  } else if (playerInfo->HasSuitInHand(defaultSuitOrder[0])) {
    legal = {true, false, false, false};
  } else {
    legal = {true, true, true, true};
  }
  return legal;
}

// The strict comparison lets the earlier of two equal cards stand. An empty pool leaves maxCardNow
// untouched; GameControllerSmallInit sets it to null.
void GameController::SetMaxCardNow() {
  if (cardsInDropPool.empty()) return;
  maxCardNow = cardsInDropPool.front();
  int best = GetCardValue(maxCardNow);
  for (size_t i = 1; i < cardsInDropPool.size(); ++i) {
    const int v = GetCardValue(cardsInDropPool[i]);
    if (v > best) {
      best = v;
      maxCardNow = cardsInDropPool[i];
    }
  }
}

// An earlier card keeps a tie.
PlayerInfo* GameController::JudgeCardTrick() {
  if (static_cast<int>(cardsInDropPool.size()) < PlayerCount()) {
    engine::Log::error("还有玩家没有出牌！");
    return nullptr;
  }
  const CardSuit led = LedSuit();
  CardInstance* best = cardsInDropPool.front();
  for (size_t i = 1; i < cardsInDropPool.size(); ++i)
    if (cardsInDropPool[i]->CardValueFor(led) > best->CardValueFor(led)) best = cardsInDropPool[i];
  if (!best->owner) {
    engine::Log::error("trick winner " + best->name() + " has no owner");
    return nullptr;
  }
  // Each successful call adds a trick and records it, so a trick must be judged just once.
  best->owner->getCardTrick += 1;
  GameLinks::gameRecorder().Trick(cardsInDropPool, *best->owner);
  return best->owner;
}

// ---------------------------------------------------------------------------
// Turns

int GameController::PlayerCount() const { return PlayerController::GetInstance()->PlayerCount(); }

bool GameController::IsPlayedByHuman(int playerIndex) const {
  if (playerIndex == 0) return true;
  return GameConstThisGame::gameMode == GameMode::Part && playerIndex == 2 && trumpPlayerIndex == 0;
}

void GameController::PlayerMoveOnTurn() {
  // turnsCount starts at 0, so a limit of 12 allows 13 tricks and 15 allows 16.
  const int lastTrick = IsThreePlayerMode(GameConstThisGame::gameMode) ? 15 : 12;
  if (turnsCount > lastTrick) return;
  const int n = PlayerCount();
  if (n == 0) return;
  if (static_cast<int>(cardsInDropPool.size()) >= n) {
    DelayManager::DelayCallBack(0.4f, [] {
      if (auto* f = fsm()) f->isCheckMaxCard = true;
    });
    return;
  }
  if (IsPlayedByHuman(nowMovePlayerIndex)) {
    if (auto* f = fsm()) {
      f->isAiTurn = false;
      f->isPlayerTurn = true;
    }
    return;
  }
  SetMaxCardNow();
  // Stopping the held routine makes a second dispatch for the same seat (entering
  // inGame and then aiTurn) restart the wait instead of playing twice.
  if (aiTurnCor) aiTurnCor->Stop();
  aiTurnCor = CoroutineEx::Start(AIPlayerMoveIE());
}

engine::Routine GameController::AIPlayerMoveIE() {
  co_yield engine::Wait::seconds(0.4f);
  // Cleared before the card is dropped, so the wait below ends on this card's landing and not on a
  // flag left from the last one.
  isAIOverDrop = false;
  auto& ps = players();
  // The seat is checked after the wait, because the state may have changed in those 0.4 s.
  if (nowMovePlayerIndex < 0 || nowMovePlayerIndex >= static_cast<int>(ps.size()) || !ps[nowMovePlayerIndex]) co_return;
  PlayerInfo* mover = ps[nowMovePlayerIndex];
  ISimpleAI* ai = mover->mySimpleAI();
  CardInstance* card = ai ? ai->DropCardAI().second : nullptr;
  if (!card) {
    engine::Log::error("player " + std::to_string(mover->playerID) + " has no card to play");
    co_return;
  }
  ai->DropSelectCard(card);
  co_yield engine::Wait::until([this] { return isAIOverDrop; });
  SetMaxCardNow();
  // Wraps by the seats in play: after seat 2 comes seat 0 with three players and seat 3 with four.
  nowMovePlayerIndex = (nowMovePlayerIndex + 1) % PlayerCount();
  PlayerMoveOnTurn();
}

// The human, declarer in Part mode, plays his partner's open hand.
void GameController::AIPlayerMoveInterast(CardInstance* card) {
  auto& ps = players();
  if (!card || nowMovePlayerIndex < 0 || nowMovePlayerIndex >= static_cast<int>(ps.size())) return;
  PlayerInfo* mover = ps[nowMovePlayerIndex];
  if (ISimpleAI* ai = mover->mySimpleAI()) ai->DropSelectCard(card);
  SetMaxCardNow();

  auto& table = GameLinks::gameModule();
  const PlayerInfo* partner = ps[(mover->playerID + 2) % static_cast<int>(ps.size())];
  if (mover->handCardInfoDic.empty() && partner && partner->handCardInfoDic.empty()) {
    table.SetTouchable("TopGroup#", false);
    for (int i = 0; i < 4; ++i) table.SetTouchable("Player" + std::to_string(i) + "#", false);
  }
  table.StopDropCardTip();
  table.SetTouchable("Player2HandCard#", false);
  table.BackCardLightEndTurn(mover);

  nowMovePlayerIndex = (nowMovePlayerIndex + 1) % 4;
  // nowMovePlayerIndex already names the next seat when the flags hand over to the computer 0.4 s
  // later.
  DelayManager::DelayCallBack(0.4f, [] {
    if (auto* f = fsm()) {
      f->isAiTurn = true;
      f->isPlayerTurn = false;
    }
  });
}

void GameController::CheckFinished() {
  auto& anim = GameLinks::animationManager();
  anim.SetNowFinishedAnimaCards(0);
  auto& ps = players();
  for (PlayerInfo* p : ps) {
    if (!p) continue;
    p->hasBeenDropCard = false;
    p->dropCardThisTurn = nullptr;
  }
  anim.GetCardTrickAnimation();
  for (size_t i = 1; i < ps.size(); ++i)
    if (ps[i]) ps[i]->legalCards.clear();
  GameLinks::gameModule().ClearUnLegalCards();
  turnsCount += 1;
  const int handSize = (!ps.empty() && ps[0]) ? static_cast<int>(ps[0]->cardsInHand.size()) : 0;
  if (turnsCount < handSize) GotoNextTurn();
}

void GameController::GotoNextTurn() {
  // Only seat 0 gets the human's flags here. If seat 2 leads and IsPlayedByHuman holds for it,
  // PlayerMoveOnTurn swaps the flags when it is called for that seat.
  nowMovePlayerIndex = firstMovePlayerIndex;
  auto* f = fsm();
  if (!f) return;
  f->isCheckMaxCard = false;
  if (nowMovePlayerIndex == 0) {
    f->isPlayerTurn = true;
    f->isAiTurn = false;
  } else {
    f->isAiTurn = true;
    f->isPlayerTurn = false;
  }
}

// A new match starts from the stored first mover (a match interrupted by
// quitting), else a random one; the guided game always from the human. In
// Part mode player 2 never starts a match: 2 becomes 3. Within a match the
// first mover turns round.
void GameController::RandomIndex() {
  const int n = PlayerCount() > 0 ? PlayerCount() : 4;
  auto& eng = engine::Engine::current();
  auto& prefs = eng.prefs();
  int result;
  if (_roundEnd && GameConstThisGame::gameMode == GameMode::Part) {
    result = eng.random().range(0, 4);
    if (result == 2) result = 3;
  } else if (_roundEnd) {
    const std::string& key = GameData::curFirstMoveIndexKey;
    result = prefs.hasKey(key) ? prefs.getInt(key, -1) : eng.random().range(0, n);
    // A stored index can be too high for the seats now in play: 3 is refused when three play.
    if (result < 0 || result >= n) {
      engine::Log::warning("stored first mover " + std::to_string(result) + " is not a seat; drawing one");
      result = eng.random().range(0, n);
    }
    if (GameLinks::guideManager().shouldShowPlayGuide()) result = 0;
  } else {
    result = (lastFirstIndex + 1) % n;
  }
  firstMovePlayerIndex = result;
  lastFirstIndex = result;
  // Stored on each call, not only at a match start, so an interrupted match can find it;
  // roundEnd(true) deletes it.
  prefs.setInt(GameData::curFirstMoveIndexKey, result);
}

void GameController::roundEnd(bool value) {
  _roundEnd = value;
  if (!value) return;
  RoundInfoList::GetInstance()->DeleteFile();
  auto& prefs = engine::Engine::current().prefs();
  prefs.setInt(GameData::isRoundOverKey, 1);
  prefs.deleteKey(GameData::curFirstMoveIndexKey);
  GameData::isPlayingLastGame(false);
}

// ---------------------------------------------------------------------------
// Resets

void GameController::GameControllerSmallInit() {
  hasPlaySBAnima = false;
  hasDropTrump = false;
  trumpBroken = false;
  turnsCount = 0;
  trumpPlayerIndex = 0;
  cardsInDropPool.clear();
  swapTimesDic.clear();
  // Points at a card of the pool just emptied, so it has to go with it.
  maxCardNow = nullptr;
}

void GameController::GameControllerBigInit() {
  aTeamLastBags = aTeamLastPoints = 0;
  bTeamLastBags = bTeamLastPoints = 0;
  cTeamLastBags = cTeamLastPoints = 0;
  dTeamLastBags = dTeamLastPoints = 0;
}

// Needs trumpPlayerIndex settled first: the player with that playerID keeps his bid even when
// marked as passed, and other passers go to 0.
void GameController::ResetPlayerBidNumberBeforeStart() {
  for (PlayerInfo* p : players())
    if (p && p->isPassBid && p->playerID != trumpPlayerIndex) p->bidNumber = 0;
}

void GameController::RestartGameStopAllCorAndAnim() {
  RoundScope::Next();
  auto forceStop = [](const std::shared_ptr<CoroutineHandler>& h) {
    if (h && h->Running()) h->ForceStop();
  };
  for (PlayerInfo* p : players())
    if (p && p->mySimpleAI()) forceStop(p->mySimpleAI()->swapCardCor());
  forceStop(aiTurnCor);
  auto& anim = GameLinks::animationManager();
  forceStop(anim.CallBidCoroutine());
  forceStop(anim.GameInitAnimCor());
  // Pending callbacks, such as the 0.4 s flag changes above, could otherwise reach the next round.
  DelayManager::StopAll();
}

}  // namespace Korvane::Quelt
