// The toasts over the real table: one at a time, none in the guided game, the
// texts with their suit symbols and a tolerant formatter, the animation on
// unscaled time, the gate reopened when a toast ends under a switched-off
// dialog, the table cutting a toast short when the human plays; and the
// pictures of the human's turn (an illegal card shaking under its toast, the
// legal cards lit, a card mid-drag) kept as test artifacts.
#include "game/table/TableFixture.h"

#include "engine/ui/InputInjector.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageService.h"
#include "framework/tool/SystemDefine.h"
#include "game/guide/GuideComponents.h"
#include "game/guide/TipsManager.h"
#include "game/guide/TipsTextObj.h"
#include "game/table/CardView.h"
#include "game/table/TableLinks.h"

using namespace tabletest;

namespace {

struct FakeGuide : IGuideManager {
  bool on = false;
  bool shouldShowPlayGuide() const override { return on; }
};

// Thirteen cards each, every suit once.
const std::vector<std::string> kHands = {
    "s14 s10 s7 s3 h13 h9 h4 d12 d8 d2 c11 c6 c3", "s13 s9 s6 s2 h14 h8 h3 d11 d7 c14 c10 c5 c2",
    "s12 s8 s5 h12 h7 h2 d14 d10 d6 d3 c13 c9 c4", "s11 s4 h11 h10 h6 h5 d13 d9 d5 d4 c12 c8 c7"};

struct TipsTest : TableTest {
  explicit TipsTest(bool render = false) : TableTest(render) {}
  FakeGuide guide;
  TipsManager* tips = nullptr;

  void SetUp() override {
    GuideComponents::Register();
    TableTest::SetUp();
    GameLinks::Set(&guide);
    tips = TipsManager::Create(eng());
    TableLinks::Set(static_cast<ITipsManager*>(tips));
  }

  std::vector<engine::Object*> Toasts() { return eng().findAllWithTag("TextAtt"); }
  std::string ToastText() {
    auto all = Toasts();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? "" : all[0]->getComponent<TipsTextObj>()->tipText->text();
  }
  void DropToasts() {
    for (engine::Object* o : Toasts()) eng().destroy(o);
    eng().step();
  }
  void Tap(CardInstance* card) { engine::InputInjector(eng()).tap(TouchPoint(card)); }
};

// The life of a toast shown for 2.5 s: 1.3 + 2.5 + 0.5.
constexpr float kLife = 4.3f;

}  // namespace

TEST_F(TipsTest, OneToastAtATimeAndNoneInTheGuidedGame) {
  tips->ShowNormalTips(2.5f, "BidTips", "", true);
  tips->ShowNormalTips(2.5f, "CardPlayingHint", "", true);
  eng().step();
  EXPECT_EQ(ToastText(), "Tap a number to bid, or tap Pass.");
  EXPECT_TRUE(table->isAttentSuit);
  EXPECT_EQ(Toasts()[0]->parent(), tips->gameTipsRoot);
  Seconds(kLife - 0.2f);
  EXPECT_EQ(Toasts().size(), 1u);
  Seconds(0.3f);
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(table->isAttentSuit);

  guide.on = true;
  tips->ShowNormalTips(2.5f, "ButtonUnavailable", "", true);
  tips->ShowCardSuitTips(2.5f, "UnlegalSpadeTips", false);
  eng().step();
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(table->isAttentSuit);

  guide.on = false;
  tips->ShowNormalTips(2.5f, "BidTips", "", false);
  eng().step();
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0]->parent(), tips->uiTipsRoot);
}

TEST_F(TipsTest, TextsWithSuitSymbols) {
  DealRound(GameMode::Normal, CardSuit::Heart, 0, false);
  const std::string trump = "<color=red>♥</color>", club = "♣";
  struct Case {
    const char* key;
    bool suit, isTrump;
    const char* extra;
    std::string text;
  };
  const Case leading[] = {
      {"UnlegalSpadeTips", true, false, "", "You cannot lead trump " + trump + " until trump is broken."},
  };
  const Case following[] = {
      {"FollowSampleSuit_Tips", true, false, "", "You must follow suit: play a " + club + "."},
      {"BiggerSampleSuit_Tips", true, false, "", "You must play a higher " + club + " if you can."},
      {"FollowTrumpSuit_Tips", true, true, "", "You have no " + club + ": you must play a trump " + trump + "."},
      {"BiggerTrumpSuit_Tips", true, true, "", "You have no " + club + ": play a higher trump " + trump + " if you can."},
      {"Tips_notBiggerCard", false, false, "♦", "That player has no higher ♦ to give you. Choose another card."},
      {"Tips_notBiggerCard", false, false, "", "That player has no higher {0} to give you. Choose another card."},
      {"NoSuchKey", false, false, "", "Not Found"},
  };
  auto check = [&](const Case& c) {
    SCOPED_TRACE(c.key);
    if (c.suit)
      tips->ShowCardSuitTips(2.5f, c.key, c.isTrump);
    else
      tips->ShowNormalTips(2.5f, c.key, c.extra, true);
    EXPECT_EQ(ToastText(), c.text);
    DropToasts();
    EXPECT_FALSE(table->isAttentSuit) << "the toast's end opens the gate";
  };
  SetTrick(0, "");
  for (const Case& c : leading) check(c);
  SetTrick(3, "c12");
  for (const Case& c : following) check(c);

  EXPECT_EQ(TipsManager::Format("{0} and {1}, {x} {}", {"a"}), "a and {1}, {x} {}");
  EXPECT_EQ(TipsManager::GetSuitStr(static_cast<CardSuit>(7)), "");
}

