/*
 * Labels the fifty-two cards and prepares the order of the next deal. GameReady is the path before
 * a deal: it labels the slots when that is due, has newCardList filled by a shuffle or a lucky
 * draw, and lets the guided game write its own deck over the result. The lucky draw and the guided
 * deck work with names such as "s14" and turn them into cards through InitialCardDic, so labelling
 * has to come first. The state is static: cards_ owns the objects, and the other containers hold
 * plain pointers to them.
 */
#include "game/core/CardList.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "game/core/AILevelAndLuckyStrategy.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameLinks.h"
#include "game/core/Item.h"
#include "game/core/SortHelper.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { CardList::Reset(); });

// The labelling and name order: Spade, Heart, Club, Diamond, each ace down to 2.
constexpr std::array<CardSuit, 4> kLabelOrder{CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond};
}  // namespace

// Each row is one hand of thirteen, and the first row fills places 0 to 12. Together the rows name
// each card exactly once, so moving a card means swapping two names; otherwise one card is dealt
// twice and another is missing.
const std::array<std::array<const char*, 13>, 4> CardList::GuideCardStr{{
    {"s14", "s13", "s12", "s10", "s9", "h10", "h12", "c14", "c12", "c2", "d14", "d9", "d6"},
    {"d8", "d5", "d4", "c7", "c5", "c3", "h11", "h9", "h8", "h5", "h4", "s6", "s11"},
    {"d13", "d12", "d10", "d7", "d3", "d2", "c10", "h14", "h6", "h7", "s2", "s3", "s5"},
    {"d11", "c13", "c11", "c9", "c8", "c6", "c4", "h13", "h3", "h2", "s4", "s7", "s8"},
}};

void CardList::GameReady() {
  // Slot 0 can stand for the whole list because InitStandardCard fills all the slots in one pass.
  if (InitialCardList[0] == nullptr || ShouldInitCardList) {
    ShouldInitCardList = false;
    SetInitialCardList();
  }
  CreateNewCardList();
  GetGuideCardInHands();
}

void CardList::SetInitialCardList() {
  // InitStandardCard uses this counter as its slot index, so it has to start at 0 or the last
  // cards would land past slot 51.
  cardNumber = 0;
  InitStandardCard();
}

// Labels slot k with the k-th name; the object found in a slot keeps its
// place and only changes its label, so after a reordering resume a new match
// still labels every slot afresh.
void CardList::InitStandardCard() {
  InitialCardDic.clear();
  for (CardSuit suit : kLabelOrder) {
    for (int number = 14; number >= 2; --number) {
      // Slots follow the label order: s14 gets 0, h14 gets 13, h10 gets 13 + 4 = 17 and d2 gets
      // 51.
      const int k = cardNumber;
      CardInstance* card = InitialCardList[k];
      // Only an empty slot gets a new object and view. On later labellings the same object stays
      // and its view is told the new name below.
      if (!card) {
        cards_.push_back(std::make_unique<CardInstance>());
        card = cards_.back().get();
        card->view = GameLinks::CreateCardView(*card);
      }
      card->cardSuit = suit;
      card->indexInCardsList = k;
      card->number = number;
      const std::string name = card->name();
      if (card->view) card->view->Relabel(name);
      card->BackBackCardFace();
      InitialCardList[k] = card;
      InitialCardDic[name] = card;
      // This table follows the label and not the slot, which is why GetCard still answers
      // correctly after the slots are reordered.
      byIdentity_[ToInt(suit)][number - 2] = card;
      ++cardNumber;
    }
  }
}

void CardList::CreateNewCardList() {
  if (AILevelAndLuckyStrategy::IsDealLuckyCard())
    newCardList = LuckyCardsCreater(GameConstThisGame::gameMode);
  else
    newCardList = Item<CardInstance*>(InitialCardList).GetDisruptedItems();
}

std::vector<CardInstance*> CardList::LuckyCardsCreater(GameMode gameMode) {
  SuitMap<std::vector<std::string>> cardStrDic;
  for (CardSuit suit : kLabelOrder)
    for (int number = 14; number >= 2; --number) cardStrDic[suit].push_back(CardInstance::NameOf(suit, number));
  return LuckyCards(cardStrDic, gameMode);
}

