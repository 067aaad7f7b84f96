#pragma once
// One decision snapshot: the state of the running round at one of the human's
// decisions (a bid, the 3-5-8 exchange, the trump choice, the kitty exchange,
// a card to play), enough to lay the table out again and continue there after
// the app was closed.
//
// Cards are kept as deck indexes under the snapshot's own suit order
// (13 x position of the suit + 14 - number, -1 for none), which is how
// "PlayerMove.json" stores them; the conversion to and from (suit, number)
// happens here and nowhere else. The per-player arrays have one entry per
// seated player (4, or 3 in Gommeli and Fixed); the hands are written as four
// flat fields, the fourth empty with three players.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/GameTypes.h"
#include "game/core/IAnimationManager.h"
#include "game/core/Serialization.h"

namespace Korvane::Quelt {

class CardInstance;

// The animation service's progress is the AnimationSnapshotState base,
// written between swapTimesDic and playerCallBidNum.
class CancelInit : public AnimationSnapshotState {
 public:
  CancelType cancelType = CancelType::CallBid;
  std::array<int, 4> leaveCardsIndexCardList{0, 0, 0, 0};
  int firstMovePlayerIndex = 0;
  bool trumpBroken = false;
  int cardSuitThisTurn = 0;
  std::vector<int> cardsInDropPoolIndexInCardsList;
  std::vector<int> cardsInDropPoolPlayerIndex;
  int turnsCount = 0;
  int maxCardNowIndexInCardsList = -1;
  int nowMovePlayer = 0;
  bool hasPlaySBAnima = false;
  std::array<int, 4> defaultSuitOrder{0, 1, 2, 3};
  int trumpPlayerIndex = 0;
  Serialization<std::string, int> swapTimesDic;
  std::vector<int> playerCallBidNum;
  std::vector<int> getCardTrick;
  std::vector<bool> playerIsPassBid;
  std::vector<int> playerTrumpSuit;
  std::vector<int> playerSeatNumber;
  std::vector<bool> hasBeenDropCard;
  std::array<int, 4> dropCardThisTurn{-1, -1, -1, -1};
  std::vector<bool> hasBeenCallBid;
  std::array<std::vector<int>, 4> cardsInHandsPlayer;       // written as cardsInHandsPlayer1 .. 4
  std::array<std::vector<bool>, 4> legalCardSuitsPlayer;    // legalCardSuitsPlayer1 .. 4
  std::array<std::vector<bool>, 4> leaveCardSuitsPlayer;    // leaveCardSuitsPlayer1 .. 4
  std::array<std::vector<bool>, 4> noLoseCardSuitsPlayer;   // noLoseCardSuitsPlayer1 .. 4
  std::vector<int> dropCardCountList;
  std::array<std::vector<bool>, 4> cardSuitsStatePlayer;    // cardSuitsStatePlayer1 .. 4

  // Not written: the per-player hands and suit flags, one entry per player.
  std::vector<std::vector<int>> cardsInHandsEachPlayer;
  std::vector<std::array<bool, 4>> legalCardSuitsEachPlayer, leaveCardSuitsEachPlayer, noLoseCardSuitsEachPlayer;

  // Sized for the players seated now.
  CancelInit();

  // Fills the snapshot from the running round by its cancelType (set first).
  void SetPro();
  // Writes the snapshot back into the running round.
  void ReadPro();

  // One snapshot object, members in file order.
  nlohmann::ordered_json ToJson() const;
  // A snapshot read from a stored object for the running mode: every member of
  // its type, per-player arrays of the mode's player count, hands of the mode's
  // size, deck indexes -1 or 0..51, player ids and suits in range. Nothing, with
  // *why, when one does not fit. Whether the values make a round the game can
  // go on with is SnapshotRule's to say.
  static std::optional<CancelInit> FromJson(const nlohmann::json& j, std::string* why);

  // The card a deck index designates under this snapshot's suit order, or null for -1.
  CardInstance* CardAt(int deckIndex) const;
  // The deck index of a card under the running suit order, -1 for none.
  static int DeckIndexOf(const CardInstance* card);

  static bool IsBidPhase(CancelType type) { return type != CancelType::DropCard; }

 private:
  void SetPlayerValues();
  void SetCardInEachPlayer();
};

}  // namespace Korvane::Quelt
