/*
 * Lets the human winner of a 3-5-8 round trade cards with the opponents who owe him exchanges, one
 * card at a time. SelectSwapCard marks a card, SwapToCard checks it against the opponent's highest
 * of that suit, SwapCardsAnim plays the move, and RecordSwap changes the hands and counts the
 * exchange off in swapTimesDic. UpdateBtnState then decides whether the dialog goes on or closes.
 * isOnClick bars a second exchange while one is running, and closing ends by clearing
 * AnimationManager's isOnBid.
 */
#include "game/bidding/RewardSwapModule.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/ai/CardSwap.h"
#include "game/core/CardInstance.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RoundScope.h"
#include "game/table/AnimationManager.h"
#include "game/table/ExchangeMoves.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

using engine::Vec3;
using Moves = ExchangeMoves;

namespace {

constexpr float kToastTime = 3.5f;
constexpr float kNothingToOfferClose = 0.4f;
constexpr float kShrinkTime = 0.4f;
constexpr float kResumeDelay = 0.2f;
// Player ids, 1 behind the left button and 2 behind the right; id - 1 is the index into the
// auto-play plans.
constexpr int kOpponents[2] = {1, 2};

std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }

PlayerInfo* PlayerOf(int id) {
  auto& ps = players();
  return id >= 0 && id < static_cast<int>(ps.size()) ? ps[id] : nullptr;
}

void SetHandTouchable(bool on) { GameLinks::gameModule().SetTouchable("Player0HandCard#", on); }

// The list is taken by value, so the caller's hand stays unchanged; With works the same way.
std::vector<CardInstance*> Without(std::vector<CardInstance*> cards, const CardInstance* gone) {
  std::erase(cards, gone);
  return cards;
}

std::vector<CardInstance*> With(std::vector<CardInstance*> cards, CardInstance* more) {
  cards.push_back(more);
  return cards;
}

}  // namespace

RewardSwapModule* RewardSwapModule::Instance() {
  return dynamic_cast<RewardSwapModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule(kModuleName));
}

void RewardSwapModule::OpenSwapCardsDialog() {
  KorvaneFrame::UI::UIManager::GetInstance()->LoadModule(kModuleName, KorvaneFrame::UI::CanvasType::UICanvas);
}

// Passing false empties the snapshot stack first, so this snapshot becomes the round's only one.
void RewardSwapModule::AddRewardSwapState() { PushSnapshot(CancelType::RewardSwapCard, false); }

void RewardSwapModule::onCreate() {
  DecisionDialog::onCreate();
  myCanvasGroup = object()->getComponent<engine::CanvasGroup>();
  FindWidget("TipsRoot#");
  TableLinks::Set(static_cast<IRewardSwapModule*>(this));
}

void RewardSwapModule::onDestroy() {
  // The link is cleared only while it still points here, so another instance that has registered
  // itself since is left in place.
  if (&TableLinks::rewardSwapModule() == static_cast<IRewardSwapModule*>(this))
    TableLinks::Set(static_cast<IRewardSwapModule*>(nullptr));
  DecisionDialog::onDestroy();
}

engine::Button* RewardSwapModule::SwapButton(int playerID) const {
  engine::RectTransform* rect = playerID == 1 ? SwapToLeftBtn : playerID == 2 ? SwapToRightBtn : nullptr;
  return rect ? rect->object()->getComponent<engine::Button>() : nullptr;
}

// ---------------------------------------------------------------------------
// Opening, the buttons, the choice

void RewardSwapModule::OpenModuleView() {
  BeginOpening();
  DecisionDialog::OpenModuleView();
  for (engine::RectTransform* button : {SwapToLeftBtn, SwapToRightBtn}) {
    if (!button) continue;
    // Closing shrinks the buttons to 0.1. Without stopping that tween and restoring the scale, a
    // quick reopening would show them tiny or still shrinking.
    engine::Tweens::kill(button->object());
    button->setLocalScale({1.f, 1.f, 1.f});
    // Both start switched off because UpdateBtnState skips an opponent without an entry in
    // swapTimesDic and so would leave an old button showing.
    button->object()->setActive(false);
  }
  selectToSwapCard = nullptr;
  isOnClick = false;
  autoPlanned_ = {false, false};
  // The snapshot is pushed only when there is a decision to make; an opening that offers nothing
  // leaves the stack alone.
  if (UpdateBtnState()) {
    AddRewardSwapState();
    return;
  }
  // Nothing to give anybody: say so and close; the hand takes no taps meanwhile.
  TableLinks::tipsManager().ShowNormalTips(kToastTime, "SandbagHint", "", true);
  SetHandTouchable(false);
  engine::WeakRef<RewardSwapModule> self = weakAs(this);
  DelayManager::DelayCallBack(kNothingToOfferClose, RoundScope::Bind([self] {
    if (RewardSwapModule* m = self.get()) m->CloseThisView();
  }));
}

