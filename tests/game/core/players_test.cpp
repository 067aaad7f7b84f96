// Players and seats: seating per mode, the per-suit hand view and what the
// play shows about the suits a player still holds.
#include "CoreFixture.h"

#include <map>

#include "engine/core/Object.h"
#include "game/core/GameLinks.h"

using namespace coretest;

namespace {
// A table that answers widget lookups with objects named after the widget.
struct WidgetTable : IGameModule {
  engine::Engine* eng = nullptr;
  std::map<std::string, engine::Object*> made;
  engine::Object* FindWidgetObject(const std::string& w) override {
    // operator[] enters a null pointer for a new name; the reference then fills that same entry,
    // so a repeated lookup returns the same object.
    auto& o = made[w];
    if (!o) o = eng->createObject(w);
    return o;
  }
  engine::Vec3 WidgetWorldPosition(const std::string& w) override {
    // Encodes the seat in x so that a position can be traced back to its widget: a name ending in
    // "2#" gives 2, a name without the final '#' gives -1.
    return {static_cast<float>(w.back() == '#' ? w[w.size() - 2] - '0' : -1), 0.f, 0.f};
  }
};
}  // namespace

TEST_F(CoreTest, SeatsFollowTheMode) {
  WidgetTable table;
  // Must be set before CreatePlayers runs, since the lookups create their objects through this
  // pointer.
  table.eng = &engine;
  GameLinks::Set(&table);
  struct Case {
    GameMode mode;
    std::vector<int> seats;
    std::vector<std::string> areas;
    size_t handSlots;
  };
  // Three-player modes leave out seat 2, so the player's index and seat differ there: player 2
  // sits on seat 3 and uses Player3HandCard#. Both deals use up their cards evenly, 4 x 13 = 52
  // and 3 x 16 = 48.
  const Case cases[] = {
      {GameMode::Normal, {0, 1, 2, 3}, {"Player0HandCard#", "Player1HandCard#", "Player2HandCard#", "Player3HandCard#"}, 13},
      {GameMode::Gommeli, {0, 1, 3}, {"Player0HandCard#", "Player1HandCard#", "Player3HandCard#"}, 16},
      {GameMode::Part, {0, 1, 2, 3}, {"Player0HandCard#", "Player1HandCard#", "Player2HandCard#", "Player3HandCard#"}, 13},
      {GameMode::Fixed, {0, 1, 3}, {"Player0HandCard#", "Player1HandCard#", "Player3HandCard#"}, 16},
  };
  // The modes run one after another on one engine, going from four players to three and back, so
  // the counts after the loop show whether a switch made extra player objects.
  for (const Case& c : cases) {
    GameConstThisGame::gameMode = c.mode;
    PlayerController::GetInstance()->CreatePlayers();
    auto& ps = PlayerController::GetInstance()->playerInfos;
    ASSERT_EQ(ps.size(), c.seats.size());
    for (size_t i = 0; i < ps.size(); ++i) {
      EXPECT_EQ(ps[i]->playerID, static_cast<int>(i));
      EXPECT_EQ(static_cast<int>(ps[i]->seatNumber), c.seats[i]);
      ASSERT_NE(ps[i]->handCardsArea, nullptr);
      EXPECT_EQ(ps[i]->handCardsArea->name(), c.areas[i]);
      EXPECT_EQ(ps[i]->tokenPos.x, static_cast<float>(c.seats[i])) << "bid bubble of the seat";
      EXPECT_EQ(ps[i]->cardsInHand.size(), c.handSlots);
    }
  }
  // Made once: four player objects, reused by every mode.
  EXPECT_EQ(PlayerController::GetInstance()->playersPool.size(), 4u);
  int playerObjects = 0;
  // Seven characters are "Player" and one more, which leaves out the hand areas such as
  // Player0HandCard# that begin the same way.
  for (auto& o : engine.objects()) playerObjects += o->name().rfind("Player", 0) == 0 && o->name().size() == 7;
  EXPECT_EQ(playerObjects, 4);
}

