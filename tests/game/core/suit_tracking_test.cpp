// Suit tracking: the cards still out, and the suit icons beside the computer seats.
#include "CoreFixture.h"

#include "engine/core/Object.h"
#include "game/core/GameCardInfo.h"
#include "game/core/GameConst.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerCardSuit.h"

using namespace coretest;

namespace {
struct PanelAI : ISimpleAI {
  PlayerCardSuit* panel = nullptr;
  PlayerCardSuit* myPlayerCardSuit() override { return panel; }
};
}  // namespace

struct SuitTrackingTest : CoreTest {
  // Held by pointer because the factory hands out raw pointers: when the vector grows, only the
  // unique_ptrs move and the objects stay where they are.
  std::vector<std::unique_ptr<PanelAI>> ais;
  std::vector<PlayerCardSuit*> panels;  // by player; none for the human

  SuitTrackingTest() {
    GameLinks::SetSimpleAIFactory([this](engine::Object*, PlayerInfo&) {
      ais.push_back(std::make_unique<PanelAI>());
      return ais.back().get();
    });
  }
  void SeatWithPanels(GameMode mode) {
    Seat(mode);
    GameConst::InitCardSuitInfo();
    // Seat 0 is the human and keeps a null panel, as does the last place when only three play, so
    // a test may only use the panels of computer players.
    panels.assign(4, nullptr);
    for (int i = 1; i < GC().PlayerCount(); ++i) {
      // The name is built from the seat number, not from the player index, and the two can differ.
      auto* bg = engine.createObject("CardSuitBg" + std::to_string(static_cast<int>(Player(i)->seatNumber)) + "#");
      auto* panel = bg->addComponent<PlayerCardSuit>();
      for (int j = 0; j < 4; ++j) panel->cardSuitObj[j] = engine.createObject("icon", bg);
      panel->playerID = i;
      panels[i] = panel;
      ais[i]->panel = panel;
    }
  }
  // Icons shown, as "SHDC" with '-' for a hidden one.
  std::string Icons(int player) {
    // The letters depend on the icons being stored in the order of ToInt: spade, heart, diamond,
    // club.
    std::string s;
    for (int j = 0; j < 4; ++j) s += panels[player]->cardSuitObj[j]->activeSelf() ? "SHDC"[j] : '-';
    return s;
  }
};

TEST_F(SuitTrackingTest, ASeatThatCannotFollowLosesTheLedSuitAndPerhapsTrump) {
  SeatWithPanels(GameMode::Normal);
  SetTrump(CardSuit::Spade);
  // Player 1 trumps a heart lead; player 2 discards a club on it.
  panels[1]->UpdateCardSuitInfo(ToInt(CardSuit::Heart), false);
  // A call with a suit and false only notes that the seat is out of it. Player 2 threw a club on a
  // heart lead, so he has neither hearts nor trumps, and both are noted.
  panels[2]->UpdateCardSuitInfo(ToInt(CardSuit::Heart), false);
  panels[2]->UpdateCardSuitInfo(ToInt(CardSuit::Spade), false);
  EXPECT_EQ(Icons(1), "SHDC") << "nothing drawn before the landing";
  // A call with -1 and true notes no suit but redraws the icons of all computer seats, so player
  // 3's panel also brings up the changes for players 1 and 2.
  panels[3]->UpdateCardSuitInfo(-1, true);
  EXPECT_EQ(Icons(1), "S-DC");
  EXPECT_EQ(Icons(2), "--DC");
  EXPECT_EQ(Icons(3), "SHDC");
  PlayerCardSuit::Revert();
  for (int i = 1; i < 4; ++i) EXPECT_EQ(Icons(i), "SHDC");
}

