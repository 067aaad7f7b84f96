/*
 * Deals the cards into the hands, sorts each hand and renumbers the cards when the suit order
 * changes. The deal reads CardList::newCardList by place, so that list must be complete and player
 * 0's hand must already have its length. Sorting compares indexInCardsList alone, so a new suit
 * order goes first into the card numbers, then into the hands, and last to AnimationManager for
 * the layout. Cards are shared pointers in the plain sense: hands, kitty and lists point at the
 * same objects, and a null entry stands for an empty slot.
 */
#include "game/table/CardController.h"

#include <string>

#include "framework/sound/SoundManager.h"
#include "framework/tool/DelayManager.h"
#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/PlayerController.h"
#include "game/core/SortHelper.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardView.h"

namespace Korvane::Quelt {

namespace {
std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }
}  // namespace

// ---------------------------------------------------------------------------
// The deal

void CardController::GiveCardsEachPlayer() {
  auto& ps = players();
  if (ps.empty() || !ps[0]) return;
  // The current length of player 0's hand is the hand size for everyone, so a hand must be sized
  // before the deal; a length of 0 deals nothing.
  const size_t L = ps[0]->cardsInHand.size();
  size_t n = 0;
  for (size_t i = 0; i < ps.size(); ++i) {
    PlayerInfo* p = ps[i];
    if (!p) continue;
    ++n;
    p->cardsInHand.assign(L, nullptr);
    for (size_t j = 0; j < L; ++j) {
      // The seat number picks the block: with L = 13, seat 2 and slot 5 read place 2 * 13 + 5 =
      // 31. A place beyond the list gives an empty slot.
      const size_t place = i * L + j;
      CardInstance* c = place < CardList::newCardList.size() ? CardList::newCardList[place] : nullptr;
      p->cardsInHand[j] = c;
      if (!c) continue;
      c->indexInHand = static_cast<int>(j);
      c->owner = p;
    }
  }
  // 3 x 16 + 4 = 52: the four places after the hands are the kitty.
  if (IsThreePlayerMode(GameConstThisGame::gameMode)) {
    for (size_t k = 0; k < leaveCards.size(); ++k) {
      // With three hands of 16 the kitty takes places 48 to 51. Its cards lose their owner, which
      // may still be set from an earlier round.
      const size_t place = n * L + k;
      CardInstance* c = place < CardList::newCardList.size() ? CardList::newCardList[place] : nullptr;
      leaveCards[k] = c;
      if (c) c->owner = nullptr;
    }
  }
  // A pass of its own, so the hands and the kitty are filled before the first InitHandCardInfo
  // call.
  for (PlayerInfo* p : ps)
    if (p) p->InitHandCardInfo();
  alreadyGiveCard = true;
}

// ---------------------------------------------------------------------------
// Sorting

std::vector<CardInstance*> CardController::Sorted(const std::vector<CardInstance*>& cards, bool descending) {
  // The comparisons below read through both pointers, so empty slots have to be taken out before
  // sorting.
  std::vector<CardInstance*> present;
  for (CardInstance* c : cards)
    if (c) present.push_back(c);
  if (descending)
    SortHelper::StableSort(present, [](const CardInstance* a, const CardInstance* b) {
      return a->indexInCardsList > b->indexInCardsList;
    });
  else
    SortHelper::StableSort(present, [](const CardInstance* a, const CardInstance* b) {
      return a->indexInCardsList < b->indexInCardsList;
    });
  // Padding restores the old length, which the next deal reads as the hand size. Indices {7,
  // empty, 3, 9} sorted descending become {9, 7, 3, empty}.
  present.resize(cards.size(), nullptr);
  return present;
}

void CardController::SortHand(PlayerInfo* player, bool descending) {
  if (!player) return;
  player->cardsInHand = Sorted(player->cardsInHand, descending);
  for (size_t j = 0; j < player->cardsInHand.size(); ++j)
    if (CardInstance* c = player->cardsInHand[j]) c->indexInHand = static_cast<int>(j);
}

void CardController::SortCardsOrdeInHandLeft(PlayerInfo* player) { SortHand(player, true); }
void CardController::SortCardsOrdeInHandRight(PlayerInfo* player) { SortHand(player, false); }