// Shows a button where exchanges are still owed and CardSwap finds something to offer, and returns
// whether at least one is shown. It reads the live counts and hands, so it has to run after they
// change.
bool RewardSwapModule::UpdateBtnState() {
  PlayerInfo* human = Human();
  const auto& owed = GameController::GetInstance()->swapTimesDic;
  bool offered = false;
  for (int id : kOpponents) {
    const auto it = owed.find(CardSwap::Key(0, id));
    if (it == owed.end()) continue;
    PlayerInfo* opponent = PlayerOf(id);
    const bool offer = it->second != 0 && human && opponent && CardSwap::CanOffer(*human, *opponent);
    if (engine::RectTransform* button = id == 1 ? SwapToLeftBtn : SwapToRightBtn) button->object()->setActive(offer);
    offered = offered || offer;
  }
  return offered;
}

void RewardSwapModule::RefreshButtons() {
  const bool chosen = selectToSwapCard != nullptr;
  for (int id : kOpponents) {
    engine::Button* button = SwapButton(id);
    if (!button) continue;
    // While an exchange runs the buttons are disabled but keep their face.
    if (isOnClick) {
      button->setInteractable(false);
      continue;
    }
    button->setInteractable(chosen);
    const size_t face = chosen ? 1 : 0;
    if (auto* image = button->object()->getComponent<engine::Image>(); image && face < btnSprites.size())
      image->setSprite(btnSprites[face]);
  }
}

void RewardSwapModule::onUpdate() {
  // The buttons are derived anew from selectToSwapCard and isOnClick here, so code that changes
  // the choice needs to set only the field. It comes before the base update, which may press a
  // button for auto-play.
  RefreshButtons();
  DecisionDialog::onUpdate();
}

void RewardSwapModule::SelectSwapCard(CardInstance* card) {
  if (!card) return;
  if (selectToSwapCard) selectToSwapCard->SetEndHint();
  // A second tap on the same card takes the choice back. Tapping A, then B, moves the hint to B;
  // tapping B again leaves nothing chosen.
  if (card == selectToSwapCard) {
    selectToSwapCard = nullptr;
    return;
  }
  card->SetCardHint();
  selectToSwapCard = card;
}

void RewardSwapModule::SwapToCard(int playerID) {
  // One exchange at a time.
  if (isOnClick) return;
  if (!selectToSwapCard) {
    engine::Log::info("没有选择牌");
    return;
  }
  PlayerInfo* human = Human();
  PlayerInfo* opponent = PlayerOf(playerID);
  if (!human || !opponent || playerID == 0) return;
  const CardSuit suit = selectToSwapCard->cardSuit;
  CardInstance* theirs = CardSwap::Highest(*opponent, suit);
  // With a 9 chosen, an opponent whose highest in the suit is 12 gives it up. If his highest is 7,
  // or he has none, the toast appears and the card stays chosen.
  if (theirs && theirs->number >= selectToSwapCard->number) {
    // Set before the animation starts, so that taps during it are refused; RecordSwap clears it.
    isOnClick = true;
    UpdateBtnState();
    SwapCardsAnim(selectToSwapCard, theirs, human, opponent);
    return;
  }
  auto& tips = TableLinks::tipsManager();
  tips.ShowNormalTipsWithTarget(kToastTime, "Tips_notBiggerCard", tips.SuitSymbol(suit), FindWidget("TipsRoot#")->object());
}

// ---------------------------------------------------------------------------
// The exchange

