// The human's card play with injected pointer input on a stepped clock: where a
// tap goes (play, the open partner hand, the shake and its tip, the exchange
// selections), the drag and its 190-unit threshold, what a play does in its
// own frame, the lock after the last card, the bigger-card tip, touches that
// must reach no card, the kitty card without an owner, and --autoplay.
#include "game/table/TableFixture.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/InputInjector.h"
#include "game/core/AutoPlay.h"
#include "game/core/GameData.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardView.h"
#include "game/table/TableLinks.h"

using namespace tabletest;

namespace {

// A seat's computer player: what it is asked, and for the kitty the toggle it performs.
struct FakeAI : ISimpleAI {
  PlayerInfo* player = nullptr;
  // Handed back by DropCardAI as it is. It stays null unless a test sets it, as the autoplay test
  // does.
  CardInstance* choice = nullptr;
  int unLegalTips = 0;
  std::vector<CardInstance*> played;
  std::pair<int, CardInstance*> DropCardAI() override { return {0, choice}; }
  // Records the request and moves nothing, so a partner play seen here never adds the card to the
  // trick.
  void DropSelectCard(CardInstance* card) override { played.push_back(card); }
  void UnLegalTips() override { ++unLegalTips; }
  void SelectToSwapCard(CardInstance* card) override {
    auto& swap = player->swapCards;
    // std::erase returns how many entries it removed: nonzero means the card was already selected
    // and this tap takes it back. The others keep their order, so "s14 s9 h10 d2" minus h10 leaves
    // "s14 s9 d2". No limit is applied here.
    if (std::erase(swap, card)) {
      card->SetEndHint();
    } else {
      swap.push_back(card);
      card->SetCardHint();
    }
  }
};

struct FakeTips : ITipsManager {
  std::vector<std::pair<std::string, bool>> suitTips;
  std::vector<std::string> normalTips;
  void ShowNormalTips(float, const std::string& key, const std::string&, bool) override { normalTips.push_back(key); }
  void ShowCardSuitTips(float showTime, const std::string& key, bool isTrump) override {
    EXPECT_FLOAT_EQ(showTime, 2.5f);
    suitTips.emplace_back(key, isTrump);
  }
};

struct FakeGuide : IGuideManager {
  // Answers the question whether a tip may be shown; tests turn it off to see the tip held back.
  bool tipDue = true;
  int longTipClosed = 0;
  std::vector<GuideTipType> tipsShown;
  bool ShouldShowThisTipGuide(GuideTipType) const override { return tipDue; }
  void ShowPlayGuide_Tip(GuideTipType type, const std::string&) override { tipsShown.push_back(type); }
  void CloseShowGuideTip() override { ++longTipClosed; }
};

// The 3-5-8 dialog's single selection.
struct FakeRewardSwap : IRewardSwapModule {
  CardInstance* selected = nullptr;
  void SelectSwapCard(CardInstance* card) override {
    // The old choice is lowered before the new one is decided. Tapping c5, c7, c7 selects c5, then
    // lowers it for c7, then lowers c7 and ends with null.
    if (selected) selected->SetEndHint();
    selected = selected == card ? nullptr : card;
    if (selected) selected->SetCardHint();
  }
};

struct CardInputTest : TableTest {
  FakeAI ai[4];
  FakeTips tips;
  FakeGuide guide;
  FakeRewardSwap rewardSwap;

  void SetUp() override {
    RegisterDialogStandIns();
    TableTest::SetUp();
    GameLinks::Set(&guide);
    TableLinks::Set(&tips);
    TableLinks::Set(&rewardSwap);
  }
  void TearDown() override {
    // Both flags live outside the fixture, in a static and a singleton. Resetting them here, not
    // at the end of a test, keeps them from leaking into the next one even when a fatal assertion
    // returns early.
    AutoPlay::enabled = false;
    AnimationManager::GetInstance()->isOnBid = false;
    TableTest::TearDown();
  }