TEST_F(SuitTrackingTest, ASuitAllAccountedForIsGoneForEverySeat) {
  SeatWithPanels(GameMode::Normal);
  SetTrump(CardSuit::Heart);
  GiveHand(0, "s2 s5 s9 s12 s14 h3");
  // The human's five spades and these eight dropped ones make all thirteen, so no computer seat
  // can hold a spade. For clubs the dropped cards alone reach thirteen.
  GameConst::dropCardCountList[ToInt(CardSuit::Spade)] = 8;
  GameConst::dropCardCountList[ToInt(CardSuit::Club)] = 13;
  panels[2]->UpdateCardSuitInfo(-1, true);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(Icons(i), "-HD-");
}

TEST_F(SuitTrackingTest, PartModeCountsTheOpenHandUnlessItIsTheHumans) {
  struct Case {
    int declarer;
    const char* icons;
  };
  for (const Case& c : {Case{1, "SHD-"}, Case{2, "SHDC"}, Case{0, "SHD-"}}) {
    SeatWithPanels(GameMode::Part);
    SetTrump(CardSuit::Spade, c.declarer);
    GiveHand(0, "c2 c3 c4 c5 c6 c7 c8");
    // The open hand lies opposite the declarer. For declarers 1 and 0 it belongs to player 3 or 2,
    // and its six clubs with the human's seven make thirteen, so the club icon goes. For declarer
    // 2 it is the human's own hand: only seven clubs are known and the icon stays.
    const int open = (c.declarer + 2) % 4;
    for (int i = 1; i < 4; ++i) GiveHand(i, i == open ? "c9 c10 c11 c12 c13 c14" : "h2");
    panels[1]->UpdateCardSuitInfo(-1, true);
    EXPECT_EQ(Icons(1), c.icons) << "declarer " << c.declarer;
  }
}

TEST_F(SuitTrackingTest, ASeatThatPlayedItsLastCardLosesEveryIcon) {
  SeatWithPanels(GameMode::Gommeli);
  SetTrump(CardSuit::Diamond);
  // Being out of all four suits is how a seat without cards is noted; the icons vanish at the
  // redraw that follows.
  for (CardSuit s : kAllSuits) panels[2]->UpdateCardSuitInfo(ToInt(s), false);
  panels[1]->UpdateCardSuitInfo(-1, true);
  EXPECT_EQ(Icons(2), "----");
  EXPECT_EQ(Icons(1), "SHDC");
  EXPECT_EQ(panels[2]->object()->name(), "CardSuitBg3#") << "player 2 of three sits at seat 3";
}

TEST_F(CoreTest, CardsStillOutBySuitWithTheHighest) {
  Seat(GameMode::Normal);
  GiveHand(0, "h9 c5");
  GiveHand(1, "h2 h14");
  GiveHand(2, "c3");
  GiveHand(3, "h10");
  // The cards of all four hands are gathered by suit. Hearts come from three players as 9, 2, 14,
  // 10 and are expected in rising order, with the last one as the top card.
  GameCardInfo::UpdateTopCardDic();
  ASSERT_EQ(GameCardInfo::leaveCardDic.size(), 2u);
  EXPECT_EQ(GameCardInfo::leaveCardDic.at(0).first, CardSuit::Heart) << "suits in the order first met";
  EXPECT_EQ(Names(*GameCardInfo::leaveCardDic.find(CardSuit::Heart)), "h2 h9 h10 h14");
  EXPECT_EQ(Names(*GameCardInfo::leaveCardDic.find(CardSuit::Club)), "c3 c5");
  EXPECT_EQ((*GameCardInfo::topCardDic.find(CardSuit::Heart))->name(), "h14");
  EXPECT_EQ((*GameCardInfo::topCardDic.find(CardSuit::Club))->name(), "c5");
  // A suit with no cards left has no entry at all, so look-ups must allow for a missing one.
  EXPECT_FALSE(GameCardInfo::topCardDic.contains(CardSuit::Spade));
  GameCardInfo::Revert();
  EXPECT_TRUE(GameCardInfo::leaveCardDic.empty());
}
