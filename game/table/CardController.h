#pragma once
// The hands as data: the deal of CardList::newCardList into the hands (player
// i takes places i*L .. i*L+L-1, L = 13 or 16) and, in the three-player modes,
// the next four places into the kitty; the order of each hand for the chosen
// hand model; the renumbering of every card when the trump (and with it the
// suit order) is fixed; the human's hand turned face up; and the initial card
// list rebuilt for a restored suit order.
//
// The left-hand model keeps a hand by descending indexInCardsList, the
// right-hand model by ascending. Since the arc shows the hand array from right
// to left, the left-hand model reads, left to right, the first suit of the
// order from ace to deuce, then the next suits. Every sort of a hand numbers
// indexInHand afresh, so a card's slot is always its indexInHand.
#include <array>
#include <span>
#include <vector>

#include "framework/tool/Singleton.h"
#include "game/core/ICardController.h"

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class CardController : public KorvaneFrame::Tool::Singleton<CardController>, public ICardController {
 public:
  bool alreadyGiveCard = false;
  // The kitty of Gommeli and Fixed; the four-player modes leave it as it was.
  std::array<CardInstance*, 4> leaveCards{};

  void GiveCardsEachPlayer() override;
  void GiveCardsOrderInHandLeft() override;
  void GiveCardsOrderInHandRight() override;
  std::array<CardInstance*, 4> LeaveCards() override { return leaveCards; }
  void SetLeaveCards(const std::array<CardInstance*, 4>& cards) override { leaveCards = cards; }
  void SetAlreadyGiveCard(bool given) override { alreadyGiveCard = given; }
  void SortCardsOrdeInHandLeft(PlayerInfo* player);
  void SortCardsOrdeInHandRight(PlayerInfo* player);
  // Sorted copies of the array (present cards first, empty slots at the end); the array is not changed.
  std::vector<CardInstance*> SortCardsOrdeInHandLeft(const std::vector<CardInstance*>& cards) const;
  std::vector<CardInstance*> SortCardsOrdeInHandRight(const std::vector<CardInstance*>& cards) const;

  // Renumbers every card from GameController::defaultSuitOrder, recomputes its
  // values under the trump, re-sorts and re-lays all hands.
  void UpdateCardInHandListIndex();
  void ShowReallyCardFaceOnHand() override;
  void ShowReallyCardFaceOnHandWithAnime();
  // Renumbers CardList::InitialCardList under the running suit order and puts it in that order.
  void ReSetInitCards() override;

  // A new list of the present cards in order: of a list, the same cards; of a
  // hand or the kitty, its non-empty slots.
  static std::vector<CardInstance*> CopyCardList(std::span<CardInstance* const> cards);

  // "s14" .. "c2" -> 13 * (position of the suit in the running order) + (14 - number).
  static int CardKeyIndex(const CardInstance& card);

 private:
  friend class KorvaneFrame::Tool::Singleton<CardController>;
  CardController() = default;
  static std::vector<CardInstance*> Sorted(const std::vector<CardInstance*>& cards, bool descending);
  static void SortHand(PlayerInfo* player, bool descending);
};

}  // namespace Korvane::Quelt
