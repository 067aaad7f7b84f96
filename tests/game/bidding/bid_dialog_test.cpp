// The human's bid, Spades bid and trump dialogs, tapped by widget name on a
// stepped clock: which bids they offer, the snapshot they write, the idle hint,
// one answer per opening however often they are tapped, the guided game's lock,
// the Spades pick and its edge, the trump's suit order, hiding under other
// dialogs, a resumed round, and auto-play.
#include "BidFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ai/BidRule.h"
#include "game/ai/HandEvaluation.h"
#include "game/bidding/BidModule_Normal.h"
#include "game/bidding/BidModule_Spades.h"
#include "game/bidding/PassBidModule.h"
#include "game/bidding/SelectTrumpSuitModule.h"
#include "game/core/AutoPlay.h"
#include "game/core/CancelManager.h"
#include "game/core/GameConst.h"
#include "game/core/GameData.h"
#include "game/table/TableLinks.h"

using namespace bidtest;

namespace {

// Records the toasts asked for.
class TipsSpy : public ITipsManager {
 public:
  void ShowNormalTipsWithTarget(float showTime, const std::string& key, const std::string&, engine::Object* parent) override {
    shown.push_back({key, showTime, parent});
  }
  struct Toast {
    std::string key;
    float time;
    engine::Object* parent;
  };
  std::vector<Toast> shown;
};

// A guide whose guided game runs while `guided` is set; it counts its step windows and tips.
class GuideStub : public GuideSpy {
 public:
  bool shouldShowPlayGuide() const override { return guided; }
  void ShowPlayGuide_FirstBid() override { ++firstBid; }
  void ShowPlayGuide_SelectTrump() override { ++selectTrump; }
  bool guided = false;
  int firstBid = 0, selectTrump = 0;
};

class BidDialog : public BidTest {
 protected:
  void SetUp() override {
    BidTest::SetUp();
    GameLinks::Set(static_cast<IGuideManager*>(&stub));
    TableLinks::Set(static_cast<ITipsManager*>(&tips));
    driveHuman = false;
  }
  void TearDown() override {
    AutoPlay::enabled = false;
    TableLinks::Set(static_cast<ITipsManager*>(nullptr));
    BidTest::TearDown();
  }

  template <class T = DecisionDialog>
  T* Module(const char* name) { return dynamic_cast<T*>(ui().FindModule(name)); }
  // Opens the human's dialog of the running mode as his turn does, and waits until it takes taps.
  PassBidModule* OpenPassDialog() {
    Anim().isOnBid = true;
    Anim().playerIndex = 0;
    BidModuleBase::OpenBidDialog(BidDialogName(), true);
    EXPECT_TRUE(StepUntil([this] { return OpenDialog(BidDialogName()) != nullptr; }, 120));
    return Module<PassBidModule>(BidDialogName());
  }
  std::string FaceOf(const char* dialog, int n) {
    auto* image = Module(dialog)->FindWidget(std::to_string(n) + "#")->image();
    return image->sprite() ? image->sprite()->name() : "";
  }
  bool Usable(const char* dialog, const std::string& widget) {
    return Module(dialog)->FindWidget(widget)->button()->interactable();
  }
  // Opens the trump dialog for the human declarer.
  SelectTrumpSuitModule* OpenTrump() {
    GC().trumpPlayerIndex = GC().firstMovePlayerIndex = 0;
    Anim().SelectTrumpSuit();
    EXPECT_TRUE(StepUntil([this] { return OpenDialog(SelectTrumpSuitModule::kModuleName) != nullptr; }, 120));
    return Module<SelectTrumpSuitModule>(SelectTrumpSuitModule::kModuleName);
  }

