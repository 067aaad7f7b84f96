// The end of the bidding: the all-pass contracts, the declarer's trump and its
// animation, the reset of passed bids, each mode's hand-over to play with its
// timing, the open hand of Part, and a restart during the hand-over.
#include "BidFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/SpriteManger.h"
#include "framework/ui/UISprites.h"
#include "game/core/CardInstance.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"

using namespace bidtest;

namespace {

class BidEnd : public BidTest {
 protected:
  // Everyone passes with an estimate in hand; the first mover's own suit is `suit`.
  void AllPass(GameMode mode, int firstMover, CardSuit suit) {
    Deal(mode, firstMover);
    for (auto& s : seats) s->script = {Pass(6)};
    Player(firstMover)->trumpSuit = suit;
  }
  std::string LogoSprite() { return W("SuitLogo#")->image()->sprite()->name(); }
  static std::string SuitLogo(CardSuit suit) {
    return KorvaneFrame::UI::UISprites::FromRecord(SpriteManger::GetSuitSprite("Logo", ToInt(suit), false))->name();
  }
};

TEST_F(BidEnd, NobodyBidsAndTheFirstMoverDeclaresWithTheModesContract) {
  const std::tuple<GameMode, int, int> cases[] = {
      {GameMode::Normal, 3, 4}, {GameMode::Part, 1, 7}, {GameMode::Gommeli, 2, 7}};
  for (auto [mode, firstMover, contract] : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    AllPass(mode, firstMover, CardSuit::Club);
    ASSERT_TRUE(RunBidding());
    EXPECT_EQ(GC().trumpPlayerIndex, firstMover);
    EXPECT_EQ(GC().firstMovePlayerIndex, firstMover);
    EXPECT_EQ(Anim().playerIndex, firstMover);
    EXPECT_EQ(Player(firstMover)->bidNumber, contract);
    EXPECT_TRUE(Player(firstMover)->isPassBid) << "the declarer keeps his pass";
    EXPECT_EQ(GameController::defaultSuitOrder, GameDefine::GetDefaultSuitOrder(CardSuit::Club));
    ASSERT_TRUE(RunToPlay());
    // Every other passed bid is cleared; the emblem shows the trump; the declarer leads.
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
      if (p->playerID != firstMover) {
        EXPECT_EQ(p->bidNumber, 0) << p->playerID;
      }
    }
    EXPECT_EQ(Player(firstMover)->bidNumber, contract);
    EXPECT_EQ(LogoSprite(), SuitLogo(CardSuit::Club));
    EXPECT_EQ(GC().nowMovePlayerIndex, firstMover);
    EXPECT_TRUE(flow->isAiTurn);
    EXPECT_FALSE(flow->isPlayerTurn);
  }
}

TEST_F(BidEnd, ThreePassesInPartLeaveTheBidderHisOwnContract) {
  Deal(GameMode::Part, 0);
  Script(1, {Bid(9)});
  Player(1)->trumpSuit = CardSuit::Diamond;
  ASSERT_TRUE(RunBidding());
  EXPECT_EQ(GC().trumpPlayerIndex, 1);
  EXPECT_EQ(Player(1)->bidNumber, 9);
  EXPECT_EQ(GC().firstMovePlayerIndex, 1);
}

// The trump suit leaves the declarer's bubble for the emblem in 2.5 s; the
// emblem turns edge-on and back with the new suit; the picture returns home.
TEST_F(BidEnd, TheTrumpFliesToTheEmblemWhichTurnsToIt) {
  Deal(GameMode::Normal, 2);
  Script(2, {Bid(6)});
  Player(2)->trumpSuit = CardSuit::Heart;
  ASSERT_TRUE(RunBidding());
  auto* image = W("PlayerBidImage2#");
  auto* logo = W("SuitLogo#")->rectTransform();
  EXPECT_EQ(image->object()->parent(), W("TableLogo#")->object());
  // 1.8 s in, the emblem starts to turn edge-on; at 2.1 s it takes the trump's picture.
  ASSERT_TRUE(StepUntil([&] { return std::abs(logo->localEulerAngles().y) > 1.f; }, 200));
  const auto before = LogoSprite();
  eng().stepFrames(24);
  EXPECT_NE(LogoSprite(), before);
  EXPECT_EQ(LogoSprite(), SuitLogo(CardSuit::Heart));
  EXPECT_EQ(image->object()->parent(), W("PlayerCallBid2#")->object());
  EXPECT_FALSE(W("PlayerBidText2#")->object()->activeSelf());
  EXPECT_FALSE(flow->hasBeenChooseBid);
  ASSERT_TRUE(RunToPlay());
  EXPECT_NEAR(logo->localEulerAngles().y, 0.f, 0.01f);
}

// From ChooseBidMissType: 0.4 s, then the bubbles fade for 1 s, then play begins;
// in the three-player modes after the computer declarer's kitty exchange of
// 1.6 s (which in Fixed starts after the 0.4 s, without a fade).
TEST_F(BidEnd, PlayBeginsWhenTheBubblesHaveFaded) {
  const std::tuple<GameMode, int, float> cases[] = {
      {GameMode::Normal, 0, 1.4f}, {GameMode::Spades, 2, 1.4f}, {GameMode::Part, 3, 1.4f},
      {GameMode::Gommeli, 1, 3.f}, {GameMode::Fixed, 2, 2.f}};
  for (auto [mode, declarer, seconds] : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    Deal(mode, declarer);
    GC().trumpPlayerIndex = GC().firstMovePlayerIndex = declarer;
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) p->hasBeenCallBid = true;
    Anim().ChooseBidMissType();
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) EXPECT_FALSE(p->hasBeenCallBid);
    const int frames = static_cast<int>(seconds * 60.f);
    eng().stepFrames(frames - 6);
    EXPECT_FALSE(flow->hasBeenChooseBid);
    eng().stepFrames(9);
    EXPECT_TRUE(flow->hasBeenChooseBid);
    EXPECT_EQ(GC().nowMovePlayerIndex, declarer);
    EXPECT_EQ(flow->isPlayerTurn, declarer == 0);
    EXPECT_EQ(flow->isAiTurn, declarer != 0);
    StepUntil([] { return false; }, 60);
  }
}