TEST_F(CoreTest, PerSuitViewRunsShortestFirstTiesInOrderMet) {
  Seat(GameMode::Normal);
  // 5 hearts, 3 clubs, 3 spades, 2 diamonds; the first club comes before the first spade.
  GiveHand(0, "h9 c5 h2 s8 c14 d3 h14 s2 c2 h5 s13 d12 h11");
  // Held by reference, so the removals further down are seen through the same view without asking
  // for it again.
  const CardInfoDic& view = Player(0)->handCardInfoDic;
  std::vector<std::pair<CardSuit, std::string>> got;
  for (auto& [suit, cards] : view) got.emplace_back(suit, Names(cards));
  const std::vector<std::pair<CardSuit, std::string>> want = {{CardSuit::Diamond, "d3 d12"},
                                                              {CardSuit::Club, "c2 c5 c14"},
                                                              {CardSuit::Spade, "s2 s8 s13"},
                                                              {CardSuit::Heart, "h2 h5 h9 h11 h14"}};
  EXPECT_EQ(got, want);

  // Removing the last diamond drops the suit and keeps the others in place.
  Player(0)->RemoveCardFromHand(Cards("d3")[0]);
  // With d3 gone, d12 was the only diamond left. The view then holds clubs, spades and hearts,
  // which puts hearts at index 2.
  Player(0)->RemoveCardFromHand(Cards("d12")[0]);
  ASSERT_EQ(view.size(), 3u);
  EXPECT_EQ(view.at(0).first, CardSuit::Club);
  EXPECT_EQ(view.at(2).first, CardSuit::Heart);
  // Player 1 was dealt nothing, and an empty hand must give an empty view, with no entries for
  // suits without cards.
  EXPECT_TRUE(Player(1)->GetCardInfoDic().empty());
}

TEST_F(CoreTest, PlaysShowWhichSuitsAreGone) {
  struct Case {
    const char* what;
    int player;  // player 0 leads
    const char* trick;
    bool clubs, spades;  // flags after player 1's card; trump spade
  };
  // Failing to follow a club lead rules out clubs. Playing s2 shows a spade, so spades stay
  // possible; playing h2 rules out spades too, because a player without the led suit who still
  // held trump would have had to play it.
  const Case cases[] = {
      {"follows suit", 1, "c5 c9", true, true},
      {"trumps a club lead", 1, "c5 s2", false, true},
      {"discards a heart on a club lead", 1, "c5 h2", false, false},
      {"the leader, whatever the last led suit", 0, "h4", true, true},
  };
  for (const Case& c : cases) {
    Seat(GameMode::Normal);
    SetTrump(CardSuit::Spade);
    GC().cardSuitThisTurn = GameController::PositionInSuitOrder(CardSuit::Club);  // the last trick's lead
    auto cards = Cards(c.trick);
    GC().firstMovePlayerIndex = 0;
    // For the leader the turn's suit is left at clubs although h4 is played. Judged like a
    // follower's card, h4 would clear clubs, so the case shows that the leader is exempt.
    GC().cardSuitThisTurn = GC().GetSuitOrderIndex(c.player == 0 ? CardSuit::Club : cards[0]->cardSuit);
    PlayerInfo* p = Player(c.player);
    // The last card of the trick is the one judged: player 1's answer in the two-card cases, the
    // lead itself in the one-card case.
    p->UpdateLeaveCardSuits(cards.back());
    EXPECT_EQ(p->leaveCardSuits[ToInt(CardSuit::Club)], c.clubs) << c.what;
    EXPECT_EQ(p->leaveCardSuits[ToInt(CardSuit::Spade)], c.spades) << c.what;
    EXPECT_TRUE(p->leaveCardSuits[ToInt(CardSuit::Diamond)]) << c.what;
  }
}
