// The deck: labelling, the (suit, number) lookup, the shuffle, the lucky deal
// and the tutorial deck; and what a card shows.
#include "CoreFixture.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/core/AILevelAndLuckyStrategy.h"
#include "game/core/GameConst.h"
#include "game/core/GameLinks.h"
#include "game/core/Item.h"

using namespace coretest;

namespace {

// With its defaults this is a player who has finished no game. LuckyDeal fills in both totals
// before linking it, so the strategy reads the case's numbers.
struct FakeStats : IPlayerAchievement {
  int won = 0, games = 0;
  int GetAllRoundWon() const override { return won; }
  int GetAllGameCount() const override { return games; }
};

struct FakeGuide : IGuideManager {
  bool on = false;
  bool shouldShowPlayGuide() const override { return on; }
};

// A multiset ignores order but keeps duplicates, so comparing two of them shows a lost, doubled or
// null card after a shuffle or a deal.
std::multiset<std::string> NameSet(const std::vector<CardInstance*>& cards) {
  std::multiset<std::string> s;
  for (auto* c : cards) s.insert(c ? c->name() : "null");
  return s;
}

}  // namespace

TEST_F(CoreTest, LabellingRunsSpadeHeartClubDiamondAceDown) {
  CardList::SetInitialCardList();
  // The index is thirteen slots per suit plus the distance down from the ace: c14 is 2 * 13 + 0 =
  // 26, and d2 is 3 * 13 + 12 = 51.
  const std::pair<const char*, int> labels[] = {{"s14", 0}, {"s2", 12}, {"h14", 13}, {"c14", 26}, {"d14", 39}, {"d2", 51}};
  for (auto [name, index] : labels) {
    EXPECT_EQ(CardList::InitialCardList[index]->name(), name);
    EXPECT_EQ(CardList::GetCardByName(name)->indexInCardsList, index);
  }
  // The index table must agree with the same labelling: entry i of a suit's row names the slot
  // holding number 14 - i, so 0 is the ace and 12 the two.
  for (CardSuit s : kAllSuits)
    for (int i = 0; i < 13; ++i)
      EXPECT_EQ(CardList::InitialCardList[GameController::standardCardIndexDic[ToInt(s)][i]],
                CardList::GetCard(s, 14 - i));
}

TEST_F(CoreTest, LookupByIdentitySurvivesReorderingAndRelabelling) {
  // The pointer is taken before the slots move. Getting the same pointer back after the reversal
  // shows that the lookup goes by what a card is, not by where it lies.
  CardList::SetInitialCardList();
  CardInstance* h7 = CardList::GetCard(CardSuit::Heart, 7);
  // A resume reorders the slots by the running suit order.
  std::reverse(CardList::InitialCardList.begin(), CardList::InitialCardList.end());
  EXPECT_EQ(CardList::GetCard(CardSuit::Heart, 7), h7);
  EXPECT_EQ(h7->name(), "h7");
  // A later new match relabels the slots in place: the lookup follows the labels.
  CardList::ShouldInitCardList = true;
  // The raised flag makes GameReady label the slots again. As the list was reversed, a card object
  // may now bear another identity, so the loop below checks all 52 labels through both lookups
  // instead of reusing h7.
  CardList::GameReady();
  for (CardSuit s : kAllSuits)
    for (int n = 2; n <= 14; ++n) {
      CardInstance* c = CardList::GetCard(s, n);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->cardSuit, s);
      EXPECT_EQ(c->number, n);
      EXPECT_EQ(CardList::GetCardByName(CardInstance::NameOf(s, n)), c);
    }
  // Aces are number 14, so 1 names no card: the lookup must give null, not the ace.
  EXPECT_EQ(CardList::GetCard(CardSuit::Heart, 1), nullptr);
}