  GuideStub stub;
  TipsSpy tips;
};

struct OfferCase {
  const char* name;
  GameMode mode;
  std::vector<std::tuple<int, int, bool>> seats;  // player, bid, passed
  int firstUsable;                                // beyond the range: only Pass
};

TEST_F(BidDialog, OnlyBidsAboveTheStandingBidAreOffered) {
  const OfferCase cases[] = {
      {"nobody stands", GameMode::Normal, {}, 5},
      {"passed seats do not count", GameMode::Normal, {{1, 11, true}, {2, 7, false}}, 8},
      {"the human's own bid counts", GameMode::Normal, {{0, 9, false}, {3, 6, false}}, 10},
      {"a standing 13 leaves only Pass", GameMode::Normal, {{3, 13, false}}, 14},
      {"Part: nobody stands", GameMode::Part, {}, 8},
      {"Part: above a 10", GameMode::Part, {{2, 10, false}}, 11},
      {"Gommeli: nobody stands", GameMode::Gommeli, {}, 8},
      {"Gommeli: a standing 16 leaves only Pass", GameMode::Gommeli, {{1, 16, false}}, 17},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    Deal(c.mode, 0);
    for (auto [player, bid, passed] : c.seats) {
      Player(player)->bidNumber = bid;
      Player(player)->isPassBid = passed;
    }
    PassBidModule* d = OpenPassDialog();
    ASSERT_NE(d, nullptr);
    for (int n = d->FirstNumber(); n <= d->LastNumber(); ++n) {
      EXPECT_EQ(Usable(BidDialogName(), std::to_string(n) + "#"), n >= c.firstUsable) << n;
      EXPECT_EQ(FaceOf(BidDialogName(), n), n >= c.firstUsable ? "NumBtn0" : "NumBtn2") << n;
    }
    EXPECT_TRUE(Usable(BidDialogName(), "Pass#"));
    EXPECT_EQ(d->FindWidget("PassText#")->text()->text(), "Pass");
    ui().CloseModuleWithoutAnime(BidDialogName());
  }
}

TEST_F(BidDialog, TheFirstOpeningOfARoundWritesItsOnlyBidSnapshotAndTheTrumpDialogItsOnlySnapshot) {
  Deal(GameMode::Normal, 0);
  CancelManager::GetInstance()->Clear();
  OpenPassDialog();
  Tap("Pass#");
  StepUntil([] { return false; }, 30);
  OpenPassDialog();
  auto& stack = CancelManager::GetInstance()->cancelStack;
  ASSERT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack[0].cancelType, CancelType::CallBid);
  ui().CloseModuleWithoutAnime(BidDialogName());
  OpenTrump();
  ASSERT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack[0].cancelType, CancelType::SelectTrump);
}

TEST_F(BidDialog, TheIdleHintComesAfterThirtySecondsOrNinetyInQuickGameAndNeverAfterAChoice) {
  for (bool quick : {false, true}) {
    SCOPED_TRACE(quick);
    GameConst::quickGame = quick;
    tips.shown.clear();
    Deal(GameMode::Normal, 0);
    OpenPassDialog();
    const float wait = quick ? 90.f : 30.f;
    for (float t = 0.f; t < wait - 1.f; t += 1.f) eng().step(1.f);
    EXPECT_TRUE(tips.shown.empty());
    for (int t = 0; t < 3; ++t) eng().step(1.f);
    ASSERT_EQ(tips.shown.size(), 1u);
    EXPECT_EQ(tips.shown[0].key, "BidTips");
    EXPECT_EQ(tips.shown[0].time, 2.5f);
    EXPECT_EQ(tips.shown[0].parent, Module<BidModuleBase>(BidDialogName())->tipsTrans->object());
    ui().CloseModuleWithoutAnime(BidDialogName());
  }
  // A choice before the wait is over: the hint never comes.
  GameConst::quickGame = false;
  tips.shown.clear();
  OpenPassDialog();
  Tap("Pass#");
  for (int t = 0; t < 40; ++t) eng().step(1.f);
  EXPECT_TRUE(tips.shown.empty());
}

}  // namespace

