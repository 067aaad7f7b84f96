#pragma once
// How a computer player values a hand before bidding: a table-driven estimate
// of the tricks it takes with a given trump suit, from 0 to 13. The estimate
// adds a trump part (the spade honours of the hand with a share of the small
// trumps) to a side value of every suit (its honours, less for each small card
// that dilutes them); suits without honours also count as short suits, which
// are worth no more than the small trumps that can ruff them; long trumps add
// half a trick each beyond four.
//
// Every sum is single precision in a fixed order (the running suit order), so
// that every machine reaches the same bids. The estimate also runs the nil test
// (no honour anywhere, no trump of 8 or more, fewer than four trumps) and notes
// whether the hand holds an ace; both are read by the Spades bid.
//
// A suit's honours are found by (suit, number), whatever the deck's labelling.
#include <array>
#include <span>
#include <utility>

#include "game/core/GameDefine.h"
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class CardInstance;

class HandEvaluation {
 public:
  // The hand's present cards (empty slots are skipped); the order the side values are summed in.
  HandEvaluation(std::span<CardInstance* const> hand, const SuitOrder& suitOrder);

  // Cleared by an estimate whose hand fails the nil test; set again before each.
  bool canCallNil = true;
  // Raised by an estimate that sees an ace.
  bool hasAnyACard = false;

  // 1000 for the suit's ace, 100 its king, 10 its queen, 1 its jack; an ace raises hasAnyACard.
  int HonourCode(CardSuit suit);
  // The trump part: the honours of `suit` plus a share of `smallSCounts` small trumps.
  float SpadeBidNumber(int smallSCounts, CardSuit suit);
  // (side value, short-suit value) over the four suits with `trumpSuit` as trump.
  std::pair<float, float> OtherSuitBidNum(CardSuit trumpSuit);
  // The estimate with `trumpSuit` as trump, 0 to 13; runs the nil test.
  float SeniorBidNumber(CardSuit trumpSuit);
  // A rounded bid above 0 stands; 0 is nil only for a hand that passed the nil test without an ace.
  int CheckNil(int bidNum) const;

 private:
  // Cards of the suit numbered 2 to 10.
  int SmallCount(CardSuit suit) const { return small_[ToInt(suit)]; }

  SuitOrder order_;
  std::array<int, 4> small_{};        // cards 2..10 per suit
  std::array<int, 4> count_{};        // all cards per suit
  std::array<int, 4> honours_{};      // honour code per suit
  std::array<bool, 4> hasEightUp_{};  // a card of 8 or more per suit
};

}  // namespace Korvane::Quelt
