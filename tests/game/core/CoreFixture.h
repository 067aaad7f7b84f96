#pragma once
// Helpers for the game-core suites: an Engine (so the statics start fresh),
// card fixtures written as text ("s14 h10 d2"), seating, trump and tricks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "framework/effects/ParticleManager.h"
#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameDefine.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"

namespace coretest {
using namespace Korvane::Quelt;

inline CardSuit SuitOf(char letter) {
  switch (letter) {
    case 'h': return CardSuit::Heart;
    case 'd': return CardSuit::Diamond;
    case 'c': return CardSuit::Club;
    default: return CardSuit::Spade;
  }
}

// The deck's cards named in the text, in order.
inline std::vector<CardInstance*> Cards(const std::string& text) {
  std::vector<CardInstance*> out;
  std::istringstream in(text);
  std::string name;
  while (in >> name) {
    CardInstance* c = CardList::GetCard(SuitOf(name[0]), std::stoi(name.substr(1)));
    EXPECT_NE(c, nullptr) << name;
    out.push_back(c);
  }
  return out;
}

inline std::string Names(const std::vector<CardInstance*>& cards) {
  std::string out;
  for (auto* c : cards) {
    if (!c) continue;
    if (!out.empty()) out += ' ';
    out += c->name();
  }
  return out;
}

inline PlayerInfo* Player(int i) { return PlayerController::GetInstance()->playerInfos[i]; }
inline GameController& GC() { return *GameController::GetInstance(); }

// An empty directory of the test's own, made afresh.
inline std::filesystem::path FreshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("quelt_core_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// An engine whose private data directory is dir.
inline engine::EngineConfig InDir(const std::filesystem::path& dir) {
  engine::EngineConfig c;
  c.dataDir = dir;
  return c;
}

struct CoreTest : ::testing::Test {
  explicit CoreTest(engine::EngineConfig config = {}) : engine(std::move(config)) {}
  engine::Engine engine;

  // The round-end effects as the game scene sets them up, without drawing them.
  void SceneEffects() {
    auto* effects = engine.createObject("ParticleManager")->addComponent<ParticleManager>();
    effects->flashStar = engine.createObject("FlashStar")->weak();
    effects->endGamePS3 = engine.createObject("EndGamePS3")->weak();
  }

  // Seats the mode's players and labels the deck.
  void Seat(GameMode mode) {
    GameConstThisGame::gameMode = mode;
    PlayerController::GetInstance()->CreatePlayers();
    if (!CardList::InitialCardList[0]) CardList::SetInitialCardList();
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) p->PlayerInfoSmallInit();
    GC().GameControllerSmallInit();
  }

  // A round played out: the mode's players seated with the bids and tricks the
  // bidding and the play leave them, and the declarer.
  void PlayedRound(GameMode mode, const std::vector<int>& bids, const std::vector<int>& tricks, int declarer) {
    Seat(mode);
    GC().trumpPlayerIndex = declarer;
    for (size_t i = 0; i < bids.size(); ++i) {
      Player(static_cast<int>(i))->bidNumber = bids[i];
      Player(static_cast<int>(i))->getCardTrick = tricks[i];
    }
  }

  // The declarer's trump, the running order and every card's strength.
  void SetTrump(CardSuit trump, int declarer = 0) {
    GC().trumpPlayerIndex = declarer;
    Player(declarer)->trumpSuit = trump;
    GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(GC().trumpSuit());
    for (CardInstance* c : CardList::InitialCardList) c->InitCardValue();
  }

  void GiveHand(int player, const std::string& text) {
    PlayerInfo* p = Player(player);
    std::fill(p->cardsInHand.begin(), p->cardsInHand.end(), nullptr);
    auto cards = Cards(text);
    for (size_t k = 0; k < cards.size(); ++k) {
      p->cardsInHand[k] = cards[k];
      cards[k]->owner = p;
      cards[k]->indexInHand = static_cast<int>(k);
    }
    p->InitHandCardInfo();
  }

  // The trick so far, led by `leader`; each card's owner is the seat in turn.
  void Trick(int leader, const std::string& text) {
    auto cards = Cards(text);
    const int n = GC().PlayerCount();
    GC().cardsInDropPool.clear();
    GC().firstMovePlayerIndex = leader;
    for (size_t i = 0; i < cards.size(); ++i) {
      cards[i]->owner = Player((leader + static_cast<int>(i)) % n);
      GC().cardsInDropPool.push_back(cards[i]);
    }
    if (!cards.empty()) GC().cardSuitThisTurn = GC().GetSuitOrderIndex(cards[0]->cardSuit);
    GC().nowMovePlayerIndex = (leader + static_cast<int>(cards.size())) % n;
    GC().SetMaxCardNow();
  }
};

}  // namespace coretest
