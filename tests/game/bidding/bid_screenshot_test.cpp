// The bidding as a player sees it, drawn headless into test-artifacts/bidding/:
// the bubbles over all four seats, the trump emblem mid-turn, and Part's open
// hand of the partner.
#include "BidFixture.h"

#include "engine/ui/RectTransform.h"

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
