#pragma once
// The exchanges on the real table: the bidding fixture with the round history
// of a match in progress, the flow standing in the bidding state (where card
// taps select for an exchange), the 3-5-8 calls of the computer winners noted,
// and the toasts recorded.
#include <set>
#include <string>
#include <vector>

#include "BidFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/bidding/RewardSwapModule.h"
#include "game/bidding/SwapCardsModule.h"
#include "game/core/AutoPlay.h"
#include "game/core/CancelManager.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConst.h"
#include "game/core/GameData.h"
#include "game/core/RoundInfoList.h"
#include "game/table/CardView.h"
#include "game/table/TableLinks.h"

namespace bidtest {

// The toasts asked for: key, and the text put into it.
struct TipsSpy : ITipsManager {
  std::vector<std::pair<std::string, std::string>> shown;
  void ShowNormalTips(float, const std::string& key, const std::string& extra, bool) override {
    shown.emplace_back(key, extra);
  }
  void ShowNormalTipsWithTarget(float, const std::string& key, const std::string& extra, engine::Object*) override {
    shown.emplace_back(key, extra);
  }
  std::string SuitSymbol(CardSuit suit) const override { return "suit" + std::to_string(ToInt(suit)); }
};

class ExchangeTest : public BidTest {
 protected:
  explicit ExchangeTest(bool render = false) : BidTest(render) {}

  void SetUp() override {
    BidTest::SetUp();
    if (HasFatalFailure()) return;
    TableLinks::Set(static_cast<ITipsManager*>(&tips));
  }
  void TearDown() override {
    AutoPlay::enabled = false;
    GameData::isPlayingLastGame(false);
    FinishGameManger::roundId = 0;
    RoundInfoList::GetInstance()->SeachRoundInfos.clear();
    GameConst::dropCardCountList = {};
    Anim().isOnBid = false;
    TableLinks::Set(static_cast<ITipsManager*>(nullptr));
    BidTest::TearDown();
  }

  // A dealt round in the bidding state, the computer winners' calls noted.
  void DealExchange(GameMode mode, int firstMover, bool shuffled = false) {
    Deal(mode, firstMover, shuffled);
    // A new round: not yet face up, no snapshot, nothing owed.
    GameData::isPlayingLastGame(false);
    CancelManager::GetInstance()->Clear();
    flow->stateName = "chooseBid";
    calls.clear();
    for (auto& s : seats) s->winnerCalls = &calls;
    tips.shown.clear();
  }

  // The last round of the match ended with these balances (tricks minus target) by player id.
  void LastRound(int p0, int p1, int p2, int rounds = 1) {
    SPointRoundInfo last;
    last.roundId = rounds - 1;
    last.player0GetTrick = p0;
    last.player1GetTrick = p1;
    last.player2GetTrick = p2;
    RoundInfoList::GetInstance()->SeachRoundInfos.assign(rounds, last);
    FinishGameManger::roundId = rounds;
  }

  // The 3-5-8 badge of a player: its text, and its colour as 8-bit red, green, blue.
  std::string BadgeText(int player) { return Badge(player)->text(); }
  std::string BadgeColour(int player) {
    const engine::Color32 c = Badge(player)->color().to32();
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  }
  engine::Text* Badge(int player) {
    return table->showBidObjList[static_cast<int>(Player(player)->seatNumber)]->getComponent<engine::Text>();
  }

  // The player's present cards in slot order, and whether each sits in its own slot and belongs to him.
  std::string Hand(int player) { return coretest::Names(Player(player)->cardsInHand); }
  // The cards held whatever their order, by name.
  std::set<std::string> Held(int player) {
    std::set<std::string> out;
    for (CardInstance* c : Player(player)->cardsInHand)
      if (c) out.insert(c->name());
    return out;
  }
  bool SlotsAndOwnersAgree(int player) {
    const auto& hand = Player(player)->cardsInHand;
    for (size_t s = 0; s < hand.size(); ++s)
      if (hand[s] && (hand[s]->indexInHand != static_cast<int>(s) || hand[s]->owner != Player(player))) return false;
    return true;
  }
  // The player's suit grouping, flattened.
  std::string Grouping(int player) {
    std::vector<CardInstance*> all;
    for (const auto& [suit, cards] : Player(player)->handCardInfoDic) all.insert(all.end(), cards.begin(), cards.end());
    return coretest::Names(all);
  }

  // A tap on the card as a finger gives it, and the card's height in its hand.
  void TapCard(CardInstance* card) { engine::InputInjector(eng()).tap(TouchPoint(card)); }
  float Height(CardInstance* card) { return engine::RectTransform::of(ObjectOf(card))->anchoredPosition().y; }

  SwapCardsModule* KittyDialog() { return dynamic_cast<SwapCardsModule*>(ui().FindModule("SwapCardsModule")); }
  RewardSwapModule* ExchangeDialog() { return RewardSwapModule::Instance(); }
  bool Active(KorvaneFrame::UI::UIModuleBase* m) { return m && m->object()->activeInHierarchy(); }

  TipsSpy tips;
  std::vector<std::string> calls;
};

}  // namespace bidtest
