/*
 * Tallies a hand once, in the constructor, and derives every estimate from those per-suit tallies.
 * SeniorBidNumber joins the trump part to the side values and updates the nil flags as it goes, so
 * CheckNil is meaningful only after it. Within the class the flags move one way: canCallNil is
 * only cleared and hasAnyACard only raised.
 */
#include "game/ai/HandEvaluation.h"

#include <algorithm>

#include "game/core/CardInstance.h"

namespace Korvane::Quelt {

namespace {

float Clamp(float x, float lo, float hi) { return std::min(std::max(x, lo), hi); }

// What a suit adds to the side value: its honours, less for each small card c
// of it that the hand holds outside the trump suit.
float SideValue(int code, int c) {
  const float n = static_cast<float>(c);
  switch (code) {
    // An empty suit is worth 1, two small cards leave 0.2, and three or more leave nothing.
    case 0: return Clamp(1.f - 0.4f * n, 0.f, 1.f);
    case 1: return Clamp(0.5f - 0.3f * n, 0.f, 0.5f);
    case 10: return Clamp(1.f - 0.5f * n, 0.f, 1.f);
    case 11:
    case 100:
    case 101: return 0.5f;
    case 110: return Clamp(1.f - 0.3f * n, 0.f, 1.f);
    case 1000:
    case 1001:
    case 1010: return 1.f;
    case 1011: return Clamp(1.5f - 0.5f * n, 0.f, 1.5f);
    case 111:
    case 1100:
    case 1101: return Clamp(2.f - 0.5f * n, 0.f, 2.f);
    case 1110: return Clamp(3.f - 0.5f * n, 0.f, 3.f);
    case 1111: return Clamp(2.5f - 0.5f * n, 0.f, 2.5f);
  }
  // One card of each honour gives just the sixteen codes above; only a repeated honour, such as
  // two jacks making 2, ends here.
  return 0.f;
}

// The trump part's base for the honour code; small trumps add 0.5 each
// (0.3 without honours, 0.4 with the jack alone).
float TrumpPart(int code, float s) {
  switch (code) {
    case 0: return 0.3f * s;
    case 1: return 0.4f * s;
    case 10: return 0.5f * s;
    case 11:
    case 100: return 0.5f + 0.5f * s;
    case 101:
    case 1000: return 1.f + 0.5f * s;
    case 110:
    case 1001:
    case 1010: return 1.5f + 0.5f * s;
    case 1011:
    case 1100: return 2.f + 0.5f * s;
    case 111:
    case 1101: return 2.5f + 0.5f * s;
    case 1110: return 3.f + 0.5f * s;
    case 1111: return 4.f + 0.5f * s;
  }
  return 0.f;
}

// Each honour has its own decimal digit, so a sum reads as a set: ace and queen make 1010.
int HonourPoints(int number) {
  switch (number) {
    case 14: return 1000;
    case 13: return 100;
    case 12: return 10;
    case 11: return 1;
  }
  return 0;
}

}  // namespace

HandEvaluation::HandEvaluation(std::span<CardInstance* const> hand, const SuitOrder& suitOrder) : order_(suitOrder) {
  for (const CardInstance* c : hand) {
    if (!c) continue;
    const int s = ToInt(c->cardSuit);
    ++count_[s];
    if (c->number <= 10) ++small_[s];
    // The 8, 9 and 10 count both here and as small cards.
    if (c->number >= 8) hasEightUp_[s] = true;
    honours_[s] += HonourPoints(c->number);
  }
}

int HandEvaluation::HonourCode(CardSuit suit) {
  const int code = honours_[ToInt(suit)];
  if (code >= 1000) hasAnyACard = true;
  return code;
}

float HandEvaluation::SpadeBidNumber(int smallSCounts, CardSuit suit) {
  return TrumpPart(HonourCode(suit), static_cast<float>(smallSCounts));
}

std::pair<float, float> HandEvaluation::OtherSuitBidNum(CardSuit trumpSuit) {
  float side = 0.f, shortSuits = 0.f;
  for (CardSuit suit : order_) {
    // The trump suit enters with no small cards, so its honours keep their full side value on top
    // of the trump part.
    const int c = suit == trumpSuit ? 0 : SmallCount(suit);
    const int code = HonourCode(suit);
    if (code != 0) canCallNil = false;
    const float v = SideValue(code, c);
    side += v;
    if (code == 0) shortSuits += v;
  }
  return {side, shortSuits};
}

// With spades as trump, spades A K 5 4 3, no hearts, four small diamonds and clubs K with three
// small: trump part 3.5, sides 2 + 1 + 0 + 0.5, fifth trump 0.5, in all 7.5.
float HandEvaluation::SeniorBidNumber(CardSuit trumpSuit) {
  const int s = ToInt(trumpSuit);
  const int trumps = count_[s];
  const int smallTrumps = small_[s];
  if (hasEightUp_[s] || trumps >= 4) canCallNil = false;
  // The trump part always reads the spade honours, whichever suit is trump.
  float estimate = SpadeBidNumber(smallTrumps, CardSuit::Spade);
  const auto [side, shortSuits] = OtherSuitBidNum(trumpSuit);
  estimate += side;
  const float ruffs = static_cast<float>(smallTrumps);
  // Short suits worth 2 with one small trump are cut to 1.
  if (shortSuits > ruffs) estimate = estimate - shortSuits + ruffs;
  if (trumps >= 5) estimate += 0.5f * static_cast<float>(trumps - 4);
  return Clamp(estimate, 0.f, 13.f);
}

int HandEvaluation::CheckNil(int bidNum) const {
  if (bidNum > 0) return bidNum;
  // An ace noted by an earlier estimate still rules out nil after canCallNil has been set again.
  return (canCallNil && !hasAnyACard) ? 0 : 1;
}

}  // namespace Korvane::Quelt