// The human's first places get 5 cards of 13-14, 5 (or 7) of 9-12 and 3 (or 4)
// of 2-8, each pool drawn by sorting its places on random keys; the rest of
// the deck follows, shuffled.
std::vector<CardInstance*> CardList::LuckyCards(const SuitMap<std::vector<std::string>>& cardStrDic,
                                                GameMode gameMode) {
  std::vector<std::string> big, medium, small;
  for (const auto& [suit, names] : cardStrDic) {
    for (const auto& name : names) {
      // Dropping the suit letter leaves the number: "h10" gives 10, which goes to the medium pool.
      const int number = std::stoi(name.substr(1));
      if (number > 12) big.push_back(name);
      else if (number >= 9) medium.push_back(name);
      else small.push_back(name);
    }
  }
  const bool three = IsThreePlayerMode(gameMode);
  // The counts add up to exactly one hand: 5 + 5 + 3 = 13, or 5 + 7 + 4 = 16 in the three-player
  // modes.
  const int counts[3] = {5, three ? 7 : 5, three ? 4 : 3};
  std::vector<std::string>* pools[3] = {&big, &medium, &small};

  auto& random = engine::Engine::current().random();
  std::vector<std::string> lucky;
  for (int p = 0; p < 3; ++p) {
    auto& pool = *pools[p];
    std::vector<std::pair<int, int>> places;  // (key, place)
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) places.emplace_back(random.range(0, INT_MAX), i);
    SortHelper::StableSort(places, [](const auto& x, const auto& y) { return x.first < y.first; });
    const int take = std::min(counts[p], static_cast<int>(places.size()));
    std::vector<bool> taken(pool.size(), false);
    for (int i = 0; i < take; ++i) {
      lucky.push_back(pool[places[i].second]);
      taken[places[i].second] = true;
    }
    // Names not drawn go back to the pool, so the remainder of the deck contains no card the lucky
    // hand already has.
    std::vector<std::string> rest;
    for (size_t i = 0; i < pool.size(); ++i)
      if (!taken[i]) rest.push_back(pool[i]);
    pool = std::move(rest);
  }

  std::vector<std::string> rest;
  for (auto* pool : pools) rest.insert(rest.end(), pool->begin(), pool->end());
  rest = Item<std::string>(rest).GetDisruptedItems();

  std::vector<CardInstance*> out;
  out.reserve(52);
  // The lucky names go first because the front places of the deck are the human's hand.
  for (auto& name : lucky) out.push_back(GetCardByName(name));
  for (auto& name : rest) out.push_back(GetCardByName(name));
  return out;
}

void CardList::GetGuideCardInHands() {
  if (!GameLinks::guideManager().shouldShowPlayGuide()) return;
  int place = 0;
  for (const auto& row : GuideCardStr)
    for (const char* name : row) newCardList[place++] = GetCardByName(name);
}

void CardList::CardSizeInit() {
  for (CardInstance* card : newCardList) {
    // The list holds nulls until a first deal order is made, and again after Reset.
    if (!card) continue;
    if (card->view) card->view->ReturnToDeck();
    card->BackBackCardFace();
    if (card->view) card->view->TintPicture(CardInstance::whiteColor, 0.f);
  }
}

CardInstance* CardList::GetCard(CardSuit suit, int number) {
  // The range test comes before the table access; numbers 2 to 14 map to columns 0 to 12.
  if (!IsSuitValue(ToInt(suit)) || number < 2 || number > 14) return nullptr;
  return byIdentity_[ToInt(suit)][number - 2];
}

CardInstance* CardList::GetCardByName(const std::string& name) {
  auto it = InitialCardDic.find(name);
  return it == InitialCardDic.end() ? nullptr : it->second;
}

void CardList::Reset() {
  ShouldInitCardList = true;
  cardNumber = 0;
  InitialCardDic.clear();
  InitialCardList.assign(52, nullptr);
  newCardList.assign(52, nullptr);
  byIdentity_ = {};
  // The owners go last, after the containers that point to their cards have been emptied. The
  // lists keep 52 null entries, so GameReady can still read slot 0.
  cards_.clear();
}

}  // namespace Korvane::Quelt
