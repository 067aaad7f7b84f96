// The human's exchange dialogs on the real table, with injected taps: the
// kitty dialog (four cards, the kitty into their slots in tapping order, the
// buried cards out of play, the play 0.2 s after the hide, auto-play's cards,
// and a restart or a second confirm during the animation) and the 3-5-8
// exchange dialog (the buttons it offers, what it accepts and refuses with its
// toast, the trade into the same slots, its closing, and its mends).
#include "ExchangeFixture.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ai/CardSwap.h"
#include "game/bidding/DecisionDialog.h"

using namespace bidtest;

namespace {

class KittyDialogTest : public ExchangeTest {
 protected:
  // The human declares in Gommeli with hearts; the bubbles fade and the dialog opens.
  SwapCardsModule* Open() {
    DealExchange(GameMode::Gommeli, 0);
    GC().trumpPlayerIndex = 0;
    Player(0)->trumpSuit = CardSuit::Heart;
    Anim().ChooseBidMissType();
    EXPECT_TRUE(StepUntil([this] { return OpenDialog("SwapCardsModule") != nullptr; }, 200));
    return KittyDialog();
  }
  std::string ConfirmFace(SwapCardsModule* d) {
    return d->SwapCards->object()->getComponent<engine::Image>()->sprite()->name();
  }
  void Confirm(SwapCardsModule* d) { engine::InputInjector(eng()).tap(d->SwapCards->object()); }
  std::vector<CardInstance*> Kitty() {
    const auto& k = CardController::GetInstance()->leaveCards;
    return {k.begin(), k.end()};
  }
  static std::string Face(SwapCardsModule* d, int i) { return d->BtnSprites[i]->name(); }
};

TEST_F(KittyDialogTest, FourCardsTappedGoForTheKittyInTappingOrder) {
  SwapCardsModule* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  engine::Button* confirm = dialog->ConfirmButton();
  const auto cards = coretest::Cards("s2 h13 s14 s9 s5");
  std::map<CardInstance*, float> rest;
  for (CardInstance* c : cards) rest[c] = Height(c);
  for (int i = 0; i < 3; ++i) TapCard(cards[i]);
  eng().step();
  EXPECT_FALSE(confirm->interactable()) << "three cards";
  EXPECT_EQ(ConfirmFace(dialog), Face(dialog, 0));
  TapCard(cards[3]);
  TapCard(cards[4]);  // a fifth is refused
  eng().step();
  EXPECT_TRUE(confirm->interactable());
  EXPECT_EQ(ConfirmFace(dialog), Face(dialog, 1));
  EXPECT_NEAR(Height(cards[3]), rest[cards[3]] + CardView::kHintLift, 0.01f);
  EXPECT_NEAR(Height(cards[4]), rest[cards[4]], 0.01f);
  EXPECT_EQ(coretest::Names(Player(0)->swapCards), "s2 h13 s14 s9");
  // A second tap puts a card back; tapped again it comes last.
  TapCard(cards[1]);
  eng().step();
  EXPECT_FALSE(confirm->interactable());
  EXPECT_NEAR(Height(cards[1]), rest[cards[1]], 0.01f);
  TapCard(cards[1]);
  eng().step();

  std::vector<int> slots;
  for (CardInstance* c : Player(0)->swapCards) slots.push_back(c->indexInHand);
  const auto kitty = Kitty();
  Confirm(dialog);
  ASSERT_TRUE(dialog->isOnClick);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Player(0)->cardsInHand[slots[i]], kitty[i]) << i;
  EXPECT_EQ(GameConst::dropCardCountList, (std::array<int, 4>{3, 1, 0, 0})) << "s2 s14 s9 h13 are out of play";
  EXPECT_FALSE(confirm->interactable());
  EXPECT_EQ(ConfirmFace(dialog), Face(dialog, 1));

  // The dialog hides once the cards are in; 0.2 s after the hide the human leads.
  ASSERT_TRUE(StepUntil([&] { return !Active(dialog); }, 200));
  EXPECT_FALSE(flow->hasBeenChooseBid);
  eng().stepFrames(10);
  EXPECT_FALSE(flow->hasBeenChooseBid);
  eng().stepFrames(4);
  EXPECT_TRUE(flow->hasBeenChooseBid);
  EXPECT_TRUE(flow->isPlayerTurn);
  EXPECT_FALSE(flow->isAiTurn);
  for (CardInstance* c : kitty) EXPECT_EQ(c->owner, Player(0)) << c->name();
  engine::Object* deck = eng().findWithTag("CardsList");
  for (CardInstance* c : cards) {
    if (c != cards[4]) {
      EXPECT_EQ(ObjectOf(c)->parent(), deck) << c->name();
    }
  }
  EXPECT_TRUE(SlotsAndOwnersAgree(0));
  EXPECT_EQ(Grouping(0).find("s14"), std::string::npos) << "the grouping is the new hand's";
  EXPECT_NE(Grouping(0).find(kitty[0]->name()), std::string::npos);
}

