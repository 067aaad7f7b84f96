// The computer players over whole seeded rounds of every mode, every seat at
// its own level, through the arena's round runner: each chosen card is legal;
// Junior and Mediate's leads do not look at the hidden hands; every round is
// bid by the mode's rules; and the levels come out in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "bench/arena/Arena.h"
#include "engine/core/Log.h"
#include "game/ai/CardChoice.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"

using namespace Korvane::Quelt;

namespace {

constexpr GameMode kModes[] = {GameMode::Normal, GameMode::Spades, GameMode::Part, GameMode::Gommeli, GameMode::Fixed};

std::vector<PlayerInfo*>& Players() { return PlayerController::GetInstance()->playerInfos; }

// Deals the cards the seat cannot see afresh among the other players (each
// keeps his number of cards), asks the seat again, and puts everything back.
CardInstance* ChoiceWithOthersRedealt(PlayerInfo& seat, std::mt19937& rng) {
  struct Kept {
    PlayerInfo* p;
    std::vector<CardInstance*> slots;
    CardInfoDic grouping;
  };
  std::vector<Kept> kept;
  std::vector<CardInstance*> hidden;
  for (PlayerInfo* p : Players()) {
    if (p == &seat) continue;
    kept.push_back({p, p->cardsInHand, p->handCardInfoDic});
    for (CardInstance* c : p->cardsInHand)
      if (c) hidden.push_back(c);
  }
  std::shuffle(hidden.begin(), hidden.end(), rng);
  size_t next = 0;
  for (Kept& k : kept) {
    for (CardInstance*& slot : k.p->cardsInHand) {
      if (!slot) continue;
      slot = hidden[next++];
      slot->owner = k.p;
    }
    k.p->InitHandCardInfo();
  }
  CardInstance* card = CardChoice::DropCardAI(seat, nullptr, GameConstThisGame::aiTpye).second;
  for (Kept& k : kept) {
    k.p->cardsInHand = k.slots;
    k.p->handCardInfoDic = k.grouping;
    for (CardInstance* c : k.slots)
      if (c) c->owner = k.p;
  }
  return card;
}

}  // namespace

TEST(ArenaPlay, EveryChoiceIsLegalAndTheLowLevelsIgnoreHiddenHands) {
  engine::Log::setConsole(false);
  engine::Log::Capture log;
  arena::Arena table(7);
  std::mt19937 rng(11);
  long long choices = 0, redealt = 0;
  GameMode mode = GameMode::Normal;
  table.onChoice = [&](PlayerInfo& seat, CardInstance* card) {
    ++choices;
    const auto& legal = seat.legalCards;
    ASSERT_NE(std::find(legal.begin(), legal.end(), card), legal.end())
        << card->name() << " of player " << seat.playerID << " in mode " << static_cast<int>(mode);
    const AiTpye level = GameConstThisGame::aiTpye;
    const bool leads = GameController::GetInstance()->cardsInDropPool.empty();
    if (mode == GameMode::Part || !(level == AiTpye::Junior || (level == AiTpye::Mediate && leads))) return;
    ++redealt;
    EXPECT_EQ(ChoiceWithOthersRedealt(seat, rng), card)
        << "level " << static_cast<int>(level) << " of player " << seat.playerID << " in mode "
        << static_cast<int>(mode);
  };
  long long expected = 0;
  for (GameMode m : kModes) {
    mode = m;
    // Twice through the mode's seatings, one seating per deal.
    const auto seatings = arena::Arena::Seatings(m);
    const int deals = 2 * static_cast<int>(seatings.size());
    for (int deal = 0; deal < deals; ++deal) {
      const arena::RoundResult r = table.PlayRound(m, deal, seatings[deal % seatings.size()]);
      expected += static_cast<long long>(r.seats.size()) * r.handSize;
      if (HasFailure()) return;
    }
  }
  EXPECT_EQ(choices, expected);
  EXPECT_GT(redealt, expected / 4);
  EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0);
  engine::Log::setConsole(true);
}