namespace {

// However often the human taps, or auto-play presses, the bidding hears one answer.
TEST_F(BidDialog, ASecondChoiceWhileTheDialogClosesReachesNothing) {
  // Normal: "7" then "Pass", by handler and by tap.
  Deal(GameMode::Normal, 0);
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return OpenDialog("BidModule_Normal") != nullptr; }, 200));
  auto* normal = Module<PassBidModule>("BidModule_Normal");
  normal->ChooseNumber(7);
  normal->ChoosePass();
  normal->ChooseNumber(9);
  Tap("Pass#");
  ASSERT_TRUE(StepUntil([this] { return !BiddingRunning(); }, 3000));
  EXPECT_EQ(Player(0)->bidNumber, 7);
  EXPECT_FALSE(Player(0)->isPassBid);
  EXPECT_EQ(GC().trumpPlayerIndex, 0);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3})) << "each computer asked once after the human";
  EXPECT_EQ(Anim().turnIndex, 4);
  RunToPlay();

  // Spades: the confirmation twice.
  Deal(GameMode::Spades, 0);
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return OpenDialog("BidModule_Spades") != nullptr; }, 200));
  auto* spades = Module<BidModule_Spades>("BidModule_Spades");
  spades->PickNumber(4);
  spades->OnBidBtnClick();
  spades->PickNumber(6);
  spades->OnBidBtnClick();
  ASSERT_TRUE(StepUntil([this] { return !BiddingRunning(); }, 3000));
  EXPECT_EQ(Player(0)->bidNumber, 4);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Anim().turnIndex, 4);
  RunToPlay();

  // The trump: hearts, then diamonds.
  Deal(GameMode::Normal, 0);
  auto* trump = OpenTrump();
  trump->OnClickTrumpSuit(ToInt(CardSuit::Heart));
  trump->OnClickTrumpSuit(ToInt(CardSuit::Diamond));
  ASSERT_TRUE(RunToPlay());
  EXPECT_EQ(Player(0)->trumpSuit, CardSuit::Heart);
  EXPECT_EQ(GameController::defaultSuitOrder, GameDefine::GetDefaultSuitOrder(CardSuit::Heart));
  EXPECT_EQ(W("SuitLogo#")->image()->sprite()->name(), "Logo_Heart");
}

// In the guided game taps wait until 0.3 s after the show, when the step window
// opens; a lock left by a guided game cut short does not outlive the next opening.
TEST_F(BidDialog, TheGuidedGameLocksTapsUntilItsStepWindowAndNoLongerThanAnOpening) {
  Deal(GameMode::Normal, 0);
  stub.guided = true;
  BidModule_Normal::OpenBidDialog(true);
  auto* normal = Module<PassBidModule>("BidModule_Normal");
  ASSERT_NE(normal, nullptr);
  EXPECT_FALSE(normal->isCanClick);
  // Before the show has ended, taps do nothing.
  eng().stepFrames(6);
  normal->ChooseNumber(5);
  EXPECT_EQ(Player(0)->bidNumber, 0);
  ASSERT_TRUE(StepUntil([&] { return normal->isCanClick; }, 120));
  EXPECT_EQ(stub.firstBid, 1);
  Tap("5#");
  EXPECT_EQ(Player(0)->bidNumber, 5);

  // Cut short: a restart stops the 0.3 s wait; the next opening, outside the guided game, takes taps.
  Deal(GameMode::Normal, 0);
  BidModule_Normal::OpenBidDialog(true);
  StepUntil([&] { return stub.firstBid == 2; }, 120);
  GC().RestartGameStopAllCorAndAnim();
  ui().CloseModuleWithoutAnime("BidModule_Normal");
  stub.guided = false;
  eng().stepFrames(30);
  EXPECT_FALSE(normal->isCanClick) << "the lock the restart left";
  OpenPassDialog();
  EXPECT_TRUE(normal->isCanClick);
  Tap("Pass#");
  EXPECT_TRUE(Player(0)->isPassBid);

  // The trump dialog alike.
  Deal(GameMode::Normal, 0);
  stub.guided = true;
  GC().trumpPlayerIndex = GC().firstMovePlayerIndex = 0;
  Anim().SelectTrumpSuit();
  auto* trump = Module<SelectTrumpSuitModule>(SelectTrumpSuitModule::kModuleName);
  EXPECT_FALSE(trump->isCanClick);
  trump->OnClickTrumpSuit(ToInt(CardSuit::Club));
  EXPECT_EQ(Player(0)->trumpSuit, CardSuit::Spade);
  ASSERT_TRUE(StepUntil([&] { return trump->isCanClick; }, 120));
  EXPECT_EQ(stub.selectTrump, 1);
  Tap("ClubBtn#");
  EXPECT_EQ(Player(0)->trumpSuit, CardSuit::Club);
}