// Auto-play buries what the human seat's computer rule buries.
TEST_F(KittyDialogTest, AutoPlayBuriesTheComputerRulesCards) {
  AutoPlay::enabled = true;
  DealExchange(GameMode::Fixed, 0, true);
  GC().trumpPlayerIndex = 0;
  Player(0)->trumpSuit = CardSuit::Club;
  std::set<std::string> rule;
  for (int slot : CardSwap::KittyBurial(*Player(0))) rule.insert(Player(0)->cardsInHand[slot]->name());
  const auto kitty = Kitty();
  Anim().ChooseBidMissType();
  ASSERT_TRUE(StepUntil([this] { return flow->hasBeenChooseBid; }, 400));
  std::set<std::string> buried;
  for (CardInstance* c : Player(0)->swapCards) buried.insert(c->name());
  EXPECT_EQ(buried, rule);
  for (CardInstance* c : kitty) EXPECT_TRUE(Held(0).contains(c->name())) << c->name();
}

// A second confirm during the animation does nothing; a restart ends the
// animation and its end, so that nothing of the abandoned exchange reaches the
// next deal, in which its cards lie in other hands and places.
TEST_F(KittyDialogTest, NeitherASecondConfirmNorARestartLetsTheExchangeRunTwice) {
  SwapCardsModule* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  for (CardInstance* c : coretest::Cards("s2 s3 s4 s5")) TapCard(c);
  eng().step();
  Confirm(dialog);
  dialog->OnClickSwapCards();
  EXPECT_EQ(GameConst::dropCardCountList, (std::array<int, 4>{4, 0, 0, 0}));
  eng().stepFrames(30);

  // The restart, and the next round's start and deal: the buried cards are the
  // human's again, the kitty cards the others'.
  GC().RestartGameStopAllCorAndAnim();
  engine::Tweens::killAll();
  SetHands({"s5 h9 s2 c7 s3 s4", "d5 d4", "d3 d2"});
  eng().stepFrames(30);
  std::map<CardInstance*, std::pair<engine::Object*, engine::Vec2>> laid;
  for (CardInstance* c : coretest::Cards("s2 s3 s4 s5"))
    laid[c] = {ObjectOf(c)->parent(), engine::RectTransform::of(ObjectOf(c))->anchoredPosition()};
  eng().stepFrames(150);
  EXPECT_EQ(Hand(0), "s5 h9 s2 c7 s3 s4") << "not sorted by the old exchange";
  for (const auto& [c, place] : laid) {
    EXPECT_EQ(ObjectOf(c)->parent(), place.first) << c->name();
    EXPECT_EQ(engine::RectTransform::of(ObjectOf(c))->anchoredPosition(), place.second) << c->name();
  }
  for (CardInstance* c : coretest::Cards("d5 d4")) EXPECT_EQ(c->owner, Player(1)) << c->name();
  EXPECT_FALSE(flow->hasBeenChooseBid);
  EXPECT_FALSE(flow->isPlayerTurn);
}

// ---------------------------------------------------------------------------
// The 3-5-8 exchange dialog

class ExchangeDialogTest : public ExchangeTest {
 protected:
  // The human owes exchanges; the phase has opened his hand to taps and the dialog.
  RewardSwapModule* Open(const std::vector<std::string>& hands, std::map<std::string, int> owed) {
    DealExchange(GameMode::Fixed, 1);
    SetHands(hands);
    eng().stepFrames(30);  // the hands in their places
    GC().swapTimesDic = std::move(owed);
    Anim().isOnBid = true;
    table->SetTouchable("Player0HandCard#", true);
    RewardSwapModule::OpenSwapCardsDialog();
    EXPECT_TRUE(StepUntil([this] { return OpenDialog("RewardSwapModule") != nullptr; }, 100));
    return ExchangeDialog();
  }
  bool Shown(RewardSwapModule* d, int id) { return d->SwapButton(id)->object()->activeSelf(); }
  bool Usable(RewardSwapModule* d, int id) { return d->SwapButton(id)->interactable(); }
  void Give(RewardSwapModule* d, const char* card, int id) {
    CardInstance* c = Card(card);
    if (d->selectToSwapCard != c) TapCard(c);
    eng().step();
    engine::InputInjector(eng()).tap(d->SwapButton(id)->object());
  }
  // The exchange's two halves.
  void Exchanged(RewardSwapModule* d) {
    ASSERT_TRUE(StepUntil([d] { return !d->isOnClick; }, 200));
    eng().step();
  }
};