// What the bidding leaves when play begins: a contract the mode allows (the
// first mover's all-pass contract when nobody bid), the other bids cleared and
// the declarer leading; in Spades every seat's own bid and the first mover
// leading; in Fixed the targets 8, 5 and 3 from the first mover, who declares.
TEST(ArenaPlay, EveryRoundIsBidByTheModesRules) {
  struct Case {
    GameMode mode;
    int lowestBid, allPassContract;
  };
  const Case cases[] = {{GameMode::Normal, 5, 4},
                        {GameMode::Part, 8, 7},
                        {GameMode::Gommeli, 8, 7},
                        {GameMode::Spades, 0, 0},
                        {GameMode::Fixed, 0, 0}};
  engine::Log::setConsole(false);
  arena::Arena table(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(arena::ModeName(c.mode));
    int deal = 0, allPassRounds = 0;
    bool firstCard = true;
    table.onChoice = [&](PlayerInfo& seat, CardInstance*) {
      if (!firstCard) return;
      firstCard = false;
      const auto& ps = Players();
      const auto* gc = GameController::GetInstance();
      const int n = static_cast<int>(ps.size());
      const int mover = deal % n;  // the arena's first mover of the deal
      if (c.mode == GameMode::Spades) {
        EXPECT_EQ(seat.playerID, mover);
        for (const PlayerInfo* p : ps) EXPECT_TRUE(p->bidNumber >= 0 && p->bidNumber <= 13) << p->bidNumber;
        return;
      }
      if (c.mode == GameMode::Fixed) {
        EXPECT_EQ(gc->trumpPlayerIndex, mover);
        EXPECT_EQ(seat.playerID, mover);
        const int targets[3] = {-8, -5, -3};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(ps[(mover + k) % 3]->getCardTrick, targets[k]) << k;
        return;
      }
      const int declarer = gc->trumpPlayerIndex;
      EXPECT_EQ(seat.playerID, declarer) << "the declarer leads";
      const bool allPassed = std::all_of(ps.begin(), ps.end(), [](const PlayerInfo* p) { return p->isPassBid; });
      if (allPassed) {
        ++allPassRounds;
        EXPECT_EQ(declarer, mover);
        EXPECT_EQ(ps[declarer]->bidNumber, c.allPassContract);
      } else {
        EXPECT_GE(ps[declarer]->bidNumber, c.lowestBid);
      }
      for (const PlayerInfo* p : ps) {
        if (p->playerID != declarer) {
          EXPECT_EQ(p->bidNumber, 0) << p->playerID;
        }
      }
    };
    const auto seatings = arena::Arena::Seatings(c.mode);
    for (deal = 0; deal < 24 && !HasFailure(); ++deal) {
      firstCard = true;
      table.PlayRound(c.mode, deal, seatings[deal % seatings.size()]);
    }
    if (c.mode == GameMode::Normal) {
      EXPECT_GT(allPassRounds, 0);
    }
  }
  engine::Log::setConsole(true);
}

// A loose check of the levels on a small seeded run: on the same deals, the
// top level scores at least as much as the lowest.
TEST(ArenaPlay, SeniorScoresAtLeastAsMuchAsJunior) {
  engine::Log::setConsole(false);
  arena::Arena table(3);
  for (GameMode mode : {GameMode::Normal, GameMode::Fixed}) {
    arena::Tally tally;
    const int deals = mode == GameMode::Fixed ? 30 : 6;
    for (int deal = 0; deal < deals; ++deal) {
      std::vector<arena::RoundResult> replays;
      for (const arena::Seating& seating : arena::Arena::Seatings(mode))
        replays.push_back(table.PlayRound(mode, deal, seating));
      tally.AddDeal(replays);
    }
    double junior = 0, senior = 0;
    for (const auto& line : tally.Lines()) {
      if (line.level == AiTpye::Junior) junior = line.meanPoints;
      if (line.level == AiTpye::Senior) senior = line.meanPoints;
    }
    EXPECT_GE(senior, junior) << arena::ModeName(mode);
  }
  engine::Log::setConsole(true);
}
