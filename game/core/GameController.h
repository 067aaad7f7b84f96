#pragma once
// The trick state of the running round and the rules of play.
//
// A trick: the leader may play any suit, except trump while trump is not yet
// broken and he holds something else (Part mode may always lead trump). A
// follower must follow the led suit, else trump, else play anything; when
// exactly one suit is open to him he must beat the trick's best card if he
// can. The trick goes to the highest trump, else the highest card of the led
// suit; its winner leads the next one.
//
// Turns: the game flow calls PlayerMoveOnTurn on entering its play states. A
// computer seat plays through a routine (0.4 s, its card, the landing), the
// human through the table; a full trick raises the flow's isCheckMaxCard 0.4 s
// later, and CheckFinished hands the lead to the winner.
//
// Suit positions: legalCardSuits and cardSuitThisTurn count in the running
// suit order defaultSuitOrder (trump first); everything else is a CardSuit.
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/tool/CoroutineHandler.h"
#include "framework/tool/Singleton.h"
#include "game/core/GameDefine.h"
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class GameController : public KorvaneFrame::Tool::Singleton<GameController> {
 public:
  using CoroutineHandler = KorvaneFrame::Tool::Extend::CoroutineHandler;

  int firstMovePlayerIndex = 0;
  int lastFirstIndex = 0;
  int trumpPlayerIndex = 0;
  bool hasDropTrump = false;
  bool trumpBroken = false;
  int cardSuitThisTurn = 0;
  std::vector<CardInstance*> cardsInDropPool;
  int turnsCount = 0;
  CardInstance* maxCardNow = nullptr;
  int nowMovePlayerIndex = 0;
  bool hasPlaySBAnima = false;
  std::map<std::string, int> swapTimesDic;
  static inline SuitOrder defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder;
  // Per suit, the slots of its cards in the labelled deck from the ace down.
  static const std::array<std::array<int, 13>, 4> standardCardIndexDic;
  bool playerWin = false;
  int aTeamLastBags = 0, aTeamLastPoints = 0;
  int bTeamLastBags = 0, bTeamLastPoints = 0;
  int cTeamLastBags = 0, cTeamLastPoints = 0;
  int dTeamLastBags = 0, dTeamLastPoints = 0;
  std::chrono::system_clock::time_point RoundStartTime;
  std::shared_ptr<CoroutineHandler> aiTurnCor;
  bool isAIOverDrop = false;

  // Suits.
  CardSuit trumpSuit() const;
  CardSuit LedSuit() const;
  int GetSuitOrderIndex(CardSuit cardSuit) const;
  // The suit's place in defaultSuitOrder.
  static int PositionInSuitOrder(CardSuit cardSuit);
  int GetCardValue(const CardInstance* calCard) const;

  // Rules.
  std::array<bool, 4>& RightCardSuit(PlayerInfo* playerInfo);
  std::array<bool, 4>& RightCardSuit(PlayerInfo* playerInfo, int cardSuitIndex);
  void SetMaxCardNow();
  PlayerInfo* JudgeCardTrick();

  // Turns.
  void PlayerMoveOnTurn();
  engine::Routine AIPlayerMoveIE();
  void AIPlayerMoveInterast(CardInstance* card);
  void CheckFinished();
  void GotoNextTurn();
  void RandomIndex();

  // The next deal begins a new match. Raising it also drops the round history,
  // marks the match over, forgets the first mover and the resume flag.
  bool roundEnd() const { return _roundEnd; }
  void roundEnd(bool value);
  void SetRoundEndState() { _roundEnd = false; }

  void GameControllerSmallInit();
  void GameControllerBigInit();
  void ResetPlayerBidNumberBeforeStart();
  void RestartGameStopAllCorAndAnim();

  // Players seated this round (3 or 4).
  int PlayerCount() const;
  // Whether the human plays this seat's cards: his own, and in Part as
  // declarer his partner's open hand; the turn dispatcher gives such a seat
  // the human's turn instead of a computer's.
  bool IsPlayedByHuman(int playerIndex) const;

 private:
  friend class KorvaneFrame::Tool::Singleton<GameController>;
  GameController();
  bool _roundEnd = true;
};

}  // namespace Korvane::Quelt
