#include "game/core/SnapshotRule.h"

#include <algorithm>
#include <array>

#include "game/core/GameDefine.h"

namespace Korvane::Quelt {
namespace {

constexpr int kDeck = 52;
constexpr int kSuitSize = 13;

int PlayersOf(GameMode mode) { return IsThreePlayerMode(mode) ? 3 : 4; }
int HandSizeOf(GameMode mode) { return IsThreePlayerMode(mode) ? 16 : 13; }

const char* KindName(CancelType kind) {
  switch (kind) {
    case CancelType::CallBid:
      return "bid";
    case CancelType::RewardSwapCard:
      return "3-5-8 exchange";
    case CancelType::SelectTrump:
      return "trump choice";
    case CancelType::SwapCard:
      return "kitty exchange";
    case CancelType::DropCard:
      return "card to play";
  }
  return "?";
}

// Deck indexes count in the snapshot's own suit order: 13 per suit, the ace first.
CardSuit SuitAt(const CancelInit& c, int deckIndex) {
  return static_cast<CardSuit>(c.defaultSuitOrder[deckIndex / kSuitSize]);
}
int NumberAt(int deckIndex) { return 14 - deckIndex % kSuitSize; }
std::string CardName(const CancelInit& c, int deckIndex) {
  return SuitLetter(SuitAt(c, deckIndex)) + std::to_string(NumberAt(deckIndex));
}

// Who is where in one snapshot, as the checks below need it.
struct Layout {
  int n = 0, handSize = 0, onTable = 0;
  bool kittyOnTable = false;                       // before the kitty exchange of Gommeli and Fixed
  std::array<int, 4> tableCardOf{-1, -1, -1, -1};  // the card each player has put on the table
  std::array<int, 4> inHand{};
  std::array<int, 4> missingBySuit{kSuitSize, kSuitSize, kSuitSize, kSuitSize};  // played, on the table or buried
  std::array<bool, kDeck> held{};  // in a hand, on the table or in the kitty
};

std::optional<std::string> Fail(std::string why) { return why; }

std::optional<std::string> PlaceCards(const CancelInit& c, GameMode mode, Layout& l) {
  l.n = PlayersOf(mode);
  l.handSize = HandSizeOf(mode);
  l.kittyOnTable = IsThreePlayerMode(mode) && c.cancelType != CancelType::DropCard;
  auto place = [&](int index) -> std::optional<std::string> {
    if (index < 0 || index >= kDeck) return Fail("a card outside the deck");
    if (l.held[static_cast<size_t>(index)]) return Fail("card " + CardName(c, index) + " lies in two places");
    l.held[static_cast<size_t>(index)] = true;
    return std::nullopt;
  };
  for (int p = 0; p < l.n; ++p)
    for (int index : c.cardsInHandsPlayer[static_cast<size_t>(p)]) {
      if (index == -1) continue;
      if (auto why = place(index)) return why;
      ++l.inHand[static_cast<size_t>(p)];
      --l.missingBySuit[static_cast<size_t>(ToInt(SuitAt(c, index)))];
    }
  // The trick is played in order from the first mover.
  const auto& trick = c.cardsInDropPoolIndexInCardsList;
  while (l.onTable < static_cast<int>(trick.size()) && trick[static_cast<size_t>(l.onTable)] != -1) ++l.onTable;
  for (size_t k = static_cast<size_t>(l.onTable); k < trick.size(); ++k)
    if (trick[k] != -1) return Fail("the cards on the table have a gap");
  for (int k = 0; k < l.onTable; ++k) {
    const int card = trick[static_cast<size_t>(k)];
    if (auto why = place(card)) return why;
    l.tableCardOf[static_cast<size_t>((c.firstMovePlayerIndex + k) % l.n)] = card;
  }
  if (l.kittyOnTable)
    for (int index : c.leaveCardsIndexCardList) {
      if (auto why = place(index)) return Fail("the four table cards are not four cards of their own");
      --l.missingBySuit[static_cast<size_t>(ToInt(SuitAt(c, index)))];
    }
  return std::nullopt;
}

// The best card of the trick as the round judges it: the highest trump, else
// the highest card of the suit led; an earlier card keeps a tie.
int BestOfTrick(const CancelInit& c, int onTable) {
  const CardSuit trump = static_cast<CardSuit>(c.defaultSuitOrder[0]);
  const CardSuit led = SuitAt(c, c.cardsInDropPoolIndexInCardsList[0]);
  auto value = [&](int index) {
    const CardSuit s = SuitAt(c, index);
    return NumberAt(index) + (s == trump ? 10000 : s == led ? 1000 : 0);
  };
  int best = c.cardsInDropPoolIndexInCardsList[0];
  for (int k = 1; k < onTable; ++k) {
    const int card = c.cardsInDropPoolIndexInCardsList[static_cast<size_t>(k)];
    if (value(card) > value(best)) best = card;
  }
  return best;
}

// The trick the card on the table and the turn: who played, in which order,
// who moves, and what the table's counters say of it.
std::optional<std::string> CheckTrick(const CancelInit& c, const Layout& l) {
  const bool play = c.cancelType == CancelType::DropCard;
  if (!play && l.onTable > 0) return Fail("cards lie on the table before the play");
  if (l.onTable >= l.n) return Fail("a full trick lies on the table");
  const int mover = (c.firstMovePlayerIndex + l.onTable) % l.n;
  if (play && (mover != 0 || c.nowMovePlayer != 0))
    return Fail("the player to move (" + std::to_string(c.nowMovePlayer) + ") is not the human after the " +
                std::to_string(l.onTable) + " cards on the table from player " +
                std::to_string(c.firstMovePlayerIndex));
  if (c.nowFinishedAnimaCards != (play ? l.onTable : 0)) return Fail("the landed cards do not match the table");
  for (int k = 0; k < l.n; ++k) {
    const int owner = c.cardsInDropPoolPlayerIndex[static_cast<size_t>(k)];
    const int expected = play && k < l.onTable ? (c.firstMovePlayerIndex + k) % l.n : -1;
    if (owner != expected) return Fail("a card on the table has another player than the turn order gives");
  }
  for (int p = 0; p < 4; ++p) {
    const int card = p < l.n ? l.tableCardOf[static_cast<size_t>(p)] : -1;
    if (c.dropCardThisTurn[static_cast<size_t>(p)] != card ||
        (p < l.n && c.hasBeenDropCard[static_cast<size_t>(p)] != (card != -1)))
      return Fail("player " + std::to_string(p) + "'s card of this trick does not match the table");
  }
  const int best = c.maxCardNowIndexInCardsList;
  if (l.onTable > 0) {
    if (c.cardSuitThisTurn != c.cardsInDropPoolIndexInCardsList[0] / kSuitSize)
      return Fail("the suit led is not the first card's");
    if (best != BestOfTrick(c, l.onTable)) return Fail("the best card of the trick is not the one the rules give");
  } else if (best != -1 && (!play || l.held[static_cast<size_t>(best)])) {
    // Between two tricks the last trick's best card stays named; it has been played.
    return Fail("the best card of the trick is not on the table");
  }
  return std::nullopt;
}

std::optional<std::string> CheckCounts(const CancelInit& c, GameMode mode, const Layout& l) {
  const int tricks = c.turnsCount;
  if (c.cancelType != CancelType::DropCard && tricks != 0)
    return Fail("tricks were played before a bid-phase decision");
  if (tricks >= l.handSize) return Fail("every trick has been played");
  for (int p = 0; p < l.n; ++p) {
    const int expected = l.handSize - tricks - (l.tableCardOf[static_cast<size_t>(p)] != -1 ? 1 : 0);
    if (l.inHand[static_cast<size_t>(p)] != expected)
      return Fail("player " + std::to_string(p) + " holds " + std::to_string(l.inHand[static_cast<size_t>(p)]) +
                  " cards, not " + std::to_string(expected));
  }
  // The cards gone from the hands are the ones played (and the four buried in the kitty).
  if (!c.dropCardCountList.empty())
    for (int s = 0; s < 4; ++s)
      if (c.dropCardCountList[static_cast<size_t>(s)] != l.missingBySuit[static_cast<size_t>(s)])
        return Fail(std::string("the count of ") + SuitLetter(static_cast<CardSuit>(s)) +
                    " cards played does not match the hands");
  // 3-5-8 counts each player's tricks from minus his target; its declarer is the round's first mover.
  int taken = 0;
  for (int p = 0; p < l.n; ++p) {
    const int target = mode == GameMode::Fixed ? FixedTarget(p, c.trumpPlayerIndex) : 0;
    const int t = c.getCardTrick[static_cast<size_t>(p)] + target;
    if (t < 0) return Fail("player " + std::to_string(p) + " has taken fewer than no tricks");
    taken += t;
  }
  if (taken != tricks)
    return Fail("the tricks taken (" + std::to_string(taken) + ") are not the " + std::to_string(tricks) + " played");
  return std::nullopt;
}

// The contract the bidding settled: the declarer alone has not passed and his
// bid is one the mode's dialog offers, or everyone passed and he plays the
// mode's all-pass bid. In Spades everyone bids 0 to 13 and nobody passes; 3-5-8
// has no bidding.
std::optional<std::string> CheckContract(const CancelInit& c, GameMode mode, int n) {
  const auto& passed = c.playerIsPassBid;
  if (mode == GameMode::Fixed) return std::nullopt;
  if (mode == GameMode::Spades) {
    for (int p = 0; p < n; ++p)
      if (passed[static_cast<size_t>(p)] || c.playerCallBidNum[static_cast<size_t>(p)] < 0 ||
          c.playerCallBidNum[static_cast<size_t>(p)] > 13)
        return Fail("player " + std::to_string(p) + "'s bid is not one of Spades");
    return std::nullopt;
  }
  struct Bids {
    int lowest, highest, allPass;
  };
  const Bids bids = mode == GameMode::Normal ? Bids{5, 13, 4}
                    : mode == GameMode::Part ? Bids{8, 13, 7}
                                             : Bids{8, 16, 7};
  const int declarer = c.trumpPlayerIndex;
  const int bid = c.playerCallBidNum[static_cast<size_t>(declarer)];
  if (std::all_of(passed.begin(), passed.end(), [](bool b) { return b; })) {
    if (bid != bids.allPass)
      return Fail("the declarer of an all-pass round does not play " + std::to_string(bids.allPass));
    return std::nullopt;
  }
  for (int p = 0; p < n; ++p)
    if (passed[static_cast<size_t>(p)] == (p == declarer)) return Fail("the declarer is not the one who did not pass");
  if (bid < bids.lowest || bid > bids.highest)
    return Fail("the declarer's bid " + std::to_string(bid) + " is not one of the mode's");
  return std::nullopt;
}

// Where the bidding stands at each kind of decision.
std::optional<std::string> CheckBidding(const CancelInit& c, GameMode mode, int n) {
  switch (c.cancelType) {
    case CancelType::CallBid: {
      // The human's first bid: the players from the first mover up to him have bid, nobody else.
      const int asked = (n - c.firstMovePlayerIndex) % n;
      if (c.playerIndex != 0 || c.isEndBid || c.turnIndex != asked)
        return Fail("the bidding is not at the human's first bid");
      for (int p = 0; p < n; ++p) {
        const bool bid = (p - c.firstMovePlayerIndex + n) % n < asked;
        const bool passed = c.playerIsPassBid[static_cast<size_t>(p)];
        if (c.hasBeenCallBid[static_cast<size_t>(p)] != bid || (passed && (!bid || mode == GameMode::Spades)))
          return Fail("player " + std::to_string(p) + "'s bid does not fit the turn order");
      }
      return std::nullopt;
    }
    case CancelType::SelectTrump:
    case CancelType::SwapCard:
      // Only the human declarer names trump and exchanges with the kitty.
      if (c.trumpPlayerIndex != 0 || c.firstMovePlayerIndex != 0) return Fail("the human does not declare");
      if (mode != GameMode::Fixed && !c.isEndBid) return Fail("the bidding has not ended");
      if (c.cancelType == CancelType::SwapCard && c.nowMovePlayer != 0)
        return Fail("the kitty exchange is not the human's");
      return std::nullopt;
    case CancelType::RewardSwapCard:
      if (c.firstMovePlayerIndex != c.trumpPlayerIndex) return Fail("the first mover does not take the 8 tricks");
      return std::nullopt;
    case CancelType::DropCard: {
      const CardSuit trump = mode == GameMode::Spades
                                 ? CardSuit::Spade
                                 : static_cast<CardSuit>(c.playerTrumpSuit[static_cast<size_t>(c.trumpPlayerIndex)]);
      if (static_cast<CardSuit>(c.defaultSuitOrder[0]) != trump) return Fail("the suit order is not the trump's");
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

bool SnapshotRule::KindInMode(CancelType kind, GameMode mode) {
  switch (kind) {
    case CancelType::CallBid:
      return mode != GameMode::Fixed;
    case CancelType::RewardSwapCard:
      return mode == GameMode::Fixed;
    case CancelType::SelectTrump:
      return mode != GameMode::Spades;
    case CancelType::SwapCard:
      return IsThreePlayerMode(mode);
    case CancelType::DropCard:
      return true;
  }
  return false;
}

std::optional<std::string> SnapshotRule::Refusal(const CancelInit& c, GameMode mode) {
  if (!KindInMode(c.cancelType, mode))
    return std::string("a ") + KindName(c.cancelType) + " is not a decision of " + ModeName(mode);
  const int n = PlayersOf(mode);
  if (static_cast<int>(c.playerSeatNumber.size()) != n) return Fail("the players are not the mode's");
  for (int p = 0; p < n; ++p) {
    // Three players sit at seats 0, 1 and 3: the top seat holds the kitty.
    const int seat = IsThreePlayerMode(mode) && p == 2 ? 3 : p;
    if (c.playerSeatNumber[static_cast<size_t>(p)] != seat) return Fail("the players do not sit at the mode's seats");
  }
  SuitOrder order{};
  for (size_t i = 0; i < 4; ++i) {
    if (!IsSuitValue(c.defaultSuitOrder[i])) return Fail("the suit order is not one of the game's");
    order[i] = static_cast<CardSuit>(c.defaultSuitOrder[i]);
  }
  if (order != GameDefine::GetDefaultSuitOrder(order[0])) return Fail("the suit order is not one of the game's");
  if (c.firstMovePlayerIndex < 0 || c.firstMovePlayerIndex >= n || c.trumpPlayerIndex < 0 || c.trumpPlayerIndex >= n)
    return Fail("a player who is not at the table");

  Layout l;
  if (auto why = PlaceCards(c, mode, l)) return why;
  if (auto why = CheckTrick(c, l)) return why;
  if (auto why = CheckCounts(c, mode, l)) return why;
  if (auto why = CheckBidding(c, mode, n)) return why;
  // After the bidding: the trump choice, the kitty exchange and the play.
  if (c.cancelType == CancelType::SelectTrump || c.cancelType == CancelType::SwapCard ||
      c.cancelType == CancelType::DropCard)
    return CheckContract(c, mode, n);
  return std::nullopt;
}

std::optional<std::string> SnapshotRule::Refusal(const std::vector<CancelInit>& list, GameMode mode) {
  if (list.empty()) return Fail("holds no snapshot");
  for (size_t i = 0; i < list.size(); ++i) {
    const CancelInit& c = list[i];
    const std::string at = "snapshot " + std::to_string(i) + ": ";
    // A bid-phase decision empties the list first, a card to play adds to it.
    if (i == 0 && c.cancelType == CancelType::DropCard) return at + "a card to play with no decision before it";
    if (i > 0 && c.cancelType != CancelType::DropCard) return at + "a " + KindName(c.cancelType) + " after a card play";
    // The human plays once a trick.
    if (i > 0 && c.turnsCount != static_cast<int>(i) - 1)
      return at + "the card to play of trick " + std::to_string(c.turnsCount) + " where trick " +
             std::to_string(i - 1) + " comes";
    if (auto why = Refusal(c, mode)) return at + *why;
    if (i < 2) continue;
    const CancelInit& before = list[i - 1];
    if (c.trumpPlayerIndex != before.trumpPlayerIndex || c.defaultSuitOrder != before.defaultSuitOrder)
      return at + "the contract changed during the play";
    for (size_t p = 0; p < c.cardsInHandsPlayer.size(); ++p)
      for (int card : c.cardsInHandsPlayer[p]) {
        if (card == -1) continue;
        const auto& earlier = before.cardsInHandsPlayer[p];
        if (std::find(earlier.begin(), earlier.end(), card) == earlier.end())
          return at + "card " + CardName(c, card) + " came into player " + std::to_string(p) +
                 "'s hand during the play";
      }
  }
  return std::nullopt;
}

}  // namespace Korvane::Quelt