void RewardSwapModule::SwapCardsAnim(CardInstance* swapCard, CardInstance* beSwapedCard, PlayerInfo* playerInfo,
                                     PlayerInfo* beSwapedPlayer) {
  SetHandTouchable(false);
  // Without a table there is nothing to animate and the exchange is recorded at once, within this
  // call.
  if (!Moves::OnTable()) {
    RecordSwap(swapCard, beSwapedCard, playerInfo, beSwapedPlayer);
    return;
  }
  const bool left = beSwapedPlayer->seatNumber == SeatNumber::One;
  const float side = left ? -90.f : 90.f;
  // The working hands: the chosen card changes sides first.
  const auto mine = Without(Moves::Present(playerInfo->cardsInHand), swapCard);
  const auto theirs = With(Moves::Present(beSwapedPlayer->cardsInHand), swapCard);

  Moves::PlaySound(SoundType::GetCardTrick);
  auto first = engine::Tweens::sequence();
  first->append(engine::Tweens::empty(0.4f));
  {
    const auto cards = Moves::InHandOrder(theirs);
    const auto places = Moves::PlacesAt(*beSwapedPlayer, cards);
    for (size_t k = 0; k < cards.size() && k < places.size(); ++k) {
      Moves::ToArea(cards[k], *beSwapedPlayer, false);
      Moves::Join(*first, Moves::MoveTo(cards[k], places[k]));
      // The chosen card turns over on its way, tilted to the side the opponent sits on; the rest
      // of his cards just move to make room.
      if (cards[k] == swapCard)
        Moves::Join(*first, Moves::TurnOver(swapCard, {0.f, -90.f, side}, {0.f, 88.f, side}, {0.f, 0.f, side}, false));
    }
  }
  {
    const auto cards = Moves::InHandOrder(mine);
    const auto places = Moves::PlacesAt(*playerInfo, cards);
    for (size_t k = 0; k < cards.size() && k < places.size(); ++k) {
      Moves::ToArea(cards[k], *playerInfo, true);
      Moves::Join(*first, Moves::MoveTo(cards[k], places[k]));
      Moves::Join(*first, Moves::TurnTo(cards[k], Moves::ArcAngle(places[k])));
    }
  }
  // Holds the first half for a second before the opponent's card sets off.
  first->appendInterval(1.f);

  // Then the opponent's card comes over and turns face up.
  engine::WeakRef<RewardSwapModule> self = weakAs(this);
  // The two lists are captured by value because this function has returned by the time the
  // callback runs.
  first->onComplete(RoundScope::Bind([self, swapCard, beSwapedCard, playerInfo, beSwapedPlayer, mine, theirs, left] {
    Moves::PlaySound(SoundType::GetCardTrick);
    const float tilt = left ? -25.f : 25.f;
    auto second = engine::Tweens::sequence();
    second->append(engine::Tweens::empty(0.4f));
    {
      const auto cards = Moves::InHandOrder(With(mine, beSwapedCard));
      const auto places = Moves::PlacesAt(*playerInfo, cards);
      for (size_t k = 0; k < cards.size() && k < places.size(); ++k) {
        Moves::ToArea(cards[k], *playerInfo, true);
        Moves::Join(*second, Moves::MoveTo(cards[k], places[k]));
        const Vec3 angle = Moves::ArcAngle(places[k]);
        if (cards[k] == beSwapedCard)
          Moves::Join(*second, Moves::TurnOver(beSwapedCard, {0.f, -90.f, tilt}, {0.f, 88.f, tilt}, angle, true));
        else
          Moves::Join(*second, Moves::TurnTo(cards[k], angle));
      }
    }
    {
      const auto cards = Moves::InHandOrder(Without(theirs, beSwapedCard));
      const auto places = Moves::PlacesAt(*beSwapedPlayer, cards);
      for (size_t k = 0; k < cards.size() && k < places.size(); ++k) {
        Moves::ToArea(cards[k], *beSwapedPlayer, false);
        Moves::Join(*second, Moves::MoveTo(cards[k], places[k]));
      }
    }
    // The hands are changed only after both halves have played, and only if the dialog still
    // exists.
    second->onComplete(RoundScope::Bind([self, swapCard, beSwapedCard, playerInfo, beSwapedPlayer] {
      if (RewardSwapModule* m = self.get()) m->RecordSwap(swapCard, beSwapedCard, playerInfo, beSwapedPlayer);
    }));
  }));
}