  // A dealt round with the hands replaced by the texts; trump fixed by `declarer`.
  void Deal(GameMode mode, CardSuit trump, int declarer, const std::vector<std::string>& hands) {
    DealRound(mode, trump, declarer, false);
    SetHands(hands);
    auto& ps = PlayerController::GetInstance()->playerInfos;
    for (size_t i = 0; i < ps.size(); ++i) {
      ai[i].player = ps[i];
      ps[i]->SetSimpleAI(&ai[i]);
    }
  }

  void Tap(CardInstance* card) { engine::InputInjector(eng()).tap(TouchPoint(card)); }
  // Press on the card, move so that it would come to rest `by` units from its
  // resting place, release there.
  void Drag(CardInstance* card, engine::Vec2 by, bool release = true) {
    // The press starts at a touchable point of the card, and six equal steps follow; the last has
    // factor 6/6 and ends exactly on the target. With release false the pointer stays down after
    // this injector is gone, and the caller must release it through another one.
    engine::InputInjector in(eng());
    const engine::Vec2 to = ScreenPointFor(card->defaultPos + by);
    const engine::Vec2 from = TouchPoint(card);
    in.press(from);
    for (int i = 1; i <= 6; ++i) in.moveTo(from + (to - from) * (static_cast<float>(i) / 6.f));
    if (release) in.release();
  }
  // The screen point that puts a dragged card at this anchored position.
  engine::Vec2 ScreenPointFor(engine::Vec2 anchored) {
    // A dragged card sits at the pointer's local position plus dragOffset, so the offset is
    // subtracted here to get the pointer position for a wanted card position.
    const engine::Vec2 local = anchored - GameModule::dragOffset;
    // The conversion goes through the human's hand container, so the result holds for cards lying
    // in that hand.
    return W("Player0HandCard#")->rectTransform()->localToWorld().point({local.x, local.y, 0.f}).xy();
  }
  // The card's view must be a CardView; the cast result is used without a null check.
  engine::RectTransform* RectOf(CardInstance* card) { return dynamic_cast<CardView*>(card->view)->myRect; }
  bool InTrick(CardInstance* card) {
    const auto& pool = GC().cardsInDropPool;
    return std::find(pool.begin(), pool.end(), card) != pool.end();
  }
};

// ---------------------------------------------------------------------------
// Where a tap goes

enum class Route { Plays, PartnerPlays, LeadTip, FollowTip };

// One row: the trick holds the cards already played, starting at the leader's seat. Leader 1 with
// "h12 h3 h5" fills seats 1, 2 and 3 and leaves the turn to seat 0; leader 1 with "c12" leaves it
// to seat 2.
struct RouteCase {
  const char* name;
  GameMode mode;
  CardSuit trump;
  std::vector<std::string> hands;
  int leader;
  const char* trick;
  const char* tapped;
  Route route;
};

TEST_F(CardInputTest, TapRoutesByLegalityAndHand) {
  const std::vector<std::string> lead = {"s14 h10 d2 c5", "h2 h3", "d3 d4", "c2 c3"};
  // Seats 1 to 3 hold exactly the cards that the trick text then names as played.
  const std::vector<std::string> follow = {"h10 h14 c5", "h12", "h3", "h5"};
  const std::vector<std::string> voidInLed = {"s3 c5 d9", "h12", "h3", "h5"};
  const std::vector<std::string> partner = {"h4 d6", "c12 d2", "h10 c9 c3", "d5 d7"};
  // The rows follow one rule set: follow suit, beat the trick if possible, and trump when void.
  // Against h12, h14 plays and h10 is refused because h14 could have won; with no heart, c5 is
  // refused because s3 must trump. The partner's c9 is legal under c12 since neither of its clubs
  // can beat it.
  const RouteCase cases[] = {
      {"a legal lead plays", GameMode::Normal, CardSuit::Spade, lead, 0, "", "h10", Route::Plays},
      {"a legal fourth card plays", GameMode::Normal, CardSuit::Spade, follow, 1, "h12 h3 h5", "h14", Route::Plays},
      {"trump led before it is broken", GameMode::Normal, CardSuit::Spade, lead, 0, "", "s14", Route::LeadTip},
      {"another suit while holding the led one", GameMode::Normal, CardSuit::Spade, follow, 1, "h12 h3 h5", "c5",
       Route::FollowTip},
      {"a heart that does not beat the trick", GameMode::Normal, CardSuit::Spade, follow, 1, "h12 h3 h5", "h10",
       Route::FollowTip},
      {"a club while void in hearts with a trump", GameMode::Normal, CardSuit::Spade, voidInLed, 1, "h12 h3 h5", "c5",
       Route::FollowTip},
      {"the open partner hand's legal card", GameMode::Part, CardSuit::Heart, partner, 1, "c12", "c9",
       Route::PartnerPlays},
      {"the open partner hand's illegal card", GameMode::Part, CardSuit::Heart, partner, 1, "c12", "h10",
       Route::FollowTip},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(c.mode, c.trump, 0, c.hands);
    SetTrick(c.leader, c.trick);
    // SetTrick has already moved the turn on, so the seat index tells which of the two open hands
    // is to play.
    const bool partnersTurn = GC().nowMovePlayerIndex == 2;
    partnersTurn ? StartPartnerTurn() : StartHumanTurn();
    tips.suitTips.clear();
    for (FakeAI& a : ai) a.unLegalTips = 0, a.played.clear();
    CardInstance* card = Card(c.tapped);
    PlayerInfo* owner = card->owner;
    // Taken before the tap because a play adds to the pool; the expected next seat is computed
    // from the old size.
    const size_t trickBefore = GC().cardsInDropPool.size();

    Tap(card);

    EXPECT_EQ(InTrick(card), c.route == Route::Plays);
    EXPECT_EQ(card->isShaking, c.route == Route::LeadTip || c.route == Route::FollowTip);
    // The follow tip is asked of the computer player of the card's owner, seat 2 for a partner
    // card, while the lead tip goes to the tips manager.
    EXPECT_EQ(ai[owner->playerID].unLegalTips, c.route == Route::FollowTip ? 1 : 0);
    EXPECT_EQ(tips.suitTips.size(), c.route == Route::LeadTip ? 1u : 0u);
    if (c.route == Route::LeadTip) {
      EXPECT_EQ(tips.suitTips[0], std::make_pair(std::string("UnlegalSpadeTips"), false));
    }
    if (c.route == Route::Plays) {
      // A lead gives (0 + 0 + 1) % 4 = 1, and the fourth card gives (1 + 3 + 1) % 4 = 1: the index
      // advances past the seat that played even when the trick is full.
      EXPECT_EQ(GC().nowMovePlayerIndex, (c.leader + static_cast<int>(trickBefore) + 1) % 4);
      EXPECT_FALSE(Touchable("Player0HandCard#"));
    } else if (c.route == Route::PartnerPlays) {
      EXPECT_EQ(ai[2].played, std::vector<CardInstance*>{card});
      EXPECT_EQ(GC().nowMovePlayerIndex, 3);
      EXPECT_FALSE(Touchable("Player2HandCard#"));
      Seconds(0.45f);
      EXPECT_TRUE(fsm->isAiTurn);
    } else {
      EXPECT_EQ(GC().cardsInDropPool.size(), trickBefore) << "nothing played";
    }
    // Lets the flight or shake run out before the next row deals over the same cards.
    Seconds(0.5f);
  }
}

TEST_F(CardInputTest, IllegalCardShakesOnceAndSaysWhyOnlyWithoutAToast) {
  Deal(GameMode::Normal, CardSuit::Spade, 0, {"s14 h10 d2 c5", "h2", "d3", "c2"});
  StartHumanTurn();
  CardInstance* trump = Card("s14");
  const engine::Vec2 rest = RectOf(trump)->anchoredPosition();

  Tap(trump);
  // The count is taken while the first shake runs, so a second shake would show up as an extra
  // tween.
  const size_t running = engine::Tweens::runningCount();
  Tap(trump);  // within the shake
  EXPECT_EQ(engine::Tweens::runningCount(), running) << "no second shake";
  EXPECT_EQ(tips.suitTips.size(), 2u) << "the stand-in keeps no toast on screen, so each tap asks";
  Seconds(0.35f);
  EXPECT_FALSE(trump->isShaking);
  EXPECT_EQ(RectOf(trump)->anchoredPosition(), rest);

  // A toast on screen: the tap only shakes.
  tips.suitTips.clear();
  table->isAttentSuit = true;
  Tap(trump);
  EXPECT_TRUE(trump->isShaking);
  EXPECT_TRUE(tips.suitTips.empty());
  Seconds(0.35f);

  // A drag of it does nothing, and the gesture delivers no tap at its end.
  Drag(trump, {0.f, 250.f}, false);
  // Checked with the pointer still down: the illegal card refuses the drag at its start rather
  // than springing back at the end.
  EXPECT_FALSE(trump->cardMove);
  EXPECT_EQ(RectOf(trump)->anchoredPosition(), rest);
  engine::InputInjector(eng()).release();
  // A tap on this card would start a shake, so a card at rest shows that the release was not taken
  // for one.
  EXPECT_FALSE(trump->isShaking);
  EXPECT_TRUE(GC().cardsInDropPool.empty());
}

TEST_F(CardInputTest, ExchangeTapsSelectInsteadOfPlaying) {
  // The kitty: four cards at most; a selected card goes back down.
  Deal(GameMode::Gommeli, CardSuit::Spade, 0, {"s14 s9 h10 d2 c5 c7", "h2", "d3"});
  StartHumanTurn();
  // Set after the turn has started: the hand is open to touches, and the state name sends the taps
  // to the kitty selection.
  fsm->stateName = "chooseBid";
  PlayerInfo* human = Player(0);
  for (const char* name : {"s14", "s9", "h10", "d2"}) Tap(Card(name));
  EXPECT_EQ(coretest::Names(human->swapCards), "s14 s9 h10 d2");
  const engine::Vec2 c5 = RectOf(Card("c5"))->anchoredPosition();
  Tap(Card("c5"));
  EXPECT_EQ(human->swapCards.size(), 4u) << "a fifth card is refused";
  EXPECT_EQ(RectOf(Card("c5"))->anchoredPosition(), c5);
  const engine::Vec2 lifted = RectOf(Card("h10"))->anchoredPosition();
  Tap(Card("h10"));
  EXPECT_EQ(coretest::Names(human->swapCards), "s14 s9 d2");
  EXPECT_EQ(RectOf(Card("h10"))->anchoredPosition(), (lifted - engine::Vec2{0.f, CardView::kHintLift}));
  EXPECT_TRUE(GC().cardsInDropPool.empty());

  // The 3-5-8 exchange: one card, and tapped again none.
  AnimationManager::GetInstance()->isOnBid = true;
  // The state name is still "chooseBid" here, so these taps also show that isOnBid takes
  // precedence over the kitty selection.
  Tap(Card("c5"));
  Tap(Card("c7"));
  EXPECT_EQ(rewardSwap.selected, Card("c7"));
  EXPECT_EQ(RectOf(Card("c5"))->anchoredPosition(), c5) << "the first choice went back down";
  Tap(Card("c7"));
  EXPECT_EQ(rewardSwap.selected, nullptr);
  EXPECT_EQ(coretest::Names(human->swapCards), "s14 s9 d2") << "the kitty selection is left alone";
}

// ---------------------------------------------------------------------------
// Drag

struct DragCase {
  const char* name;
  engine::Vec2 by;
  bool plays;
};

TEST_F(CardInputTest, DragPlaysFrom190UnitsAboveTheRestingPlace) {
  // Just the height counts, and the limit is inclusive: {300, 190} plays, while {-400, 0} travels
  // farther but gains no height.
  const DragCase cases[] = {
      {"189 up springs back", {0.f, 189.f}, false},
      {"190 up plays", {0.f, 190.f}, true},
      {"far sideways springs back", {-400.f, 0.f}, false},
      {"190 up and sideways plays", {300.f, 190.f}, true},
      {"100 up and released on the card", {0.f, 100.f}, false},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(GameMode::Normal, CardSuit::Spade, 0, {"h10", "c2", "c3", "c4"});
    StartHumanTurn();
    CardInstance* card = Card("h10");
    auto* view = dynamic_cast<CardView*>(card->view);
    // Fatal, because every offset in the table is measured from this point: 190 up means the card
    // ends at y = 50, 189 up at y = 49.
    ASSERT_EQ(card->defaultPos, (engine::Vec2{540.f, -140.f})) << "one card rests in the middle";
    RectOf(card)->setLocalEulerAngles({0.f, 0.f, 7.f});  // a tilt for the drag to undo and restore

    // The pointer is held down so that the state in mid-drag can be examined before the release
    // decides the outcome.
    Drag(card, c.by, false);
    EXPECT_TRUE(card->cardMove);
    EXPECT_EQ(RectOf(card)->anchoredPosition(), card->defaultPos + c.by) << "the card follows the finger";
    Seconds(0.25f);
    // The lift is applied to the image inside the card, not to the card's own rect, which is why
    // the exact position check above is not disturbed by it.
    EXPECT_EQ(view->imageRect->anchoredPosition(), (engine::Vec2{0.f, CardView::kDragLift}));
    EXPECT_NEAR(RectOf(card)->localEulerAngles().z, 0.f, 1e-3f) << "upright while dragged";
    engine::InputInjector(eng()).release();

    EXPECT_FALSE(card->cardMove);
    EXPECT_EQ(InTrick(card), c.plays);
    Seconds(0.25f);
    EXPECT_EQ(view->imageRect->anchoredPosition(), (engine::Vec2{0.f, 0.f}));
    if (!c.plays) {
      EXPECT_EQ(RectOf(card)->anchoredPosition(), card->defaultPos) << "back in 0.2 s";
      // The drag turned the card upright, so it must have kept the 7 degrees from its start to
      // bring them back.
      EXPECT_NEAR(RectOf(card)->localEulerAngles().z, 7.f, 1e-3f);
      EXPECT_FALSE(card->isShaking) << "no tap after a drag";
    }
    Seconds(0.3f);
  }
}

// ---------------------------------------------------------------------------
// The play

TEST_F(CardInputTest, APlayDoesItsWorkInItsOwnFrame) {
  struct Case {
    const char* name;
    int leader;
    const char* trick;
    int ledSuitPosition;  // cardSuitThisTurn afterwards: spade, heart, club, diamond under spades
  };
  // In the second row the human is void in clubs and has no spade, so h10 is a legal discard and
  // the led suit stays at position 2; when h10 leads, it sets position 1.
  const Case cases[] = {{"leading", 0, "", 1}, {"fourth to a club lead", 1, "c12 c3 c4", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(GameMode::Normal, CardSuit::Spade, 0, {"d9 h10", "c12", "c3", "c4"});
    SetTrick(c.leader, c.trick);
    StartHumanTurn();
    // Starts the idle hint on purpose, so that the long wait at the end proves the play cancelled
    // it.
    table->DropCardTip();
    // Cleared first, so that finding it set after the tap can be put down to the play.
    GameData::ShouldShowNewGameMode(false);
    // The counter is static and carries over between the rows, so the test compares a difference
    // and not a total.
    const int counted = GameConst::dropCardCountList[ToInt(CardSuit::Heart)];
    guide.longTipClosed = 0;
    PlayerInfo* human = Player(0);

    Tap(Card("h10"));
    EXPECT_FALSE(Touchable("Player0HandCard#"));
    EXPECT_EQ(guide.longTipClosed, 1);
    EXPECT_TRUE(GameData::ShouldShowNewGameMode());
    EXPECT_EQ(human->dropCardThisTurn, Card("h10"));
    EXPECT_EQ(GameConst::dropCardCountList[ToInt(CardSuit::Heart)], counted + 1);
    EXPECT_EQ(GC().cardsInDropPool.back(), Card("h10"));
    EXPECT_EQ(coretest::Names(human->cardsInHand), "d9");
    // Code that walks a hand has to expect null slots after a play: here the size is 2 but one
    // card is left.
    EXPECT_EQ(human->cardsInHand.size(), 2u) << "the slot stays, empty";
    // h10 was the last heart, and its suit's entry disappears altogether instead of staying behind
    // empty.
    EXPECT_FALSE(human->handCardInfoDic.contains(CardSuit::Heart));
    EXPECT_TRUE(human->hasBeenDropCard);
    EXPECT_EQ(GC().cardSuitThisTurn, c.ledSuitPosition);
    EXPECT_EQ(GC().nowMovePlayerIndex, 1);

    // The rest of the hand closes up 0.1 s later, a single card in the middle, upright.
    Seconds(0.4f);
    EXPECT_EQ(RectOf(Card("d9"))->anchoredPosition(), (engine::Vec2{540.f, -140.f}));
    EXPECT_EQ(Card("d9")->defaultPos, (engine::Vec2{540.f, -140.f}));
    EXPECT_NEAR(RectOf(Card("d9"))->localEulerAngles().z, 0.f, 1e-3f);
    // The idle hint of the turn was stopped.
    Seconds(15.f);
    EXPECT_TRUE(tips.normalTips.empty());
  }
}

TEST_F(CardInputTest, LeadingATrumpBreaksTrumpBeforeItLands) {
  // The human holds nothing but spades, which makes a trump lead legal before trump is broken;
  // with other suits in hand the same tap gives the lead tip.
  Deal(GameMode::Normal, CardSuit::Spade, 0, {"s14 s3", "c2", "c3", "c4"});
  StartHumanTurn();
  // Preset to false so that the later true can come from the landing alone.
  GC().isAIOverDrop = false;
  Tap(Card("s14"));
  // The trump flags and the turn index change in the frame of the tap, while isAIOverDrop waits
  // for the card to land.
  EXPECT_TRUE(GC().trumpBroken);
  EXPECT_TRUE(GC().hasDropTrump);
  EXPECT_EQ(GC().cardSuitThisTurn, 0) << "trump leads the suit order";
  EXPECT_EQ(GC().nowMovePlayerIndex, 1);
  EXPECT_FALSE(GC().isAIOverDrop) << "still in flight";
  Seconds(0.25f);
  EXPECT_TRUE(GC().isAIOverDrop);
  EXPECT_TRUE(fsm->isAiTurn);
}

TEST_F(CardInputTest, TheLastCardLocksTheTopGroupAndTheSeatPanels) {
  struct Case {
    const char* name;
    GameMode mode;
    std::vector<std::string> hands;
    bool locks;
  };
  // In Normal the human's own hand decides, though seat 2 still holds c3. In Part the human and
  // seat 2 must both be out of cards, so the same four hands do not lock.
  const Case cases[] = {
      {"the human's last card", GameMode::Normal, {"h10", "c2", "c3", "c4"}, true},
      {"in Part while the partner still holds cards", GameMode::Part, {"h10", "c2", "c3", "c4"}, false},
      {"in Part with the partnership's last card", GameMode::Part, {"h10", "c2", "", "c4"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(c.mode, CardSuit::Spade, 0, c.hands);
    StartHumanTurn();
    Tap(Card("h10"));
    EXPECT_EQ(Touchable("TopGroup#"), !c.locks);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Touchable("Player" + std::to_string(i) + "#"), !c.locks) << i;
    Seconds(0.4f);
    // The hand's layout runs shortly after a play; with the human's hand empty it must leave the
    // played card on its spot in the trick.
    EXPECT_EQ(RectOf(Card("h10"))->anchoredPosition(), (engine::Vec2{0.f, 0.f})) << "the re-lay moves nothing";
    // The next round start opens them again.
    AnimationManager::GetInstance()->AnimationInit();
    EXPECT_TRUE(Touchable("TopGroup#"));
    EXPECT_TRUE(Touchable("Player3#"));
  }
}

TEST_F(CardInputTest, BiggerCardTipWhenTheHumanCanBeatTheTrick) {
  struct Case {
    const char* name;
    const char* hand;
    int leader;
    const char* trick;
    bool shows;
  };
  // The tip needs a trick to beat and a card that beats it: h14 is above h12, and s3 wins as trump
  // because that hand has no heart. h10 is below h12, and a leader has nothing to beat.
  const Case cases[] = {
      {"holds a heart above the queen", "h14 h3 c5", 1, "h12 h2 h4", true},
      {"holds only lower hearts", "h10 h3 c5", 1, "h12 h2 h4", false},
      {"void in hearts, holds a trump", "s3 c5", 1, "h12 h2 h4", true},
      {"leads", "h14 h3 c5", 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(GameMode::Normal, CardSuit::Spade, 0, {c.hand, "h12 d2", "h2 d3", "h4 d4"});
    SetTrick(c.leader, c.trick);
    guide.tipsShown.clear();
    StartHumanTurn();  // 0.25 s
    EXPECT_EQ(guide.tipsShown, c.shows ? std::vector<GuideTipType>{GuideTipType::DropBiggerCard}
                                       : std::vector<GuideTipType>{});
  }
  // The tip is asked for 0.2 s after the turn start, and only when due.
  Deal(GameMode::Normal, CardSuit::Spade, 0, {"h14 h3", "h12", "h2", "h4"});
  SetTrick(1, "h12 h2 h4");
  guide.tipsShown.clear();
  // The turn start is done by hand, because StartHumanTurn itself lets 0.25 s pass and would skip
  // the moment before the delay ends.
  table->SetRightCards();
  Player(0)->SetLegalCardsList();
  Seconds(0.15f);
  EXPECT_TRUE(guide.tipsShown.empty());
  // Switched off after the delay has begun, at 0.15 s. The tip still stays away at 0.25 s, so the
  // question is put when the delay ends and not when it starts.
  guide.tipDue = false;
  Seconds(0.1f);
  EXPECT_TRUE(guide.tipsShown.empty());
}

// ---------------------------------------------------------------------------
// Touches that must reach no card

TEST_F(CardInputTest, TouchesOutsideTheHumansTurnReachNoCard) {
  // Captures from the start, so the error count at the end covers all the touches below.
  engine::Log::Capture log;
  Deal(GameMode::Normal, CardSuit::Spade, 0, {"h10 d9 c5", "c2 c6", "c3 c7", "c4 c8"});
  StartHumanTurn();
  // Kept as a plain point while the hand is open, so the same spot can be tapped again when it
  // should no longer respond.
  const engine::Vec2 d9 = TouchPoint(Card("d9"));
  // It takes no touches: aim at its middle.
  const engine::Vec2 top = engine::InputInjector::pointOf(ObjectOf(Card("c3")));

  // The top seat's closed hand during the human's turn.
  engine::InputInjector(eng()).tap(top);
  // A dialog over the table.
  ui().LoadModule("SettingModule", KorvaneFrame::UI::CanvasType::UICanvas);
  Seconds(0.5f);
  engine::InputInjector(eng()).tap(d9);
  ui().CloseModuleWithoutAnime("SettingModule");
  // d9 would be a legal lead, so a tap that got through would play it; an empty trick and a still
  // card together rule out either response.
  EXPECT_TRUE(GC().cardsInDropPool.empty());
  EXPECT_FALSE(Card("d9")->isShaking);

  // The played card on its spot, and the rest of the hand once it is locked.
  Tap(Card("h10"));
  ASSERT_EQ(GC().cardsInDropPool.size(), 1u);
  Seconds(0.1f);
  engine::InputInjector(eng()).tap(engine::InputInjector::pointOf(ObjectOf(Card("h10"))));
  engine::InputInjector(eng()).tap(d9);
  // Two taps on the hand in the frame of the play: the second reaches nothing.
  Seconds(1.f);
  // Without this, h10 would still be the led card and c5 would be judged as a follow, not as a new
  // lead.
  GC().cardsInDropPool.clear();
  StartHumanTurn();
  const engine::Vec2 c5 = TouchPoint(Card("c5"));
  // Both points are read before any event is queued, since playing c5 makes the rest of the hand
  // move.
  const engine::Vec2 d9Now = TouchPoint(Card("d9"));
  for (engine::Vec2 p : {c5, d9Now}) {
    // The events go straight into the input queue and are handled by the single step below, so
    // both taps fall in one frame. The first must close the hand at once, before the second is
    // delivered.
    eng().input().pushPointer({engine::PointerEvent::Type::Down, 0, p});
    eng().input().pushPointer({engine::PointerEvent::Type::Up, 0, p});
  }
  eng().step();
  EXPECT_EQ(coretest::Names(GC().cardsInDropPool), "c5");
  EXPECT_EQ(coretest::Names(Player(0)->cardsInHand), "d9");
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(CardInputTest, AKittyCardIgnoresTapsAndDrags) {
  Deal(GameMode::Gommeli, CardSuit::Spade, 0, {"s14 h10", "h2", "c3"});
  CardInstance* kitty = CardController::GetInstance()->leaveCards[0];
  ASSERT_NE(kitty, nullptr);
  kitty->owner = nullptr;
  auto* view = dynamic_cast<CardView*>(kitty->view);
  StartHumanTurn();
  engine::PointerEventData e;
  // The handlers are called directly, past the touch routing, so they have to cope with a null
  // owner themselves. Both states are tried because one leads to the exchange selection and the
  // other to a play.
  for (const char* state : {"chooseBid", "playerTurn"}) {
    fsm->stateName = state;
    view->OnCardClick();
    view->OnDragCardStart(e);
    view->OnCardDrag(e);
    view->OnDragCardEnd(e);
  }
  EXPECT_FALSE(kitty->cardMove);
  EXPECT_FALSE(kitty->isShaking);
  EXPECT_TRUE(Player(0)->swapCards.empty());
  EXPECT_TRUE(GC().cardsInDropPool.empty());
}

TEST_F(CardInputTest, AutoplayTapsTheCardTheHumansRulePicks) {
  AutoPlay::enabled = true;
  Deal(GameMode::Normal, CardSuit::Spade, 0, {"h10 d9 c5", "c2", "c3", "c4"});
  StartHumanTurn();
  // d9 is the second card of the hand, so playing it shows that the choice came from DropCardAI
  // and not from the card order.
  ai[0].choice = Card("d9");
  table->DropCardTip();
  Seconds(0.25f);
  // The automatic tap comes after a pause: nothing has been played at 0.25 s, and the card is in
  // the trick by 0.35 s.
  EXPECT_TRUE(GC().cardsInDropPool.empty());
  Seconds(0.1f);
  EXPECT_EQ(coretest::Names(GC().cardsInDropPool), "d9");
  EXPECT_FALSE(Touchable("Player0HandCard#"));
}

}  // namespace