TEST_F(BidDialog, SpadesPicksMoveOneEdgeAndNilAsksForItsTip) {
  Deal(GameMode::Spades, 0);
  BidModule_Spades::OpenBidDialog(true);
  ASSERT_TRUE(StepUntil([this] { return OpenDialog("BidModule_Spades") != nullptr; }, 120));
  auto* d = Module<BidModule_Spades>("BidModule_Spades");
  // Everything is offered whatever the others bid; nothing chosen, nothing to confirm.
  Player(1)->bidNumber = 13;
  for (int n = 0; n <= 13; ++n) EXPECT_TRUE(Usable("BidModule_Spades", std::to_string(n) + "#")) << n;
  EXPECT_FALSE(Usable("BidModule_Spades", "Bid#"));
  EXPECT_FALSE(d->FindWidget("BidLightImage#")->image()->enabled());
  EXPECT_EQ(d->Edge(), nullptr);

  for (int n : {3, 5, 5}) Tap(std::to_string(n) + "#");
  EXPECT_EQ(Player(0)->bidNumber, 5);
  ASSERT_NE(d->Edge(), nullptr);
  EXPECT_EQ(d->Edge()->parent(), d->FindWidget("5#")->object());
  int edges = 0;
  for (int n = 0; n <= 13; ++n) {
    for (engine::Object* c : d->FindWidget(std::to_string(n) + "#")->object()->children())
      if (!c->isDestroyed() && c->name() == "WhiteEdge") ++edges;
    EXPECT_EQ(FaceOf("BidModule_Spades", n), n == 5 ? "NumBtn1" : "NumBtn0") << n;
  }
  EXPECT_EQ(edges, 1);
  EXPECT_TRUE(Usable("BidModule_Spades", "Bid#"));
  EXPECT_TRUE(d->FindWidget("BidLightImage#")->image()->enabled());
  EXPECT_TRUE(stub.tips.empty());

  // Nil: the tip is asked for at each nil pick (the tip service shows it once ever).
  Tap("0#");
  Tap("2#");
  Tap("0#");
  EXPECT_EQ(stub.tips, (std::vector<GuideTipType>{GuideTipType::SpadesSelectNil, GuideTipType::SpadesSelectNil}));
  EXPECT_EQ(Player(0)->bidNumber, 0);

  // The confirmation: the next opening starts with nothing chosen.
  Anim().isOnBid = true;
  Tap("Bid#");
  EXPECT_FALSE(d->isClickBid);
  StepUntil([] { return false; }, 40);
  BidModule_Spades::OpenBidDialog(true);
  eng().step();
  EXPECT_EQ(d->Edge(), nullptr);
  EXPECT_FALSE(Usable("BidModule_Spades", "Bid#"));
}

TEST_F(BidDialog, ATrumpPickSetsTheSuitOrderAndTheDimmerReturnsAtTheNextOpening) {
  const std::pair<CardSuit, const char*> picks[] = {
      {CardSuit::Spade, "SpadeBtn#"}, {CardSuit::Heart, "HeartBtn#"}, {CardSuit::Diamond, "DiamondBtn#"},
      {CardSuit::Club, "ClubBtn#"}};
  for (auto [suit, button] : picks) {
    SCOPED_TRACE(button);
    Deal(GameMode::Normal, 0, true);
    auto* d = OpenTrump();
    const float dim = d->bgMask->color().a;
    EXPECT_GT(dim, 0.f);
    Tap(button);
    EXPECT_EQ(Player(0)->trumpSuit, suit);
    EXPECT_EQ(GameController::defaultSuitOrder, GameDefine::GetDefaultSuitOrder(suit));
    // The hand is renumbered and sorted for the new order, suit by suit from the trump.
    int last = 0;
    for (CardInstance* c : Player(0)->cardsInHand) {
      const int at = GameController::PositionInSuitOrder(c->cardSuit);
      EXPECT_GE(at, last) << c->name();
      last = at;
    }
    eng().stepFrames(30);
    EXPECT_EQ(d->bgMask->color().a, 0.f);
    EXPECT_FALSE(d->object()->activeSelf());
    ASSERT_TRUE(RunToPlay());
    // Reopened: dim again.
    OpenTrump();
    EXPECT_FLOAT_EQ(d->bgMask->color().a, dim);
    ui().CloseModuleWithoutAnime(SelectTrumpSuitModule::kModuleName);
  }
}

