#include "bench/arena/Arena.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ai/SimpleAI.h"
#include "game/bidding/BidTurns.h"
#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameInit.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"

namespace arena {
using namespace Korvane::Quelt;

namespace {

GameController& GC() { return *GameController::GetInstance(); }
std::vector<PlayerInfo*>& Players() { return PlayerController::GetInstance()->playerInfos; }

// The trick collection without its animation: the trick leaves the table at
// once, and with it the landed cards the sweep's end would let go. Everything
// else the trick end does is the game's own (CheckFinished).
struct Collection : IAnimationManager {
  void GetCardTrickAnimation() override {
    GC().cardsInDropPool.clear();
    AnimationManager::GetInstance()->inDropCardsPool.clear();
  }
};

// The random numbers of a deal, fixed by the seed, the mode and the deal number.
std::mt19937 DealRandom(uint32_t seed, GameMode mode, int deal, uint32_t stream) {
  std::seed_seq seq{seed, static_cast<uint32_t>(mode), static_cast<uint32_t>(deal), stream};
  return std::mt19937(seq);
}

// The deck order of a deal: a shuffle of the labelled deck (the game's own deal
// would be a lucky deal for a new player, which no arena wants).
std::vector<CardInstance*> DealOrder(uint32_t seed, GameMode mode, int deal) {
  std::mt19937 rng = DealRandom(seed, mode, deal, 0);
  std::vector<CardInstance*> order = CardList::InitialCardList;
  for (size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[rng() % (i + 1)]);
  return order;
}

// Whether the seat made its contract. The declarer's: in Part with his
// partner's tricks against both bids; in Fixed his tricks reach the target,
// kept negated in getCardTrick. In Spades every seat bids its own, nil included.
bool ContractMade(GameMode mode, const PlayerInfo& p) {
  const auto& ps = Players();
  switch (mode) {
    case GameMode::Spades: return p.bidNumber == 0 ? p.getCardTrick == 0 : p.getCardTrick >= p.bidNumber;
    case GameMode::Fixed: return p.getCardTrick >= 0;
    case GameMode::Part: {
      const PlayerInfo& mate = *ps[(p.playerID + 2) % 4];
      return p.getCardTrick + mate.getCardTrick >= p.bidNumber + mate.bidNumber;
    }
    default: return p.getCardTrick >= p.bidNumber;
  }
}

}  // namespace

struct Arena::Links {
  Collection collection;
};

Arena::Arena(uint32_t seed) : seed_(seed) {
  engine::EngineConfig config;
  config.seed = seed;
  // Longer than any flight, so that a card lands in the frame after it is played.
  config.fixedStep = 0.5f;
  engine_ = std::make_unique<engine::Engine>(config);
  links_ = std::make_unique<Links>();
  GameLinks::Set(static_cast<IAnimationManager*>(&links_->collection));
  GameLinks::Set(static_cast<ICardController*>(CardController::GetInstance()));
  GameLinks::SetSimpleAIFactory(&SimpleAI::Create);
  CardList::SetInitialCardList();
}

Arena::~Arena() { GameLinks::Reset(); }

std::vector<Seating> Arena::Seatings(GameMode mode) {
  const int n = PlayerCount(mode);
  std::vector<Seating> out;
  Seating s(n);
  // Every assignment of levels to seats that leaves no level out.
  const int total = n == 3 ? 27 : 81;
  for (int code = 0; code < total; ++code) {
    int c = code;
    bool used[3] = {};
    for (int i = 0; i < n; ++i) {
      s[i] = static_cast<AiTpye>(c % 3);
      used[c % 3] = true;
      c /= 3;
    }
    if (used[0] && used[1] && used[2]) out.push_back(s);
  }
  return out;
}

// A round start as the game's deal makes it: the round resets, the hands
// dealt in the deck order and sorted for the hand model, the first mover, and
// the bidding. Every replay of a deal starts from the same suit order and the
// same random numbers, so the hands come out in the same order whatever the
// previous round's trump was, and the bidding (the same at every level) ends
// in the same contract.
void Arena::StartRound(GameMode mode, int deal) {
  if (!seated_ || seatedMode_ != mode) {
    GameConstThisGame::gameMode = mode;
    PlayerController::GetInstance()->CreatePlayers();
    seated_ = true;
    seatedMode_ = mode;
  }
  GameController::defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder;
  for (CardInstance* c : CardList::InitialCardList) c->indexInCardsList = CardController::CardKeyIndex(*c);
  GameInit::GetInstance()->GameSmallInit();
  GameConst::InitCardSuitInfo();
  if (dealMode_ != mode || dealNumber_ != deal) {
    dealOrder_ = DealOrder(seed_, mode, deal);
    dealMode_ = mode;
    dealNumber_ = deal;
  }
  CardList::newCardList = dealOrder_;
  engine_->random().setSeed(DealRandom(seed_, mode, deal, 1)());
  CardController::GetInstance()->DealHands();
  auto& gc = GC();
  gc.firstMovePlayerIndex = gc.lastFirstIndex = deal % PlayerCount(mode);
  Bid(mode);
  startTricks_.clear();
  for (const PlayerInfo* p : Players()) startTricks_.push_back(p->getCardTrick);
}

// The bidding as the game's routine runs it, without bubbles, dialogs or
// waits: every seat, the human's too, answers through its computer player at
// its turn until the mode's end rule holds (Fixed sets its targets instead);
// then the contract, the declarer's trump (spades in Spades) and the reset of
// the passed bids that the end of the trump animation makes; the declarer (in
// Spades the first mover) leads.
void Arena::Bid(GameMode mode) {
  auto& gc = GC();
  auto& ps = Players();
  int playerIndex = gc.firstMovePlayerIndex;
  if (mode == GameMode::Fixed) {
    BidTurns::SetFixedTargets(playerIndex);
  } else {
    for (int turnIndex = 0; !BidTurns::EndRuleHolds(mode, turnIndex); ++turnIndex) {
      if (!BidTurns::SkipPassed(mode, playerIndex)) throw std::runtime_error("every seat passed before the bidding ended");
      PlayerInfo* p = ps[playerIndex];
      p->mySimpleAI()->CallBid();
      p->hasBeenCallBid = true;
      playerIndex = BidTurns::NextSeat(mode, playerIndex);
    }
  }
  if (mode == GameMode::Spades) {
    BidTurns::ApplyTrumpOrder(CardSuit::Spade);
  } else {
    const int declarer = BidTurns::SettleContract(mode, playerIndex);
    BidTurns::ApplyTrumpOrder(ps[declarer]->trumpSuit);
    gc.ResetPlayerBidNumberBeforeStart();
  }
  gc.nowMovePlayerIndex = gc.firstMovePlayerIndex;
}

// The computer turn without its 0.4 s wait.
void Arena::PlayTurn(const Seating& levels) {
  auto& gc = GC();
  PlayerInfo* p = Players()[gc.nowMovePlayerIndex];
  ISimpleAI* ai = p->mySimpleAI();
  gc.SetMaxCardNow();
  gc.isAIOverDrop = false;
  GameConstThisGame::aiTpye = levels[p->playerID];
  auto [suitIndex, card] = ai->DropCardAI();
  if (!card) throw std::runtime_error("player " + std::to_string(p->playerID) + " chose no card");
  if (onChoice) onChoice(*p, card);
  if (gc.cardsInDropPool.empty()) gc.cardSuitThisTurn = suitIndex;
  ai->DropSelectCard(card);
  if (!engine_->stepUntil([&] { return gc.isAIOverDrop; }, 20))
    throw std::runtime_error("the card " + card->name() + " never landed");
  gc.SetMaxCardNow();
  gc.nowMovePlayerIndex = (gc.nowMovePlayerIndex + 1) % gc.PlayerCount();
}

RoundResult Arena::PlayRound(GameMode mode, int deal, const Seating& levels) {
  StartRound(mode, deal);
  auto& gc = GC();
  const int n = gc.PlayerCount();
  const int handSize = static_cast<int>(Players()[0]->cardsInHand.size());
  while (gc.turnsCount < handSize) {
    for (int k = 0; k < n; ++k) PlayTurn(levels);
    gc.CheckFinished();
  }
  return Score(mode, levels);
}

// The round points are the game's own scoring of the round (in Part each
// seat's team's points).
RoundResult Arena::Score(GameMode mode, const Seating& levels) const {
  RoundResult r;
  const auto& ps = Players();
  r.handSize = static_cast<int>(ps[0]->cardsInHand.size());
  const int declarer = GC().trumpPlayerIndex;
  std::vector<int> bids, tricksWon;
  for (const PlayerInfo* p : ps) {
    bids.push_back(p->bidNumber);
    tricksWon.push_back(p->getCardTrick);
  }
  const auto points = FinishGameManger::RoundPoints(mode, bids, tricksWon, declarer);
  int tricks = 0;
  for (const PlayerInfo* p : ps) {
    SeatResult s;
    s.level = levels[p->playerID];
    s.tricks = p->getCardTrick - startTricks_[p->playerID];
    s.points = points[mode == GameMode::Part ? p->playerID % 2 : p->playerID];
    s.declarer = mode == GameMode::Spades || p->playerID == declarer;
    s.made = s.declarer && ContractMade(mode, *p);
    tricks += s.tricks;
    r.seats.push_back(s);
  }
  if (tricks != r.handSize) throw std::runtime_error("the tricks of a round do not add up");
  return r;
}

// ---------------------------------------------------------------------------
// Tally

void Tally::AddDeal(const std::vector<RoundResult>& replays) {
  std::map<AiTpye, std::pair<long long, long long>> points;  // sum, seat rounds
  for (const RoundResult& r : replays) {
    ++rounds_;
    for (const SeatResult& s : r.seats) {
      Acc& a = acc_[s.level];
      ++a.seatRounds;
      a.tricks += s.tricks;
      a.tricksInPlay += r.handSize;
      if (s.declarer) {
        ++a.declared;
        a.made += s.made ? 1 : 0;
      }
      auto& [sum, count] = points[s.level];
      sum += s.points;
      ++count;
    }
  }
  for (auto& [level, sc] : points) {
    const double mean = static_cast<double>(sc.first) / static_cast<double>(sc.second);
    acc_[level].dealMeanSum += mean;
    acc_[level].dealMeanSquares += mean * mean;
  }
  ++deals_;
}

std::vector<Tally::Line> Tally::Lines() const {
  std::vector<Line> out;
  for (const auto& [level, a] : acc_) {
    Line l;
    l.level = level;
    l.seatRounds = a.seatRounds;
    const double d = deals_;
    l.meanPoints = d > 0 ? a.dealMeanSum / d : 0;
    if (d > 1) {
      const double variance = (a.dealMeanSquares - d * l.meanPoints * l.meanPoints) / (d - 1);
      l.halfInterval = 1.96 * std::sqrt(std::max(variance, 0.0) / d);
    }
    l.trickShare = a.tricksInPlay > 0 ? static_cast<double>(a.tricks) / static_cast<double>(a.tricksInPlay) : 0;
    l.declared = a.declared;
    l.made = a.made;
    out.push_back(l);
  }
  return out;
}

void Tally::Print(std::ostream& out) const {
  out << "  level     mean points   95% interval        tricks won   declarer made\n";
  for (const Line& l : Lines()) {
    out << "  " << std::left << std::setw(8) << LevelName(l.level) << std::right << std::fixed << std::setprecision(2)
        << std::setw(13) << l.meanPoints << "   [" << std::setw(6) << l.meanPoints - l.halfInterval << ", "
        << std::setw(6) << l.meanPoints + l.halfInterval << "]" << std::setw(12) << std::setprecision(1)
        << 100.0 * l.trickShare << " %";
    const double share = l.declared > 0 ? 100.0 * static_cast<double>(l.made) / static_cast<double>(l.declared) : 0;
    out << std::setw(10) << share << " % of " << l.declared << "\n";
  }
}

}  // namespace arena