TEST_F(CoreTest, ShuffleKeepsTheCardsAndASeedReproducesIt) {
  CardList::SetInitialCardList();
  const auto before = NameSet(CardList::InitialCardList);
  // Whole and partial decks must both keep exactly their own cards. The result must also differ
  // from the input order, or a shuffle that does nothing would pass.
  for (size_t n : {52u, 39u, 36u}) {
    std::vector<CardInstance*> part(CardList::InitialCardList.begin(), CardList::InitialCardList.begin() + n);
    auto shuffled = Item<CardInstance*>(part).GetDisruptedItems();
    EXPECT_EQ(NameSet(shuffled), NameSet(part));
    EXPECT_NE(shuffled, part);
  }
  EXPECT_EQ(NameSet(Item<CardInstance*>(CardList::InitialCardList).item), before);
  // One item and no items are the edge cases: both must come back as they were, without a draw
  // reaching outside the list.
  EXPECT_EQ(Item<int>({7}).GetDisruptedItems(), std::vector<int>{7});
  EXPECT_TRUE(Item<int>({}).GetDisruptedItems().empty());

  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[i] = i;
  // Setting the seed again just before the second shuffle replays the same draws. The two orders
  // agree only if the shuffle takes its randomness from the engine's generator.
  engine.random().setSeed(99);
  auto first = Item<int>(deck).GetDisruptedItems();
  engine.random().setSeed(99);
  EXPECT_EQ(Item<int>(deck).GetDisruptedItems(), first);
}

// ---------------------------------------------------------------------------
// Lucky deal

struct LuckyCase {
  const char* what;
  GameMode mode;
  int won, games;
  // Last points of teams a to d. The human's side is a; a mode with fewer sides leaves the rest at
  // 0.
  int a, b, c, d;
  int streak;
  float threshold;  // the t drawn against; 0: no draw
  int bound;        // lucky when the draw is below; -1 never, 999 always
};

void PrintTo(const LuckyCase& c, std::ostream* os) { *os << c.what; }

class LuckyDeal : public CoreTest, public ::testing::WithParamInterface<LuckyCase> {};

TEST_P(LuckyDeal, FollowsTheTotalsTheStreakAndExperience) {
  const LuckyCase& c = GetParam();
  FakeStats stats;
  stats.won = c.won;
  stats.games = c.games;
  GameLinks::Set(&stats);
  GameConstThisGame::gameMode = c.mode;
  auto& gc = GC();
  gc.aTeamLastPoints = c.a;
  gc.bTeamLastPoints = c.b;
  gc.cTeamLastPoints = c.c;
  gc.dTeamLastPoints = c.d;
  // With an argument this stores the streak, without one it reads it. It has to be set before the
  // threshold is worked out, because the streak feeds into it.
  AILevelAndLuckyStrategy::LosingStreakCount(c.streak);
  // Cases decided without a draw carry threshold 0, so there is no value to compare for them.
  if (c.threshold > 0.f) {
    EXPECT_FLOAT_EQ(AILevelAndLuckyStrategy::LevelUpdate(AILevelAndLuckyStrategy::Threshold(c.mode)), c.threshold);
  }
  // The same draws, seed after seed: a wrong threshold or bound shows as a mismatch.
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    engine.random().setSeed(seed);
    // The probe is a copy of the freshly seeded generator. It makes the draw that the strategy
    // will make next, without moving the engine's own sequence on.
    engine::Random probe = engine.random();
    bool expected;
    // The fixed answers are sorted out first, since their threshold of 0 gives no range to draw
    // from. Otherwise the comparison is strict: with threshold 26 and bound 12, a draw of 11.9 is
    // lucky and 12 is not.
    if (c.bound == 999) expected = true;
    else if (c.bound < 0) expected = false;
    else expected = probe.range(0.f, c.threshold) < static_cast<float>(c.bound);
    EXPECT_EQ(AILevelAndLuckyStrategy::IsDealLuckyCard(), expected) << c.what << " seed " << seed;
  }
}

