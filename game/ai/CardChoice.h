#pragma once
// How a computer seat picks the card it plays.
//
// The choice is pure: it reads a PlayView (the seat, the trick so far, trump
// and led suit, the level, the cards still out and the players' hands),
// returns one card of the seat's legal map and changes nothing. The three
// levels differ in what they look at:
//   Junior   its own legal cards; when following, also the trick's best card.
//   Mediate  leading: the cards still out and the others' public void flags;
//            following: the real hands of the players still to play.
//   Senior   the cards still out and the real hands of the others.
// In Part every level also reads its partner's hand, and a lead looks for a
// suit the partner can ruff or in which he holds the top card.
//
// Every ordering goes through SortHelper::ListSort; with three cards that sort
// is not stable, which decides between equal cards (two aces of side suits, say).
#include <span>
#include <utility>
#include <vector>

#include "game/core/GameCardInfo.h"
#include "game/core/GameTypes.h"
#include "game/core/PlayerInfo.h"

namespace Korvane::Quelt {

class CardInstance;

// What the seat's choice may read.
struct PlayView {
  const PlayerInfo* seat = nullptr;
  const PlayerInfo* partner = nullptr;  // Part only
  std::span<PlayerInfo* const> players;  // by player id
  std::span<CardInstance* const> trick;  // in playing order; empty when the seat leads
  const CardInstance* maxCardNow = nullptr;
  CardSuit ledSuit = CardSuit::Spade;  // read only while following
  CardSuit trump = CardSuit::Spade;
  AiTpye level = AiTpye::Junior;
  GameMode mode = GameMode::Normal;
  int trumpPlayerIndex = 0;
  const SuitMap<std::vector<CardInstance*>>* leaveCardDic = &GameCardInfo::leaveCardDic;
  const SuitMap<CardInstance*>* topCardDic = &GameCardInfo::topCardDic;

  // The running round as GameController and PlayerController hold it.
  static PlayView OfGame(const PlayerInfo& seat, const PlayerInfo* partner, AiTpye level);
};

class CardChoice {
 public:
  explicit CardChoice(const PlayView& view) : v_(view) {}

  // The computer turn's choice for a seat of the running round: rebuilds the
  // cards still out, sets the seat's legal suits and cards, picks by mode and
  // level, and answers the suit's position in the suit order with the card.
  // Nothing is played. A seat with cards but no legal one (a broken state)
  // logs an error and answers its first card; an empty hand answers no card.
  static std::pair<int, CardInstance*> DropCardAI(PlayerInfo& seat, const PlayerInfo* partner, AiTpye level);

  // Solo and three-player modes.
  CardInstance* SoloDropAI(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloJuniorDropAI(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloMediateDropAI(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloSeinorDropAI(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloJunoirDropAI_LeadDrop(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloJunoirDropAI_FollowDrop(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloMediateDropAI_LeadDrop(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloMediateDropAI_FollowDrop(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloMediateDropAI_CompareDrop(const CardInfoDic& legalCardDic, const CardInstance* ourMaxCard) const;
  CardInstance* SoloSeniorDropAI_LeadDrop(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloSeniorDropAI_FollowDrop(const CardInfoDic& legalCardDic) const;
  CardInstance* SoloSeniorDropAI_CompareDrop(const CardInfoDic& legalCardDic, const CardInstance* ourMaxCard) const;
  // A later player can ruff the card's suit: by the real hands, or by the public void flags.
  bool IsSuppressedByTrump(const CardInstance* tempCard) const;
  bool IsCanDropSuit(const CardInstance* tempCard) const;

  // Partner mode.
  CardInstance* MultiDropAI(const CardInfoDic& legalCardDic) const;
  CardInstance* MultiJuniorDropAI_LeadDrop(const CardInfoDic& legalCardDic) const;
  CardInstance* MultiMediaterDropAI_LeadDrop(const CardInfoDic& legalCardDic) const;
  CardInstance* MultiSeniorDropAI_LeadDrop(const CardInfoDic& legalCardDic) const;
  CardInstance* MultiDropAI_FollowDrop(const CardInfoDic& legalCardsDic) const;
  // Whether a card the seat leads is predicted to win the trick for its team.
  bool IsCanWinThisTurn(const CardInstance* willDropCard) const;

  // The players who play after the seat in this trick, in playing order.
  std::vector<const PlayerInfo*> PlayersStillToPlay() const;
  // The best card the seat has to beat: each later player's predicted card
  // (its highest of the led suit, else of trump, else of its hand) and `last`,
  // the highest in led order.
  const CardInstance* BestCardToBeat(CardSuit led, const CardInstance* last) const;

 private:
  enum class Accept { Always, UnlessLostBefore, IfItWins };
  CardInstance* LowCardLead(const CardInfoDic& legalCardDic, bool byRealHands) const;
  CardInstance* FollowDrop(const CardInfoDic& legalCardDic, bool mediate, bool junior) const;
  CardInstance* CompareDrop(const CardInfoDic& legalCardDic, const CardInstance* ourMaxCard, bool mediate) const;
  CardInstance* PartnerLead(const CardInfoDic& legalCardDic, Accept accept) const;
  // GameController::GetCardValue for this view's trump and led suit.
  int TrickValue(const CardInstance* card) const;
  bool Leads() const { return v_.trick.empty(); }

  PlayView v_;
};

}  // namespace Korvane::Quelt
