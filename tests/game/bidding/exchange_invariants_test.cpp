// A thousand seeded rounds of each three-player mode through the real bidding
// and exchanges: computer bids and trumps, the last 3-5-8 round's balances
// drawn at random, every decision of the human answered by auto-play through
// his dialogs. The scene has its canvases and dialogs but no table screen, so
// nothing is animated and a round takes a few long frames (the exchanges on
// the table are the other suites'). At every frame each hand holds 16 cards,
// no card is in two places, none is lost, and the 3-5-8 counters sum to 0; at
// the hand-over to play every card sits in its own slot, belongs to its holder
// and is grouped with his hand. The rounds stop at the first trick.
#include "ExchangeFixture.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/RoundScope.h"
#include "game/table/CardPosManager.h"

using namespace bidtest;

namespace {

constexpr int kRounds = 1000;
// Long frames: a round passes in some fifteen of them.
constexpr float kFrame = 1.f;

class ExchangeInvariants : public ExchangeTest {
 protected:
  ExchangeInvariants() { loadTable_ = false; }

  // A fresh round as the round start deals it, without the deal's animation:
  // the cards stay where they lie until an exchange moves them.
  void DealRound(GameMode mode) {
    RoundScope::Next();
    engine::Tweens::killAll();
    DelayManager::StopAll();
    Seat(mode);
    AnimationManager::GetInstance()->AnimationInit();
    CancelManager::GetInstance()->Clear();
    GameData::isPlayingLastGame(false);
    GameConst::InitCardSuitInfo();
    GameController::defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder;
    CardList::GameReady();
    CardController::GetInstance()->DealHands();
    ais.clear();
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
      ais.push_back(std::make_unique<SimpleAI>(p));
      p->SetSimpleAI(ais.back().get());
    }
    GC().firstMovePlayerIndex = eng().random().range(0, 3);
    flow->hasBeenChooseBid = flow->isAiTurn = flow->isPlayerTurn = false;
    flow->stateName = "chooseBid";
  }

  // The last round's balances: 16 tricks shared at random, less the targets 8, 5, 3 from a first mover.
  void RandomLastRound() {
    const int first = eng().random().range(0, 3);
    const int a = eng().random().range(0, 17), b = eng().random().range(0, 17 - a);
    const int tricks[3] = {a, b, 16 - a - b};
    int balance[3];
    for (int k = 0; k < 3; ++k) balance[(first + k) % 3] = tricks[k] - (k == 0 ? 8 : k == 1 ? 5 : 3);
    LastRound(balance[0], balance[1], balance[2], 1 + eng().random().range(0, 4));
  }

  // What must hold at every frame; the first broken rule, or "".
  std::string Broken() {
    std::set<CardInstance*> held;
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
      int n = 0;
      for (CardInstance* c : p->cardsInHand) {
        if (!c) continue;
        ++n;
        if (!held.insert(c).second) return c->name() + " is held twice";
      }
      if (n != 16 || p->cardsInHand.size() != 16) return "player " + std::to_string(p->playerID) + " holds " + std::to_string(n);
    }
    // The four cards outside the hands are the kitty until the declarer takes it, then the buried ones.
    int kittyHeld = 0;
    for (CardInstance* c : CardController::GetInstance()->leaveCards) kittyHeld += held.contains(c) ? 1 : 0;
    if (kittyHeld != 0 && kittyHeld != 4) return "the kitty is half taken";
    const auto& last = Anim().playerLastTrick;
    if (GameConstThisGame::gameMode == GameMode::Fixed && last[0] + last[1] + last[2] != 0) return "the counters do not sum to 0";
    for (const auto& [key, n] : GC().swapTimesDic)
      if (n < 0) return key + " owes " + std::to_string(n);
    return "";
  }

  std::string BrokenAtHandOver() {
    if (!flow->isAiTurn && !flow->isPlayerTurn) return "nobody leads";
    for (CardInstance* c : CardController::GetInstance()->leaveCards)
      if (!c->owner || c->owner->playerID != GC().trumpPlayerIndex) return c->name() + " is not the declarer's";
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
      if (!SlotsAndOwnersAgree(p->playerID)) return "player " + std::to_string(p->playerID) + ": slots or owners";
      std::set<std::string> grouped;
      for (const auto& [suit, cards] : p->handCardInfoDic)
        for (CardInstance* c : cards) grouped.insert(c->name());
      if (grouped != Held(p->playerID)) return "player " + std::to_string(p->playerID) + ": grouping";
    }
    return "";
  }

  std::vector<std::unique_ptr<SimpleAI>> ais;
};

TEST_F(ExchangeInvariants, AThousandRoundsOfEachModeKeepEveryCard) {
  AutoPlay::enabled = true;
  CardPosManager::GetInstance()->SetXYA();
  for (GameMode mode : {GameMode::Gommeli, GameMode::Fixed}) {
    int exchanged = 0, humanServed = 0, humanDeclared = 0;
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)) + " round " + std::to_string(round));
      DealRound(mode);
      if (mode == GameMode::Fixed) RandomLastRound();
      Anim().CallBidAnim();
      std::string broken;
      for (int frame = 0; frame < 400 && !flow->hasBeenChooseBid && broken.empty(); ++frame) {
        eng().step(kFrame);
        audio_->advance(kFrame);  // the sounds end, as on a device
        broken = Broken();
      }
      ASSERT_EQ(broken, "");
      ASSERT_TRUE(flow->hasBeenChooseBid) << "no hand-over to play";
      ASSERT_EQ(BrokenAtHandOver(), "");
      if (!GC().swapTimesDic.empty()) ++exchanged;
      if (GC().swapTimesDic.contains("0-1") || GC().swapTimesDic.contains("0-2")) ++humanServed;
      if (GC().trumpPlayerIndex == 0) ++humanDeclared;
    }
    EXPECT_GT(humanDeclared, kRounds / 10) << "the human's kitty dialog";
    if (mode == GameMode::Fixed) {
      EXPECT_GT(exchanged, kRounds / 2) << "most rounds owe exchanges";
      EXPECT_GT(humanServed, kRounds / 10) << "the human's exchange dialog";
    }
  }
}

}  // namespace