// Sharing the lead counts as not being behind, so even a streak of 40 brings no luck. In the
// three-player case led at -5, the unused fourth total is 0: were it counted, the human would seem
// behind and the case would fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, LuckyDeal,
    ::testing::Values(
        LuckyCase{"new player", GameMode::Normal, 5, 0, 50, 0, 0, 0, 0, 0.f, 999},
        LuckyCase{"behind in Normal", GameMode::Normal, 6, 30, 10, 12, 15, 20, 2, 26.f, 12},
        LuckyCase{"Spades streak counts five times", GameMode::Spades, 6, 10, 0, 10, 0, 0, 3, 195.f, 25},
        LuckyCase{"Part, side ahead or level", GameMode::Part, 9, 30, 20, 20, 0, 0, 99, 0.f, -1},
        LuckyCase{"Part, side behind", GameMode::Part, 9, 60, 5, 30, 0, 0, 1, 32.5f, 26},
        LuckyCase{"human shares the lead", GameMode::Normal, 9, 30, 20, 20, 3, 1, 40, 0.f, -1},
        LuckyCase{"three players, leading below zero", GameMode::Gommeli, 9, 30, -5, -10, -20, 0, 40, 0.f, -1},
        LuckyCase{"three players, behind", GameMode::Gommeli, 9, 40, -5, 10, 0, 0, 0, 32.f, 15},
        LuckyCase{"Fixed, behind", GameMode::Fixed, 9, 70, 0, 3, 1, 0, 2, 12.5f, 5}));

TEST_F(CoreTest, LuckyHandHoldsTheModesMixAndTheWholeDeckFollows) {
  CardList::SetInitialCardList();
  for (GameMode mode : {GameMode::Normal, GameMode::Gommeli}) {
    const bool three = IsThreePlayerMode(mode);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      engine.random().setSeed(seed);
      auto deck = CardList::LuckyCardsCreater(mode);
      ASSERT_EQ(deck.size(), 52u);
      // Building the lucky hand only rearranges the deck: the cards after it must be exactly those
      // the hand did not take.
      EXPECT_EQ(NameSet(deck), NameSet(CardList::InitialCardList));
      int big = 0, medium = 0, small = 0;
      // The lucky hand lies at the front of the deck, 16 cards with three players and 13
      // otherwise. Kings and aces count as big, 9 to 12 as medium, the rest as small, so the mixes
      // add up to 5 + 7 + 4 and 5 + 5 + 3.
      for (int i = 0; i < (three ? 16 : 13); ++i) {
        const int n = deck[i]->number;
        (n > 12 ? big : n >= 9 ? medium : small) += 1;
      }
      EXPECT_EQ(big, 5);
      EXPECT_EQ(medium, three ? 7 : 5);
      EXPECT_EQ(small, three ? 4 : 3);
    }
  }
}

TEST_F(CoreTest, GuidedGameDealsTheTutorialDeckWhateverTheLuckyTestSays) {
  FakeGuide guide;
  guide.on = true;
  // The guide has to be linked before GameReady, which picks the deck.
  GameLinks::Set(&guide);
  GameConstThisGame::gameMode = GameMode::Normal;
  CardList::GameReady();  // a new player: the lucky test says yes
  EXPECT_EQ(Names({CardList::newCardList.begin(), CardList::newCardList.begin() + 13}),
            "s14 s13 s12 s10 s9 h10 h12 c14 c12 c2 d14 d9 d6");
  EXPECT_EQ(CardList::newCardList[51]->name(), "s8");
  // A hand-written deck could easily repeat or forget a card; this compares it with the full set.
  EXPECT_EQ(NameSet(CardList::newCardList), NameSet(CardList::InitialCardList));
  // After a resume has reordered the slots and a new match relabelled them.
  std::reverse(CardList::InitialCardList.begin(), CardList::InitialCardList.end());
  CardList::ShouldInitCardList = true;
  CardList::GameReady();
  // The tutorial deck must pick its cards by identity. With fixed slot numbers, the reversal above
  // would put another card in place 13.
  EXPECT_EQ(CardList::newCardList[13]->name(), "d8");
  EXPECT_EQ(CardList::newCardList[13]->cardSuit, CardSuit::Diamond);
  EXPECT_EQ(CardList::newCardList[13]->number, 8);
}

