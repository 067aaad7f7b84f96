// The computer seat: partners by mode, the human's hint for an illegal tap,
// and a played card's flight and suit panels on the real table. Trump is
// spades throughout.
#include "AIFixture.h"

#include "engine/core/Object.h"
#include "game/core/GameConst.h"
#include "game/core/PlayerCardSuit.h"
#include "game/table/CardView.h"
#include "game/table/TableFixture.h"
#include "game/table/TableLinks.h"

using namespace aitest;

namespace {

SimpleAI* AI(int player) { return dynamic_cast<SimpleAI*>(Player(player)->mySimpleAI()); }

struct FakeTips : ITipsManager {
  std::vector<std::pair<std::string, bool>> shown;  // key, with the trump symbol
  void ShowCardSuitTips(float showTime, const std::string& key, bool isTrump) override {
    EXPECT_FLOAT_EQ(showTime, 2.5f);
    shown.emplace_back(key, isTrump);
  }
};

}  // namespace

TEST_F(AITest, PartnersFollowTheModeAtEveryDeal) {
  for (GameMode mode : {GameMode::Normal, GameMode::Part, GameMode::Gommeli, GameMode::Part, GameMode::Spades}) {
    Seat(mode);
    const auto& ps = PlayerController::GetInstance()->playerInfos;
    for (PlayerInfo* p : ps) {
      const PlayerInfo* expected = mode == GameMode::Part ? ps[(p->playerID + 2) % 4] : nullptr;
      EXPECT_EQ(AI(p->playerID)->partner, expected) << static_cast<int>(mode) << " player " << p->playerID;
      EXPECT_EQ(AI(p->playerID)->playerInfo, p);
    }
  }
}

// The human (player 0) taps a card he may not play while following.
TEST_F(AITest, IllegalTapHintNamesTheRuleBroken) {
  FakeTips tips;
  TableLinks::Set(&tips);
  const struct {
    const char* hand;
    int leader;
    const char* trick;
    const char* key;
    bool trump;
  } cases[] = {
      // Only the two hearts above h8 may go, of four.
      {"h2 h5 h9 h12 c3", 3, "h8", "BiggerSampleSuit_Tips", false},
      // Nothing beats the ace: every heart may go.
      {"h2 h5 h9 h12 c3", 3, "h14", "FollowSampleSuit_Tips", false},
      // No heart, and a trump is winning: over-trump.
      {"s3 s10 c4", 2, "h5 s8", "BiggerTrumpSuit_Tips", true},
      {"s3 s10 c4", 3, "h5", "FollowTrumpSuit_Tips", true},
  };
  for (const auto& c : cases) {
    Deal(GameMode::Normal, CardSuit::Spade, 1, {c.hand, "c5", "c6", "c7"});
    Trick(c.leader, c.trick);
    Player(0)->SetLegalCardSuit(GC().cardSuitThisTurn);
    tips.shown.clear();
    AI(0)->UnLegalTips();
    ASSERT_EQ(tips.shown.size(), 1u) << c.hand << " after " << c.trick;
    EXPECT_EQ(tips.shown[0].first, c.key) << c.hand << " after " << c.trick;
    EXPECT_EQ(tips.shown[0].second, c.trump) << c.hand << " after " << c.trick;
  }
}

// ---------------------------------------------------------------------------
// On the table: the flight and the suit panels

namespace {

struct SeatOnTable : tabletest::TableTest {
  void SetUp() override {
    TableTest::SetUp();
    GameLinks::SetSimpleAIFactory(&SimpleAI::Create);
    GameConst::showSuit = true;
  }

  // Gives the player exactly these cards (their objects stay where the deal put them).
  void Hand(int player, const std::string& text) {
    PlayerInfo* p = Player(player);
    std::fill(p->cardsInHand.begin(), p->cardsInHand.end(), nullptr);
    auto cards = coretest::Cards(text);
    for (size_t k = 0; k < cards.size(); ++k) {
      p->cardsInHand[k] = cards[k];
      cards[k]->owner = p;
    }
    p->InitHandCardInfo();
  }

  bool Landed() { return eng().stepUntil([this] { return GC().isAIOverDrop; }, 120); }

  std::string SpotOf(CardInstance* card) {
    auto* view = dynamic_cast<CardView*>(card->view);
    return view && view->object()->parent() ? view->object()->parent()->name() : "";
  }
};

}  // namespace

// In Gommeli player 2 sits on the right: his card flies to the spot of seat 3,
// and what his discard shows reaches the panel of seat 3.
TEST_F(SeatOnTable, ThreePlayerSecondComputerPlaysToSeatThree) {
  DealRound(GameMode::Gommeli, CardSuit::Spade, 1);
  table->SetCardSuitBg();
  Hand(0, "h2 c4");
  Hand(1, "h5 c5");
  Hand(2, "c2 c3 d4");
  GC().firstMovePlayerIndex = 1;
  GC().nowMovePlayerIndex = 1;
  GC().isAIOverDrop = false;
  CardInstance* lead = Cards("h5")[0];
  GC().cardSuitThisTurn = GC().GetSuitOrderIndex(CardSuit::Heart);
  AI(1)->DropSelectCard(lead);
  ASSERT_TRUE(Landed());
  EXPECT_EQ(SpotOf(lead), "DropPos1#");

  GC().SetMaxCardNow();
  GC().nowMovePlayerIndex = 2;
  GC().isAIOverDrop = false;
  auto [suitIndex, card] = AI(2)->DropCardAI();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->name(), "c2");
  AI(2)->DropSelectCard(card);
  ASSERT_TRUE(Landed());
  EXPECT_EQ(SpotOf(card), "DropPos3#");
  EXPECT_EQ(Names(GC().cardsInDropPool), "h5 c2");

  // The discard shows no heart and no trump; the icons follow once the card is down.
  const auto& known = GameConst::playerCardStateList[2];
  EXPECT_FALSE(known[ToInt(CardSuit::Heart)]);
  EXPECT_FALSE(known[ToInt(CardSuit::Spade)]);
  EXPECT_TRUE(known[ToInt(CardSuit::Club)]);
  auto* panel = W("CardSuitBg3#")->object()->getComponent<PlayerCardSuit>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->cardSuitObj[ToInt(CardSuit::Heart)]->activeSelf());
  EXPECT_FALSE(panel->cardSuitObj[ToInt(CardSuit::Spade)]->activeSelf());
  EXPECT_TRUE(panel->cardSuitObj[ToInt(CardSuit::Club)]->activeSelf());

  // The human's seat has no panel: his own updates record nothing.
  AI(0)->UpdateCardSuitInfo(ToInt(CardSuit::Diamond), true);
  EXPECT_TRUE(GameConst::playerCardStateList[0][ToInt(CardSuit::Diamond)]);
}
