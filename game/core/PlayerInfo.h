#pragma once
// One player at the table, the human (player 0) included: identity and seat,
// bid and trump choice, tricks taken, the hand (as slots and as a per-suit
// view), the legal suits and cards of the turn, what the play has shown about
// the suits still held, and the cards picked for an exchange.
#include <array>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/GameTypes.h"
#include "game/core/SuitMap.h"

namespace engine {
class Object;
}

namespace Korvane::Quelt {

class CardInstance;
class IGameModule;
class ISimpleAI;

// Cards by suit: suits from the shortest holding to the longest (ties in the
// order first met), each suit ascending by number.
using CardInfoDic = SuitMap<std::vector<CardInstance*>>;

class PlayerInfo {
 public:
  explicit PlayerInfo(int id = 0) : playerID(id), seatNumber(static_cast<SeatNumber>(id)) {}

  CardInfoDic handCardInfoDic;
  int playerID = 0;
  bool isPassBid = false;
  int bidNumber = 0;
  CardSuit trumpSuit = CardSuit::Spade;
  SeatNumber seatNumber = SeatNumber::Zero;
  std::array<bool, 4> leaveCardSuits{true, true, true, true};   // by CardSuit
  std::array<bool, 4> noLoseCardSuits{true, true, true, true};  // by CardSuit
  int getCardTrick = 0;
  std::vector<CardInstance*> cardsInHand;  // slots; a played card leaves its slot empty
  engine::Vec3 tokenPos;
  std::array<bool, 4> legalCardSuits{true, true, true, true};  // by position in the running suit order
  std::vector<CardInstance*> legalCards;
  engine::Object* handCardsArea = nullptr;
  bool hasBeenDropCard = false;
  CardInstance* dropCardThisTurn = nullptr;
  bool isPlayEmotion = false;
  bool hasBeenCallBid = false;
  bool isBlindNil = false;
  std::vector<CardInstance*> swapCards;

  // The table screen and this player's computer player.
  IGameModule* gameModule() const;
  ISimpleAI* mySimpleAI() const { return _mySimpleAI; }
  void SetSimpleAI(ISimpleAI* ai) { _mySimpleAI = ai; }
  engine::Object* playerObject = nullptr;  // "Player0" .. "Player3"

  void ResetPlayerInfo();
  void SetTransform();
  void PlayerInfoSmallInit();
  void PlayerInfoBigInit();

  void InitHandCardInfo();
  CardInfoDic GetCardInfoDic() const;
  CardInfoDic GetLegalCardInfoDic() const;
  void RemoveCardFromHand(CardInstance* removedCard);
  void UpdateLeaveCardSuits(CardInstance* dropCard);
  void UpdateNoLoseCardSuits(bool isWin, CardInstance* card);

  void SetLegalCardSuit(int cardSuitIndex);
  void SetLegalCardsList();

  // Whether a present slot holds a card of the suit.
  bool HasSuitInHand(CardSuit suit) const;
  int CardCountInHand() const;

  // Groups cards as the per-suit views do.
  static CardInfoDic GroupBySuit(const std::vector<CardInstance*>& cards);

 private:
  ISimpleAI* _mySimpleAI = nullptr;
};

}  // namespace Korvane::Quelt