std::vector<CardInstance*> CardController::SortCardsOrdeInHandLeft(const std::vector<CardInstance*>& cards) const {
  return Sorted(cards, true);
}

std::vector<CardInstance*> CardController::SortCardsOrdeInHandRight(const std::vector<CardInstance*>& cards) const {
  return Sorted(cards, false);
}

void CardController::GiveCardsOrderInHandLeft() {
  for (PlayerInfo* p : players()) SortCardsOrdeInHandLeft(p);
}

void CardController::GiveCardsOrderInHandRight() {
  for (PlayerInfo* p : players()) SortCardsOrdeInHandRight(p);
}

// ---------------------------------------------------------------------------
// Renumbering

int CardController::CardKeyIndex(const CardInstance& card) {
  // The ace (14) gives 0 within its suit and the deuce 12, so the suits do not overlap: a jack
  // (11) of the suit at position 2 gets 13 * 2 + 3 = 29.
  return 13 * GameController::PositionInSuitOrder(card.cardSuit) + (14 - card.number);
}

void CardController::UpdateCardInHandListIndex() {
  for (CardInstance* c : CardList::newCardList) {
    if (!c) continue;
    // The new index must be in place before the sort below, which reads nothing else.
    c->indexInCardsList = CardKeyIndex(*c);
    c->InitCardValue();
  }
  if (GameConst::isLeftHandModel)
    GiveCardsOrderInHandLeft();
  else
    GiveCardsOrderInHandRight();
  AnimationManager::GetInstance()->ReTideCardsSortInHand();
}

void CardController::ReSetInitCards() {
  for (CardInstance* c : CardList::InitialCardList) {
    if (!c) continue;
    c->indexInCardsList = CardKeyIndex(*c);
    c->InitCardValue();
  }
  // The 52 keys in index order: the suit order, each suit from the ace down.
  size_t k = 0;
  // The cards come from the dictionary, not from the list being overwritten, so no card is lost on
  // the way. k also advances past a missing key, which keeps the later cards at their own index:
  // the ace of the second suit lands in slot 13.
  for (CardSuit suit : GameController::defaultSuitOrder) {
    for (int number = 14; number >= 2 && k < CardList::InitialCardList.size(); --number, ++k) {
      auto it = CardList::InitialCardDic.find(CardInstance::NameOf(suit, number));
      if (it != CardList::InitialCardDic.end()) CardList::InitialCardList[k] = it->second;
    }
  }
}

// ---------------------------------------------------------------------------
// The human's hand face up

void CardController::ShowReallyCardFaceOnHand() {
  auto& ps = players();
  if (ps.empty() || !ps[0]) return;
  if (!GameData::isPlayingLastGame()) {
    ShowReallyCardFaceOnHandWithAnime();
    return;
  }
  // A resumed round: at once, each card beneath the ones already handled.
  for (CardInstance* c : ps[0]->cardsInHand) {
    if (!c) continue;
    c->ShowReallyCardFace();
    if (auto* view = dynamic_cast<CardView*>(c->view)) view->object()->setAsFirstSibling();
  }
}

void CardController::ShowReallyCardFaceOnHandWithAnime() {
  auto& ps = players();
  if (ps.empty() || !ps[0]) return;
  // The sound manager is looked up when the delay ends, since it may be gone by then.
  DelayManager::DelayCallBack(0.3f, [] {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::ViewCard);
  });
  const auto& hand = ps[0]->cardsInHand;
  const int count = static_cast<int>(hand.size());
  int k = 0;
  for (CardInstance* c : hand) {
    if (!c) continue;
    c->ShowReallyCardFaceAnime(k, count);
    ++k;
  }
  // From here on ShowReallyCardFaceOnHand takes its immediate branch, so the turn is not played
  // again while the flag stays set.
  GameData::isPlayingLastGame(true);
}

std::vector<CardInstance*> CardController::CopyCardList(std::span<CardInstance* const> cards) {
  std::vector<CardInstance*> out;
  for (CardInstance* c : cards)
    if (c) out.push_back(c);
  return out;
}

}  // namespace Korvane::Quelt