TEST_F(BidEnd, SpadesHasNoTrumpChoiceAndTheFirstMoverLeads) {
  Deal(GameMode::Spades, 2);
  for (int i = 0; i < 4; ++i) Script(i, {Bid(i + 1)});
  GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(CardSuit::Heart);
  const auto logo = LogoSprite();
  ASSERT_TRUE(RunBidding());
  EXPECT_EQ(GameController::defaultSuitOrder, GameDefine::GetDefaultSuitOrder(CardSuit::Spade));
  ASSERT_TRUE(RunToPlay(120));
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_FALSE(W("PlayerBidImage" + std::to_string(seat) + "#")->object()->activeSelf()) << seat;
  EXPECT_EQ(LogoSprite(), logo);
  EXPECT_EQ(GC().trumpPlayerIndex, 0);
  EXPECT_EQ(GC().nowMovePlayerIndex, 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Player(i)->bidNumber, i + 1);
}

TEST_F(BidEnd, FixedKeepsTheFirstMoversEstimateBesideHisTarget) {
  Deal(GameMode::Fixed, 1);
  SeatOf(1).fixedEstimate = 9;
  SeatOf(1).fixedSuit = CardSuit::Diamond;
  ASSERT_TRUE(RunBidding());
  ASSERT_TRUE(RunToPlay());
  EXPECT_EQ(GC().trumpPlayerIndex, 1);
  EXPECT_EQ(Player(1)->trumpSuit, CardSuit::Diamond);
  EXPECT_EQ(Player(1)->bidNumber, 9);
  EXPECT_EQ(Player(1)->getCardTrick, -8);
  EXPECT_EQ(Player(2)->getCardTrick, -5);
  EXPECT_EQ(Player(0)->getCardTrick, -3);
  EXPECT_EQ(Player(2)->bidNumber, -5) << "nobody passed: no bid is cleared";
}

// The declarer's partner lays his hand open: the top or a side hand face up on
// its open slots, or, with the partner declaring, the human's own hand; the
// partner's seat stays in sight where it was, beside his open hand.
TEST_F(BidEnd, InPartThePartnersHandLiesOpen) {
  for (int declarer : {0, 1, 2}) {
    SCOPED_TRACE(declarer);
    guide.tips.clear();
    Deal(GameMode::Part, declarer);
    engine::Vec2 home[4];
    for (int seat = 0; seat < 4; ++seat) home[seat] = W("Player" + std::to_string(seat) + "#")->rectTransform()->anchoredPosition();
    Script(declarer, {Bid(8)});
    ASSERT_TRUE(RunBidding());
    ASSERT_TRUE(RunToPlay());
    eng().stepFrames(30);  // the open hand's last cards land just after play is handed over
    const int partnerId = (declarer + 2) % 4;
    PlayerInfo* partner = Player(partnerId);
    auto* panel = W("Player" + std::to_string(partnerId) + "#")->MyCanvasGroup();
    EXPECT_EQ(panel->alpha(), 1.f);
    EXPECT_TRUE(panel->blocksRaycasts());
    EXPECT_EQ(W("Player" + std::to_string(partnerId) + "#")->rectTransform()->anchoredPosition(), home[partnerId]);
    if (partnerId != 0) {
      auto* pos = CardPosManager::GetInstance();
      const auto slots = partnerId == 2 ? pos->CardsHorizontal_Open(partner) : pos->CardsVertical_Open(partner);
      const int n = static_cast<int>(slots.size());
      ASSERT_EQ(n, 13);
      for (int j = 0; j < n; ++j) {
        CardInstance* c = partner->cardsInHand[j];
        EXPECT_TRUE(c->isShowingCardFace) << j;
        const engine::Vec3 want = partnerId == 1 ? slots[j] : slots[n - 1 - j];
        auto* rect = dynamic_cast<CardView*>(c->view)->myRect;
        EXPECT_NEAR(rect->anchoredPosition().x, want.x, 0.5f) << j;
        EXPECT_NEAR(rect->anchoredPosition().y, want.y, 0.5f) << j;
      }
    }
    EXPECT_EQ(guide.tips, std::vector<GuideTipType>{GuideTipType::PartOpenHandCards});
    EXPECT_FALSE(Anim().isEndBid);
  }
}

// A restart during the hand-over's fade (its wait lasts longer than the fade's
// rest) must not hand the abandoned round over to play.
TEST_F(BidEnd, ARestartDuringTheHandOverRaisesNoFlag) {
  Deal(GameMode::Normal, 1);
  Script(1, {Bid(6)});
  ASSERT_TRUE(RunBidding());
  ASSERT_TRUE(StepUntil([this] { return !W("PlayerCallBid2#")->object()->activeSelf() ||
                                        W("PlayerCallBid2#")->MyCanvasGroup()->alpha() < 0.9f; },
                        400));
  GC().RestartGameStopAllCorAndAnim();
  eng().stepFrames(90);
  EXPECT_FALSE(flow->hasBeenChooseBid);
  EXPECT_FALSE(flow->isAiTurn);
  EXPECT_FALSE(flow->isPlayerTurn);
}

}  // namespace