TEST_F(BidDialog, ADialogHidesUnderAnotherAndStaysBelowIt) {
  Deal(GameMode::Normal, 0);
  AutoPlay::enabled = true;
  table->isLookingOther(true);
  BidModule_Normal::OpenBidDialog(true);
  auto* d = Module<PassBidModule>("BidModule_Normal");
  eng().stepFrames(120);
  EXPECT_EQ(d->myCanvasGroup->alpha(), 0.f);
  EXPECT_FALSE(d->myCanvasGroup->blocksRaycasts());
  EXPECT_EQ(d->object()->siblingIndex(), 0);
  EXPECT_FALSE(d->ChoiceTaken()) << "auto-play waits while the dialog is covered";
  table->isLookingOther(false);
  eng().step();
  EXPECT_EQ(d->myCanvasGroup->alpha(), 1.f);
  EXPECT_TRUE(d->myCanvasGroup->blocksRaycasts());
}

// A round resumed at the human's first bid or at his trump choice opens the dialog again, writing nothing new.
TEST_F(BidDialog, AResumedRoundReopensTheDialogItStoppedAt) {
  Deal(GameMode::Normal, 1);
  auto& stack = CancelManager::GetInstance()->cancelStack;
  CancelInit snapshot;
  snapshot.cancelType = CancelType::CallBid;
  CancelManager::GetInstance()->Clear();
  CancelManager::GetInstance()->AddItem(snapshot, false);
  GameData::isPlayingLastGame(true);
  BidModule_Normal::OpenBidDialog(false);
  EXPECT_EQ(Module("BidModule_Normal"), nullptr) << "only the loop opens it while resuming";
  Anim().playerIndex = 0;
  Anim().turnIndex = 0;
  Anim().CallBidAnim(true);
  ASSERT_TRUE(StepUntil([this] { return OpenDialog("BidModule_Normal") != nullptr; }, 120));
  EXPECT_EQ(stack.size(), 1u);
  EXPECT_TRUE(Player(0)->cardsInHand.front()->isShowingCardFace);
  Tap("6#");
  ASSERT_TRUE(StepUntil([this] { return !BiddingRunning(); }, 3000));
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(GC().trumpPlayerIndex, 0);
  // The trump choice, resumed from its snapshot, opens the trump dialog again.
  ASSERT_TRUE(StepUntil([this] { return OpenDialog(SelectTrumpSuitModule::kModuleName) != nullptr; }, 120));
  ui().CloseModuleWithoutAnime(SelectTrumpSuitModule::kModuleName);
  Anim().SelectTrumpSuit();
  ASSERT_TRUE(StepUntil([this] { return OpenDialog(SelectTrumpSuitModule::kModuleName) != nullptr; }, 120));
  ASSERT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack[0].cancelType, CancelType::SelectTrump);
}

// Auto-play answers by the human seat's computer rule, through the buttons.
TEST_F(BidDialog, AutoPlayAnswersWithTheHumanSeatsComputerRule) {
  AutoPlay::enabled = true;
  Deal(GameMode::Spades, 0, true);
  HandEvaluation spades(Player(0)->cardsInHand, GameController::defaultSuitOrder);
  const int nil = BidRule::SpadesBid(spades);
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return asked.size() == 3; }, 1000));
  EXPECT_EQ(Player(0)->bidNumber, nil);
  EXPECT_TRUE(Player(0)->hasBeenCallBid);
  RunBidding();
  RunToPlay();

  Deal(GameMode::Normal, 0, true);
  HandEvaluation hand(Player(0)->cardsInHand, GameController::defaultSuitOrder);
  BidTurn best;
  BidRule::BestSuitSearch(hand, best);
  auto* trump = OpenTrump();
  ASSERT_TRUE(StepUntil([&] { return trump->ChoiceTaken(); }, 120));
  EXPECT_EQ(Player(0)->trumpSuit, best.trumpSuit);
}

}  // namespace
