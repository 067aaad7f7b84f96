// The bidding as a player sees it, drawn headless into test-artifacts/bidding/:
// the bubbles over all four seats, the trump emblem mid-turn, and Part's open
// hand of the partner.
#include "BidFixture.h"

#include "engine/ui/RectTransform.h"
#include "game/bidding/BidModuleBase.h"

using namespace bidtest;

namespace {

class BidShot : public BidTest {
 protected:
  BidShot() : BidTest(true) {}
};

TEST_F(BidShot, BubblesOverEverySeat) {
  Deal(GameMode::Normal, 1, true);
  Script(1, {Bid(5)});
  Script(3, {Bid(6)});
  Script(0, {Bid(7)});
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return asked.size() == 4; }, 600));
  // The human's bubble in its pop, his hand face up.
  eng().stepFrames(30);
  Shoot("bidding/bubbles.png");
  for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(W("PlayerCallBid" + std::to_string(seat) + "#")->object()->activeSelf());
}

TEST_F(BidShot, TheTrumpEmblemMidTurn) {
  Deal(GameMode::Normal, 3, true);
  Script(3, {Bid(6)});
  Player(3)->trumpSuit = CardSuit::Diamond;
  ASSERT_TRUE(RunBidding());
  // Half way through its turn towards edge-on.
  auto* logo = W("SuitLogo#")->rectTransform();
  ASSERT_TRUE(StepUntil([&] { return std::abs(logo->localEulerAngles().y) > 40.f; }, 300));
  Shoot("bidding/trump_flip.png");
}

// A fresh table for each: the deal does not turn the last round's open cards back.
class PartShot : public BidShot, public ::testing::WithParamInterface<int> {};

TEST_P(PartShot, PartnersOpenHand) {
  const int declarer = GetParam();
  Deal(GameMode::Part, declarer, true);
  Script(declarer, {Bid(9)});
  ASSERT_TRUE(RunBidding());
  ASSERT_TRUE(RunToPlay());
  eng().stepFrames(30);
  Shoot("bidding/part_open_hand_declarer" + std::to_string(declarer) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Declarer, PartShot, ::testing::Values(0, 1, 3));

}  // namespace

namespace {

// Each dialog over a dealt table, on the reference screen and on a tall phone.
struct DialogShot {
  const char* name;
  GameMode mode;
};

template <int Width, int Height>
class DialogShots : public BidTest {
 protected:
  DialogShots() : BidTest(true, Width, Height) {}

  void ShootAll() {
    driveHuman = false;
    const std::string size = std::to_string(Width) + "x" + std::to_string(Height);
    // Normal with a standing 7, so the lower bids are greyed.
    Deal(GameMode::Normal, 0, true);
    Player(1)->bidNumber = 7;
    ShootBid("BidModule_Normal", "bidding/dialog_normal_" + size + ".png");
    Deal(GameMode::Part, 0, true);
    ShootBid("BidModule_Part", "bidding/dialog_part_" + size + ".png");
    Deal(GameMode::Gommeli, 0, true);
    Player(2)->bidNumber = 9;
    ShootBid("BidModule_Gommeli", "bidding/dialog_gommeli_" + size + ".png");
    // Spades with 4 picked and waiting for its confirmation.
    Deal(GameMode::Spades, 0, true);
    BidModuleBase::OpenBidDialog("BidModule_Spades", true);
    ASSERT_TRUE(StepUntil([this] { return OpenDialog("BidModule_Spades") != nullptr; }, 200));
    Tap("4#");
    StepUntil([] { return false; }, 10);
    Shoot("bidding/dialog_spades_" + size + ".png");
    ui().CloseModuleWithoutAnime("BidModule_Spades");
    // The trump choice of the human declarer, his hand face up since his bid.
    Deal(GameMode::Normal, 0, true);
    CardController::GetInstance()->ShowReallyCardFaceOnHand();
    StepUntil([] { return false; }, 90);
    GC().trumpPlayerIndex = 0;
    Anim().SelectTrumpSuit();
    ASSERT_TRUE(StepUntil([this] { return OpenDialog("SelectTrumpSuitModule") != nullptr; }, 200));
    Shoot("bidding/dialog_trump_" + size + ".png");
  }

  void ShootBid(const char* dialog, const std::string& file) {
    BidModuleBase::OpenBidDialog(dialog, true);
    ASSERT_TRUE(StepUntil([&] { return OpenDialog(dialog) != nullptr; }, 200));
    // The hand's cards have turned face up.
    StepUntil([] { return false; }, 90);
    Shoot(file);
    ui().CloseModuleWithoutAnime(dialog);
  }
};

using DialogShotsReference = DialogShots<540, 960>;
using DialogShotsTall = DialogShots<1080, 2400>;
TEST_F(DialogShotsReference, EachDialogOverTheTable) { ShootAll(); }
TEST_F(DialogShotsTall, EachDialogOverTheTable) { ShootAll(); }

}  // namespace
