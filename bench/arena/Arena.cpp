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
#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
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
// once. Everything else the trick end does is the game's own (CheckFinished).
struct Collection : IAnimationManager {
  void GetCardTrickAnimation() override { GC().cardsInDropPool.clear(); }
};

// The deck order of a deal: a shuffle of the labelled deck fixed by the seed,
// the mode and the deal number (the game's own deal would be a lucky deal for
// a new player, which no arena wants).
std::vector<CardInstance*> DealOrder(uint32_t seed, GameMode mode, int deal) {
  std::seed_seq seq{seed, static_cast<uint32_t>(mode), static_cast<uint32_t>(deal)};
  std::mt19937 rng(seq);
  std::vector<CardInstance*> order = CardList::InitialCardList;
  for (size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[rng() % (i + 1)]);
  return order;
}

// The round points of one player id by the mode's scoring, from the bids and
// tricks the round leaves (in Part, the team's points).
int RoundPoints(GameMode mode, int id) {
  const auto& ps = Players();
  const int declarer = GC().trumpPlayerIndex;
  const int B = ps[declarer]->bidNumber;
  const int b = ps[id]->bidNumber, t = ps[id]->getCardTrick;
  switch (mode) {
    case GameMode::Spades:
      if (b == 0) return t == 0 ? 50 : -50;
      return t >= b ? t + 9 * b : -10 * b;
    case GameMode::Fixed:
      return t;
    case GameMode::Part: {
      const int S = ps[declarer]->bidNumber + ps[(declarer + 2) % 4]->bidNumber;
      const PlayerInfo* a = ps[id];
      const PlayerInfo* mate = ps[(id + 2) % 4];
      const int T = a->getCardTrick + mate->getCardTrick;
      if (id % 2 == declarer % 2) return T >= S ? T : -S;
      return a->getCardTrick >= 1 && mate->getCardTrick >= 1 ? T : -S;
    }
    default:  // Normal, Gommeli
      if (b != 0) return t >= b ? t : -B;
      return t >= 1 ? t : -B;
  }
}

// Whether the declarer took his bid; in Fixed the bidding stores minus the
// target in both bid and tricks, so the tricks reach 0 when the target is made.
bool DeclarerMade(GameMode mode) {
  const auto& ps = Players();
  const int declarer = GC().trumpPlayerIndex;
  const PlayerInfo* d = ps[declarer];
  if (mode == GameMode::Part) {
    const PlayerInfo* mate = ps[(declarer + 2) % 4];
    return d->getCardTrick + mate->getCardTrick >= d->bidNumber + mate->bidNumber;
  }
  return d->bidNumber < 0 ? d->getCardTrick >= 0 : d->getCardTrick >= d->bidNumber;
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
// the bidding. Every replay of a deal starts from the same suit order, so the
// hands come out in the same order whatever the previous round's trump was.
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
  auto* cards = CardController::GetInstance();
  cards->GiveCardsEachPlayer();
  if (GameConst::isLeftHandModel)
    cards->GiveCardsOrderInHandLeft();
  else
    cards->GiveCardsOrderInHandRight();
  auto& gc = GC();
  gc.firstMovePlayerIndex = gc.lastFirstIndex = deal % PlayerCount(mode);
  // Today's stand-in bidding: the first mover declares his longest suit.
  AnimationManager::GetInstance()->SelectTrumpSuit();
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

RoundResult Arena::Score(GameMode mode, const Seating& levels) const {
  RoundResult r;
  const auto& ps = Players();
  r.handSize = static_cast<int>(ps[0]->cardsInHand.size());
  const int declarer = GC().trumpPlayerIndex;
  const bool made = DeclarerMade(mode);
  int tricks = 0;
  for (const PlayerInfo* p : ps) {
    SeatResult s;
    s.level = levels[p->playerID];
    // In Fixed the tricks count from minus the target; the target is the bid's negation then.
    s.tricks = p->getCardTrick - (p->bidNumber < 0 ? p->bidNumber : 0);
    s.points = RoundPoints(mode, p->playerID);
    s.declarer = p->playerID == declarer;
    s.made = s.declarer && made;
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

const char* LevelName(AiTpye level) {
  switch (level) {
    case AiTpye::Junior: return "Junior";
    case AiTpye::Mediate: return "Mediate";
    case AiTpye::Senior: return "Senior";
  }
  return "?";
}

const char* ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return "Normal";
    case GameMode::Spades: return "Spades";
    case GameMode::Part: return "Part";
    case GameMode::Gommeli: return "Gommeli";
    case GameMode::Fixed: return "Fixed";
  }
  return "?";
}

}  // namespace arena