void RewardSwapModule::RecordSwap(CardInstance* swapCard, CardInstance* beSwapedCard, PlayerInfo* playerInfo,
                                  PlayerInfo* beSwapedPlayer) {
  selectToSwapCard = nullptr;
  isOnClick = false;
  // The key runs from the giver to the opponent. With 2 owed, the first exchange leaves 1 and the
  // dialog may go on; at 0 this opponent's button goes away. Both the count and the trade must be
  // done before UpdateBtnState reads them.
  --GameController::GetInstance()->swapTimesDic[CardSwap::Key(playerInfo->playerID, beSwapedPlayer->playerID)];
  SwapCardAfterPlayers(swapCard, beSwapedCard, playerInfo, beSwapedPlayer);
  if (UpdateBtnState()) {
    SetHandTouchable(true);
    // The dialog stays open for another exchange, so auto-play waits its full time again instead
    // of answering on the next update.
    RestartAutoPlayWait();
    return;
  }
  CloseThisView();
}

void RewardSwapModule::SwapCardAfterPlayers(CardInstance* swapCard, CardInstance* beSwapedCard, PlayerInfo* playerInfo,
                                            PlayerInfo* beSwapedPlayer) {
  CardSwap::Trade({{swapCard, beSwapedCard}}, *playerInfo, *beSwapedPlayer);
  AnimationManager::GetInstance()->SetShowBidOnSwapCards(playerInfo->playerID, beSwapedPlayer->playerID, true, 1);
}

// ---------------------------------------------------------------------------
// Closing

void RewardSwapModule::CloseThisView() {
  // The latch stands for the whole opening here: single exchanges don't take it, since that would
  // block touches and stop auto-play after the first. It also keeps a second close from running
  // the ending twice.
  if (!TakeChoice()) return;
  HideView();
  if (SwapToLeftBtn) engine::Tweens::scale(SwapToLeftBtn->object(), 0.1f, kShrinkTime);
  engine::WeakRef<RewardSwapModule> self = weakAs(this);
  auto done = RoundScope::Bind([self] {
    if (RewardSwapModule* m = self.get()) m->object()->setActive(false);
    // This stands outside the test of self, so isOnBid is cleared even if the dialog has been
    // destroyed. It comes about 0.6 s after closing starts: 0.4 s of shrinking, then 0.2 s.
    DelayManager::DelayCallBack(kResumeDelay, RoundScope::Bind([] { AnimationManager::GetInstance()->isOnBid = false; }));
  });
  // The ending hangs on the right button's tween alone, so that it runs once; without that button
  // it is called directly.
  if (!SwapToRightBtn) {
    done();
    return;
  }
  engine::Tweens::scale(SwapToRightBtn->object(), 0.1f, kShrinkTime)->setEase(engine::Ease::OutBack)->onComplete(done);
}

// The human seat's computer rule: the cards its plan for the whole count gives,
// each to the opponent it was planned for, player 1's first. The plan is made
// once per opening from the hands as they stood; once it is used up while an
// exchange is still offered, the next one is planned from the hands as they are.
void RewardSwapModule::AutoAnswer() {
  PlayerInfo* human = Human();
  if (isOnClick || !human) return;
  const auto& owed = GameController::GetInstance()->swapTimesDic;
  for (int id : kOpponents) {
    const auto it = owed.find(CardSwap::Key(0, id));
    PlayerInfo* opponent = PlayerOf(id);
    engine::Button* button = SwapButton(id);
    // An opponent is passed over when nothing is owed or his button is not shown, and the loop
    // tries the other one.
    if (it == owed.end() || it->second <= 0 || !opponent || !button || !button->object()->activeSelf()) continue;
    auto& plan = autoPlans_[id - 1];
    if (!autoPlanned_[id - 1]) {
      plan = CardSwap::WinnerPlan(*human, *opponent, it->second);
      autoPlanned_[id - 1] = true;
    }
    // Cards the human no longer owns drop out of the plan, such as those given in earlier
    // exchanges.
    std::erase_if(plan, [human](const auto& pair) { return pair.first->owner != human; });
    if (plan.empty()) plan = CardSwap::WinnerPlan(*human, *opponent, 1);
    if (plan.empty()) continue;
    CardInstance* give = plan.front().first;
    // SelectSwapCard toggles, so calling it for the card already chosen would clear the choice.
    if (selectToSwapCard != give) SelectSwapCard(give);
    // The button is disabled until a card is chosen. Without this refresh it could still be so
    // from the last update, and Press acts only on an interactable button.
    RefreshButtons();
    Press(button);
    // One exchange per call; the next waits until RecordSwap restarts the wait.
    return;
  }
}

}  // namespace Korvane::Quelt