TEST_F(ExchangeDialogTest, TheButtonsOfferWhatTheRuleAllowsAndTheTradeKeepsTheSlots) {
  Anim().playerLastTrick = {3, -2, -1};
  RewardSwapModule* d = Open({"s3 s5 s13 h4", "s12 c9", "h10"}, {{"0-1", 3}, {"0-2", 1}});
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(CancelManager::GetInstance()->cancelStack.size(), 1u);
  EXPECT_EQ(CancelManager::GetInstance()->cancelStack.back().cancelType, CancelType::RewardSwapCard);
  EXPECT_TRUE(Shown(d, 1));
  EXPECT_TRUE(Shown(d, 2));
  EXPECT_FALSE(Usable(d, 1)) << "no card chosen";
  // Chosen and put back.
  TapCard(Card("h4"));
  eng().step();
  EXPECT_TRUE(Usable(d, 1));
  EXPECT_TRUE(Usable(d, 2));
  TapCard(Card("h4"));
  eng().step();
  EXPECT_EQ(d->selectToSwapCard, nullptr);
  EXPECT_FALSE(Usable(d, 2));

  // Player 1's highest spade is the queen: the king is refused, and so is a heart he lacks.
  Give(d, "s13", 1);
  eng().step();
  EXPECT_EQ(tips.shown.back(), (std::pair<std::string, std::string>{"Tips_notBiggerCard", "suit0"}));
  EXPECT_EQ(d->selectToSwapCard, Card("s13")) << "the choice stays";
  Give(d, "h4", 1);
  eng().step();
  EXPECT_EQ(tips.shown.back(), (std::pair<std::string, std::string>{"Tips_notBiggerCard", "suit1"}));

  // Any spade below his queen goes, not only the lowest; a second press meanwhile does nothing.
  Give(d, "s5", 1);
  eng().step();
  ASSERT_TRUE(d->isOnClick);
  EXPECT_FALSE(Touchable("Player0HandCard#"));
  d->SwapToCard(1);
  Exchanged(d);
  EXPECT_EQ(Hand(0), "s3 s12 s13 h4");
  EXPECT_EQ(Hand(1), "s5 c9");
  EXPECT_TRUE(SlotsAndOwnersAgree(0));
  EXPECT_TRUE(SlotsAndOwnersAgree(1));
  EXPECT_EQ(CardSwap::Highest(*Player(1), CardSuit::Spade), Card("s5"));
  EXPECT_EQ(GC().swapTimesDic["0-1"], 2);
  EXPECT_EQ(Anim().playerLastTrick, (std::array<int, 3>{2, -1, -1}));
  EXPECT_TRUE(Touchable("Player0HandCard#"));

  // The three still takes his five; then player 1 has nothing above the human's
  // lowest spade, and his button goes although one exchange is still owed.
  Give(d, "s3", 1);
  Exchanged(d);
  EXPECT_EQ(Hand(0), "s5 s12 s13 h4");
  EXPECT_FALSE(Shown(d, 1));
  EXPECT_EQ(GC().swapTimesDic["0-1"], 1);
  EXPECT_TRUE(Shown(d, 2));
  Give(d, "h4", 2);
  Exchanged(d);
  EXPECT_EQ(Hand(2), "h4");
  EXPECT_EQ(Anim().playerLastTrick, (std::array<int, 3>{0, 0, 0}));

  // Nothing more to offer: the dialog closes; 0.2 s after its buttons have shrunk the phase goes on.
  EXPECT_FALSE(Touchable("Player0HandCard#"));
  ASSERT_TRUE(StepUntil([d] { return !d->object()->activeSelf(); }, 60));
  EXPECT_TRUE(Anim().isOnBid);
  eng().stepFrames(14);
  EXPECT_FALSE(Anim().isOnBid);
}

// An owed count of 0 hides its button, a missing key never shows it; with
// nothing to offer the dialog says so, writes no snapshot, closes the hand
// to taps again and closes 0.4 s later.
TEST_F(ExchangeDialogTest, NothingToOfferClosesWithAToastAndTheHandClosed) {
  RewardSwapModule* d = Open({"s3 h4", "s12", "h10"}, {{"0-1", 0}});
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(Shown(d, 1));
  EXPECT_FALSE(Shown(d, 2));
  EXPECT_EQ(tips.shown, (std::vector<std::pair<std::string, std::string>>{{"SandbagHint", ""}}));
  EXPECT_TRUE(CancelManager::GetInstance()->cancelStack.empty());
  EXPECT_FALSE(Touchable("Player0HandCard#"));
  // Shown 0.3 s after the opening, closing by 0.45 s.
  EXPECT_FALSE(d->ChoiceTaken());
  eng().stepFrames(8);
  EXPECT_TRUE(d->ChoiceTaken());
  ASSERT_TRUE(StepUntil([this] { return !Anim().isOnBid; }, 80));
  EXPECT_FALSE(d->object()->activeSelf());
  EXPECT_EQ(Hand(0), "s3 h4");
}

}  // namespace