TEST_F(CoreTest, LosingStreakIsStoredOnlyWhenItChanges) {
  auto& prefs = engine.prefs();
  AILevelAndLuckyStrategy::Init();
  EXPECT_EQ(AILevelAndLuckyStrategy::LosingStreakCount(), 0);
  // The fallback of -7 tells a stored 0 from a missing key, so Init must really have written the
  // value.
  EXPECT_EQ(prefs.getInt("LosingStreakCount_Key", -7), 0);
  AILevelAndLuckyStrategy::LosingStreakCount(3);
  EXPECT_EQ(prefs.getInt("LosingStreakCount_Key"), 3);
  // A 9 is planted behind the strategy's back. If storing 3 again wrote anything, the 9 would be
  // gone.
  prefs.setInt("LosingStreakCount_Key", 9);
  AILevelAndLuckyStrategy::LosingStreakCount(3);  // unchanged: nothing written
  EXPECT_EQ(prefs.getInt("LosingStreakCount_Key"), 9);
  // Reset drops the streak held in memory, so the next Init has to read the planted 9 from the
  // preferences.
  AILevelAndLuckyStrategy::Reset();
  AILevelAndLuckyStrategy::Init();
  EXPECT_EQ(AILevelAndLuckyStrategy::LosingStreakCount(), 9);
}

// ---------------------------------------------------------------------------
// What a card shows

namespace {
// Calls are kept as text in the order they come, so the comparisons below check the order as well
// as the arguments.
struct RecordingView : ICardView {
  std::vector<std::string> log;
  void Relabel(const std::string& n) override { log.push_back("name " + n); }
  void ShowFaceSprite(const std::string& n) override { log.push_back("face " + n); }
  void ShowBackSprite() override { log.push_back("back"); }
  void SetImageRect(bool inset) override { log.push_back(inset ? "inset" : "flush"); }
  void SetCustomBack(bool shown) override { log.push_back(shown ? "custom on" : "custom off"); }
  void SetLight(bool on) override { log.push_back(on ? "light on" : "light off"); }
  void TintPicture(CardColor c, float d) override {
    // Any colour but white is logged as grey, and the number is cut to three characters, so 0.25
    // would also read 0.2.
    log.push_back((c == CardInstance::whiteColor ? "white " : "grey ") + std::to_string(d).substr(0, 3));
  }
};
}  // namespace

TEST_F(CoreTest, FaceAndBackFollowTheChosenStyles) {
  CardInstance card(CardSuit::Heart, 10);
  RecordingView view;
  card.view = &view;
  struct Case {
    int back;
    std::vector<std::string> log;
  };
  // Back 2 alone is inset and back 3 alone uses the custom picture. The custom picture and the
  // light are set on every turn, even when off, so nothing stays over from an earlier style.
  for (const Case& c : {Case{0, {"back", "flush", "custom off", "light off"}},
                        Case{2, {"back", "inset", "custom off", "light off"}},
                        Case{3, {"back", "flush", "custom on", "light off"}}}) {
    GameConst::cardBackIndex = c.back;
    view.log.clear();
    card.BackBackCardFace();
    EXPECT_FALSE(card.isShowingCardFace);
    EXPECT_EQ(view.log, c.log) << "back " << c.back;
  }
  view.log.clear();
  GameConst::cardFaceIndex = 2;
  card.ShowReallyCardFace();
  EXPECT_TRUE(card.isShowingCardFace);
  EXPECT_EQ(view.log, (std::vector<std::string>{"face h10", "inset", "custom off"}));
  view.log.clear();
  card.SetMaxCardColor(false);
  card.SetNormalCardColor(true);
  EXPECT_EQ(view.log, (std::vector<std::string>{"white 0.2", "grey 0.0"}));
  // The expected tilt is minus the arcsine of (640 - 540) / 1000, in degrees. The arctangent would
  // give 5.7106, well outside the tolerance.
  EXPECT_NEAR(CardInstance::FaceTurnTilt(640.f, 540.f, 1000.f), -5.7392f, 1e-3f);
}
