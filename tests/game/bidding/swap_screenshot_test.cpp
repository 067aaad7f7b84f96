// The exchanges as a player sees them, drawn headless into
// test-artifacts/exchanges/: the kitty dialog with two cards lifted, a
// computer winner's 3-5-8 exchange with the human in flight, and the human's
// 3-5-8 exchange dialog with a card chosen.
#include "ExchangeFixture.h"

#include "game/ai/CardSwap.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/assets/SpriteManger.h"
#include "framework/ui/UISprites.h"

using namespace bidtest;

namespace {

class SwapShot : public ExchangeTest {
 protected:
  SwapShot() : ExchangeTest(true) {}
  // Time passes undrawn; only the shot is drawn.
  void Undrawn(int frames) { eng().stepFrames(frames); }
  // The human declared with this trump: the hands in its order, his face up, the emblem showing it.
  void Declared(CardSuit trump) {
    GC().trumpPlayerIndex = GC().firstMovePlayerIndex = 0;
    Player(0)->trumpSuit = trump;
    GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(trump);
    CardController::GetInstance()->UpdateCardInHandListIndex();
    for (CardInstance* c : Player(0)->cardsInHand) c->ShowReallyCardFace();
    W("SuitLogo#")->image()->setSprite(
        KorvaneFrame::UI::UISprites::FromRecord(SpriteManger::GetSuitSprite("Logo", ToInt(trump), false)));
    Undrawn(30);
  }
};

TEST_F(SwapShot, KittyDialogWithTwoCardsLifted) {
  DealExchange(GameMode::Gommeli, 0, true);
  Declared(CardSuit::Diamond);
  Anim().ChooseBidMissType();
  ASSERT_TRUE(StepUntil([this] { return OpenDialog("SwapCardsModule") != nullptr; }, 200));
  Undrawn(20);  // the instruction fades in
  TapCard(Player(0)->cardsInHand[3]);
  TapCard(Player(0)->cardsInHand[9]);
  Shoot("exchanges/kitty_dialog.png");
  EXPECT_EQ(Player(0)->swapCards.size(), 2u);
}

// Player 1 took two tricks too many, the human two too few: player 1's low
// cards fly to the human, who will receive them face up; 1 s later the
// human's high cards go back.
TEST_F(SwapShot, AComputerWinnersExchangeInFlight) {
  LastRound(-2, 2, 0);
  DealExchange(GameMode::Fixed, 2, true);
  const CardSwap::Plan plan = CardSwap::WinnerPlan(*Player(1), *Player(0), 2);
  ASSERT_EQ(plan.size(), 2u);
  std::set<std::string> after = Held(0);
  for (const auto& [give, take] : plan) {
    after.erase(take->name());
    after.insert(give->name());
  }
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return !calls.empty(); }, 300));
  Undrawn(17);  // the human's new cards have just turned face up
  Shoot("exchanges/fixed_exchange_first_half.png");
  Undrawn(70);
  Shoot("exchanges/fixed_exchange_second_half.png");
  ASSERT_TRUE(StepUntil([this] { return !Anim().isOnBid; }, 100));
  Undrawn(20);
  Shoot("exchanges/fixed_exchange_done.png");
  EXPECT_EQ(Held(0), after);
}

TEST_F(SwapShot, TheHumansExchangeDialogWithACardChosen) {
  LastRound(2, -1, -1);
  DealExchange(GameMode::Fixed, 1, true);
  Anim().CallBidAnim();
  ASSERT_TRUE(StepUntil([this] { return OpenDialog("RewardSwapModule") != nullptr; }, 300));
  RewardSwapModule* dialog = ExchangeDialog();
  ASSERT_TRUE(dialog->SwapButton(1)->object()->activeSelf() || dialog->SwapButton(2)->object()->activeSelf());
  TapCard(Player(0)->cardsInHand[12]);
  Undrawn(2);
  Shoot("exchanges/exchange_dialog.png");
  EXPECT_NE(dialog->selectToSwapCard, nullptr);
}

}  // namespace
