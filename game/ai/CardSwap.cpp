/*
 * Plans card exchanges from the hands' suit groupings and then carries them out on the hand slots.
 * Planning reads only handCardInfoDic, where each suit runs ascending, so front() is the lowest
 * card and back() the highest. Carrying out writes cardsInHand and indexInHand, which leaves the
 * grouping out of date until InitHandCardInfo runs. A plan must therefore come from a fresh
 * grouping, and a kitty taken must be settled before the hand is planned on again.
 */
#include "game/ai/CardSwap.h"

#include <algorithm>

#include "game/core/CardInstance.h"
#include "game/core/GameConst.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerInfo.h"
#include "game/core/SortHelper.h"

namespace Korvane::Quelt {

namespace {

// Spades, hearts, diamonds, clubs, and round again.
CardSuit NextSuit(CardSuit s) { return static_cast<CardSuit>((ToInt(s) + 1) % 4); }

}  // namespace

// The order matters: "1-2" and "2-1" are different debts.
std::string CardSwap::Key(int winnerId, int loserId) { return std::to_string(winnerId) + "-" + std::to_string(loserId); }

// ---------------------------------------------------------------------------
// The kitty exchange

std::array<int, 4> CardSwap::KittyBurial(const PlayerInfo& declarer) {
  // Side cards suit by suit in the grouping's order (shortest suit first), each
  // suit ascending; the stable sort keeps that order among equal numbers.
  std::vector<CardInstance*> candidates;
  for (const auto& [suit, cards] : declarer.handCardInfoDic)
    if (suit != declarer.trumpSuit) candidates.insert(candidates.end(), cards.begin(), cards.end());
  // Side suits of hearts 4 9 and clubs 2 4 7 bury clubs 2, hearts 4, clubs 4 and clubs 7.
  SortHelper::StableSort(candidates, [](const CardInstance* a, const CardInstance* b) { return a->number < b->number; });
  // Only a hand of at least 13 trumps runs short of side cards.
  if (candidates.size() < 4)
    if (const auto* trumps = declarer.handCardInfoDic.find(declarer.trumpSuit))
      for (CardInstance* c : *trumps) {
        // Trumps are appended after the sort, so they fill only the places left over, however low
        // they are.
        if (candidates.size() == 4) break;
        candidates.push_back(c);
      }
  std::array<int, 4> slots{-1, -1, -1, -1};
  for (size_t i = 0; i < slots.size() && i < candidates.size(); ++i) slots[i] = candidates[i]->indexInHand;
  return slots;
}

void CardSwap::TakeKitty(PlayerInfo& declarer, const std::vector<CardInstance*>& buried, const Kitty& kitty) {
  for (size_t i = 0; i < buried.size() && i < kitty.size(); ++i) {
    CardInstance* out = buried[i];
    CardInstance* in = kitty[i];
    // A pair with a missing card or a slot outside the hand is skipped alone; the other pairs
    // still go through.
    if (!out || !in) continue;
    const int slot = out->indexInHand;
    if (slot < 0 || slot >= static_cast<int>(declarer.cardsInHand.size())) continue;
    declarer.cardsInHand[slot] = in;
    in->indexInHand = slot;
    ++GameConst::dropCardCountList[ToInt(out->cardSuit)];
  }
  GameLinks::gameRecorder().Kitty(declarer, buried, kitty);
}

void CardSwap::SettleKitty(PlayerInfo& declarer, const Kitty& kitty) {
  for (CardInstance* c : kitty)
    if (c) c->owner = &declarer;
  declarer.InitHandCardInfo();
}

// ---------------------------------------------------------------------------
// The 3-5-8 exchanges

CardSwap::Plan CardSwap::WinnerPlan(const PlayerInfo& winner, const PlayerInfo& loser, int count) {
  // For winner hearts 3 5 9 and loser hearts 6 10 13, the suit yields 3 for 13, then 5 for 10, and
  // refuses 9 for 6. The plan is shorter than count when a full round of suits finds no pair.
  Plan plan;
  std::array<int, 4> planned{};  // pairs found so far, by suit
  CardSuit current = CardSuit::Spade;
  for (int exchange = 0; exchange < count; ++exchange) {
    // At most one round of the suits; a suit tried moves the rotation on, whatever it gave.
    for (int tries = 0; tries < 4; ++tries) {
      const CardSuit suit = current;
      current = NextSuit(current);
      const auto* mine = winner.handCardInfoDic.find(suit);
      const auto* theirs = loser.handCardInfoDic.find(suit);
      const int k = planned[ToInt(suit)];
      // Both sizes must exceed k, or the index counted back from the loser's end would wrap below
      // zero.
      if (!mine || !theirs || static_cast<int>(mine->size()) <= k || static_cast<int>(theirs->size()) <= k) continue;
      CardInstance* give = (*mine)[k];
      CardInstance* take = (*theirs)[theirs->size() - 1 - k];
      if (give->number >= take->number) continue;
      plan.emplace_back(give, take);
      ++planned[ToInt(suit)];
      break;
    }
  }
  return plan;
}

void CardSwap::Trade(const Plan& plan, PlayerInfo& winner, PlayerInfo& loser) {
  for (const auto& [give, take] : plan) {
    // Both slots are read before indexInHand is swapped, because the hand writes below need the
    // old positions.
    const int giveSlot = give->indexInHand;
    const int takeSlot = take->indexInHand;
    give->owner = &loser;
    take->owner = &winner;
    std::swap(give->defaultPos, take->defaultPos);
    std::swap(give->defaultAngle, take->defaultAngle);
    std::swap(give->indexInHand, take->indexInHand);
    winner.cardsInHand.at(giveSlot) = take;
    loser.cardsInHand.at(takeSlot) = give;
    GameLinks::gameRecorder().Exchange(winner, loser, *give, *take);
  }
  // Regrouping can wait until the loop ends, as the plan holds the cards themselves and not
  // positions in the grouping.
  winner.InitHandCardInfo();
  loser.InitHandCardInfo();
}

bool CardSwap::CanOffer(const PlayerInfo& giver, const PlayerInfo& taker) {
  for (const auto& [suit, cards] : giver.handCardInfoDic) {
    // Lowest against highest settles the suit: if that pair fails, no other pair in it can
    // succeed.
    const CardInstance* top = Highest(taker, suit);
    if (!cards.empty() && top && top->number > cards.front()->number) return true;
  }
  return false;
}

CardInstance* CardSwap::Highest(const PlayerInfo& player, CardSuit suit) {
  const auto* cards = player.handCardInfoDic.find(suit);
  return cards && !cards->empty() ? cards->back() : nullptr;
}

}  // namespace Korvane::Quelt
