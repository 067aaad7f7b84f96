// One card play on the round's model, as every hand plays: the card into the
// trick (a lead names the suit led), out of the hand, what it shows the table,
// the counters and flags it raises, the record's line; and what the suit panel
// must hear. Trump is spades, player 1 leads.
#include "CoreFixture.h"

#include <algorithm>

#include "game/core/CardPlay.h"
#include "game/core/GameConst.h"
#include "game/core/GameLinks.h"

using namespace coretest;

namespace {

struct PlayRecorder : IGameRecorder {
  std::vector<std::string> plays;  // "player card"
  void Play(const PlayerInfo& player, const CardInstance& card) override {
    plays.push_back(std::to_string(player.playerID) + " " + card.name());
  }
};

struct CardPlayTest : CoreTest {
  PlayRecorder recorder;
  CardPlayTest() { GameLinks::Set(&recorder); }
  ~CardPlayTest() override { GameLinks::Reset(); }
};

}  // namespace

TEST_F(CardPlayTest, ThePlayedCardJoinsTheTrickAndShowsWhatTheSeatLacks) {
  const struct {
    const char* what;
    int seat;
    const char* trick;  // led by player 1
    const char* hand;
    const char* card;
    CardSuit led;
    std::vector<CardSuit> absent;  // what the panel hears and the void flags show
  } cases[] = {
      {"a lead, whatever the last trick led", 1, "", "c5 h3", "c5", CardSuit::Club, {}},
      {"a trump lead", 1, "", "s5 h3", "s5", CardSuit::Spade, {}},
      {"following suit", 2, "h5", "h9 c3", "h9", CardSuit::Heart, {}},
      {"a ruff", 2, "h5", "s4 c3", "s4", CardSuit::Heart, {CardSuit::Heart}},
      {"a discard", 2, "h5", "c3 d4", "c3", CardSuit::Heart, {CardSuit::Heart, CardSuit::Spade}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Seat(GameMode::Normal);
    SetTrump(CardSuit::Spade, 1);
    for (int i = 0; i < 4; ++i) GiveHand(i, i == c.seat ? c.hand : "d" + std::to_string(9 + i));
    Trick(1, c.trick);
    if (GC().cardsInDropPool.empty()) GC().cardSuitThisTurn = GC().GetSuitOrderIndex(CardSuit::Diamond);  // the last trick's
    GameConst::InitCardSuitInfo();
    recorder.plays.clear();
    PlayerInfo* p = Player(c.seat);
    CardInstance* card = Cards(c.card)[0];

    const CardPlay::PanelNews news = CardPlay::TakeFromHand(*p, card);

    EXPECT_EQ(GC().cardsInDropPool.back(), card);
    EXPECT_EQ(GC().cardSuitThisTurn, GC().GetSuitOrderIndex(c.led));
    std::vector<CardSuit> heard;
    for (int s : news.absentSuits)
      if (s >= 0) heard.push_back(static_cast<CardSuit>(s));
    EXPECT_EQ(heard, c.absent);
    for (CardSuit s : kAllSuits) {
      const bool lacks = std::find(c.absent.begin(), c.absent.end(), s) != c.absent.end();
      EXPECT_EQ(p->leaveCardSuits[ToInt(s)], !lacks) << "suit " << ToInt(s);
    }
    EXPECT_EQ(std::count(p->cardsInHand.begin(), p->cardsInHand.end(), card), 0);
    EXPECT_EQ(p->cardsInHand.size(), 13u) << "the slot stays, empty";
    EXPECT_EQ(p->handCardInfoDic.find(card->cardSuit), nullptr);
    EXPECT_EQ(p->dropCardThisTurn, card);
    EXPECT_TRUE(p->hasBeenDropCard);
    EXPECT_EQ(GameConst::dropCardCountList[ToInt(card->cardSuit)], 1);
    EXPECT_FALSE(news.lastCard);
    EXPECT_EQ(GC().hasDropTrump, card->cardSuit == CardSuit::Spade);
    EXPECT_FALSE(GC().trumpBroken) << "trump breaks when the card lands, or at the human's own play";
    EXPECT_EQ(recorder.plays, std::vector<std::string>{std::to_string(c.seat) + " " + c.card});
  }
}

TEST_F(CardPlayTest, TheLastCardOfTheHandMakesEverySuitAbsent) {
  Seat(GameMode::Normal);
  SetTrump(CardSuit::Spade, 1);
  GiveHand(2, "s4");
  Trick(1, "h5");
  GC().hasDropTrump = true;
  EXPECT_TRUE(CardPlay::TakeFromHand(*Player(2), Cards("s4")[0]).lastCard);
  EXPECT_TRUE(GC().hasDropTrump);
  EXPECT_EQ(Names(GC().cardsInDropPool), "h5 s4");
}