TEST_F(TipsTest, ToastsKeepTheirPaceWhileTheGameClockStands) {
  eng().time().setTimeScale(0.f);
  tips->ShowNormalTips(2.5f, "BidTips", "", true);
  Seconds(1.4f);
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_FLOAT_EQ(engine::RectTransform::of(Toasts()[0])->localPosition().y, TipsTextObj::kRestY);
  Seconds(kLife - 1.4f + 0.1f);
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(table->isAttentSuit);
  eng().time().setTimeScale(1.f);
}

// A dialog switched off while its toast shows, or hidden before the toast was
// made (so it never wakes): the toast still ends, and later toasts show.
TEST_F(TipsTest, AToastUnderASwitchedOffDialogStillOpensTheGate) {
  for (bool hiddenFirst : {false, true}) {
    SCOPED_TRACE(hiddenFirst ? "hidden before" : "switched off after");
    engine::Object* dialog = eng().createObject("SomeDialog", KorvaneFrame::Tool::SystemDefine::uiCanvas());
    engine::RectTransform::ensure(dialog)->stretchToParent();
    if (hiddenFirst) dialog->setActive(false);
    tips->ShowNormalTipsWithTarget(2.5f, "BidTips", "", dialog);
    ASSERT_TRUE(table->isAttentSuit);
    eng().step();
    dialog->setActive(false);
    Seconds(kLife + 0.1f);
    EXPECT_FALSE(table->isAttentSuit);
    tips->ShowNormalTips(2.5f, "CardPlayingHint", "", true);
    eng().step();
    EXPECT_EQ(ToastText(), "Your turn: tap a card, or drag it up, to play it.");
    DropToasts();
    eng().destroy(dialog);
  }
}

// A toast still rising when the player switches the language in the settings
// (whose opening froze it) would show its old words over the new ones: it goes.
TEST_F(TipsTest, ALanguageSwitchTakesTheToastOnScreenAway) {
  auto* language = LanguageService::Instance();
  language->CurrentLanguage(static_cast<int>(LanguageType::TU));
  tips->ShowNormalTips(2.5f, "BidTips", "", true);
  eng().step();
  ASSERT_EQ(Toasts().size(), 1u);
  language->CurrentLanguage(static_cast<int>(LanguageType::EN));
  eng().step();
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(table->isAttentSuit);
  tips->ShowNormalTips(2.5f, "BidTips", "", true);
  eng().step();
  EXPECT_EQ(ToastText(), "Tap a number to bid, or tap Pass.");
}

TEST_F(TipsTest, PlayingACardCutsTheToastShort) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0, false);
  SetHands(kHands);
  StartHumanTurn();
  tips->ShowNormalTips(3.5f, "CardPlayingHint", "", true);
  Seconds(0.5f);
  Tap(Card("h13"));
  EXPECT_FALSE(table->isAttentSuit);
  EXPECT_TRUE(Toasts().empty());

  // Cut short and followed by another in the same frame: the first one's
  // teardown leaves the second one's gate shut.
  tips->ShowNormalTips(3.5f, "CardPlayingHint", "", true);
  Seconds(0.5f);
  GC().cardsInDropPool.clear();
  table->DropCard(Card("d12"));
  tips->ShowNormalTips(2.5f, "BidTips", "", true);
  eng().step();
  EXPECT_TRUE(table->isAttentSuit);
  EXPECT_EQ(ToastText(), "Tap a number to bid, or tap Pass.");
}

// ---------------------------------------------------------------------------
// Pictures of the human's turn

struct TurnShot : TipsTest {
  TurnShot() : TipsTest(true) {}
  void SetUp() override {
    TipsTest::SetUp();
    DealRound(GameMode::Normal, CardSuit::Spade, 0, false);
    SetHands(kHands);
  }
};

TEST_F(TurnShot, IllegalCardShakingUnderItsToast) {
  StartHumanTurn();
  Tap(Card("s14"));  // trump may not lead yet
  Seconds(1.2f);
  EXPECT_EQ(ToastText(), "You cannot lead trump ♠ until trump is broken.");
  Tap(Card("s14"));  // shakes again; the toast already says why
  Seconds(0.05f);
  EXPECT_TRUE(Card("s14")->isShaking);
  EXPECT_TRUE(backend_->saveScreenshot(artifact("turn_illegal_shake_toast_540x960.png")));
}

TEST_F(TurnShot, LegalCardsLitTheRestGreyed) {
  SetTrick(1, "h14 h12 h11");
  StartHumanTurn();
  EXPECT_EQ(coretest::Names(Player(0)->legalCards), "h13 h9 h4");
  EXPECT_EQ(table->unLegalCards.size(), 10u);
  EXPECT_TRUE(backend_->saveScreenshot(artifact("turn_legal_lit_540x960.png")));
}

TEST_F(TurnShot, CardMidDrag) {
  StartHumanTurn();
  CardInstance* card = Card("h9");
  engine::InputInjector in(eng());
  const engine::Vec2 from = TouchPoint(card);
  in.press(from);
  for (int i = 1; i <= 6; ++i) in.moveTo(from + engine::Vec2{-10.f * i, 14.f * i});
  Seconds(0.25f);
  EXPECT_TRUE(card->cardMove);
  EXPECT_TRUE(backend_->saveScreenshot(artifact("turn_mid_drag_540x960.png")));
  in.release();
  Seconds(0.3f);
  EXPECT_EQ(dynamic_cast<CardView*>(card->view)->myRect->anchoredPosition(), card->defaultPos) << "168 units up: back";
}
