#pragma once
// The computer players' arena: whole rounds of a mode with every seat (the
// human's included) played by its own SimpleAI at a level of its own, on
// duplicate deals: each deal is replayed once per seating of the levels, so
// that luck of the cards falls alike on every level.
//
// It drives the round's model directly, without the table scene and without
// the waits of the game flow: the same deal and hand order as a round start;
// the bidding by the game's rules of turn, end and contract (BidTurns) with
// every seat's computer bids (SimpleAI.CallBid); then for each turn what the
// computer turn does (SimpleAI.DropCardAI, SimpleAI.DropSelectCard, the card's
// flight and landing through AnimationManager on a stepped engine clock) and
// the game's trick end. The level the game reads from the running match is set
// before each choice. The round points are the game's own round scoring
// (FinishGameManger.RoundPoints).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <vector>

#include "game/core/GameTypes.h"

namespace engine {
class Engine;
}

namespace Korvane::Quelt {
class CardInstance;
class PlayerInfo;
}  // namespace Korvane::Quelt

namespace arena {
using Korvane::Quelt::AiTpye;
using Korvane::Quelt::GameMode;

// A level for each player id.
using Seating = std::vector<AiTpye>;

struct SeatResult {
  AiTpye level = AiTpye::Junior;
  int tricks = 0;
  int points = 0;
  bool declarer = false;  // in Spades every seat, each bidding its own contract
  bool made = false;      // the declarer (in Part his team) took his bid; in Fixed reached his target
};

struct RoundResult {
  int handSize = 13;
  std::vector<SeatResult> seats;  // by player id
};

class Arena {
 public:
  explicit Arena(uint32_t seed);
  ~Arena();

  // Plays deal number `deal` of the mode: the same deal number gives the same
  // cards in every seating.
  RoundResult PlayRound(GameMode mode, int deal, const Seating& levels);

  // Heard with every card a seat chooses, before it is played.
  std::function<void(Korvane::Quelt::PlayerInfo& seat, Korvane::Quelt::CardInstance* card)> onChoice;

  // Every seating of the three levels over the mode's seats that uses each
  // level at least once: the 6 orders of three seats; with four seats the 36
  // arrangements in which one level sits twice. Each level sits at each seat
  // equally often.
  static std::vector<Seating> Seatings(GameMode mode);

  static int PlayerCount(GameMode mode) { return Korvane::Quelt::IsThreePlayerMode(mode) ? 3 : 4; }

 private:
  void StartRound(GameMode mode, int deal);
  void Bid(GameMode mode);
  void PlayTurn(const Seating& levels);
  RoundResult Score(GameMode mode, const Seating& levels) const;

  uint32_t seed_;
  std::unique_ptr<engine::Engine> engine_;
  struct Links;
  std::unique_ptr<Links> links_;
  bool seated_ = false;
  GameMode seatedMode_ = GameMode::Normal;
  // The deck order of the deal being replayed.
  std::vector<Korvane::Quelt::CardInstance*> dealOrder_;
  GameMode dealMode_ = GameMode::Normal;
  int dealNumber_ = -1;
  // Each seat's getCardTrick when play begins (Fixed starts from minus the target).
  std::vector<int> startTricks_;
};

// Per level: the mean round points with a 95 % interval (over the deals, whose
// replays are not independent of one another), the share of tricks won, and
// how often a declarer of that level made his bid.
class Tally {
 public:
  // The results of every seating of one deal.
  void AddDeal(const std::vector<RoundResult>& replays);

  struct Line {
    AiTpye level;
    long long seatRounds = 0;
    double meanPoints = 0, halfInterval = 0;
    double trickShare = 0;
    long long declared = 0, made = 0;
  };
  std::vector<Line> Lines() const;
  int Deals() const { return deals_; }
  long long Rounds() const { return rounds_; }
  void Print(std::ostream& out) const;

 private:
  struct Acc {
    long long seatRounds = 0;
    double dealMeanSum = 0, dealMeanSquares = 0;
    long long tricks = 0, tricksInPlay = 0;
    long long declared = 0, made = 0;
  };
  std::map<AiTpye, Acc> acc_;
  int deals_ = 0;
  long long rounds_ = 0;
};

using Korvane::Quelt::LevelName;
using Korvane::Quelt::ModeName;

}  // namespace arena
