/*
 * Lets the human declarer name trumps and passes the result to the table. OpenModuleView restores
 * the dimmer and writes the snapshot before the view opens; a tap or AutoAnswer's press then
 * reaches OnClickTrumpSuit, which settles the suit order, hides the panel and leaves the flight to
 * the emblem to the end of the dimmer's fade. maskAlpha_ and maskFade_ carry the dimmer's state
 * from one opening to the next.
 */
#include "game/bidding/SelectTrumpSuitModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/ai/BidRule.h"
#include "game/ai/HandEvaluation.h"
#include "game/bidding/BidTurns.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"

namespace Korvane::Quelt {

namespace {
constexpr float kMaskFadeTime = 0.3f;
constexpr const char* kSuitButtons[4] = {"SpadeBtn#", "HeartBtn#", "DiamondBtn#", "ClubBtn#"};  // by CardSuit
}  // namespace

void SelectTrumpSuitModule::onCreate() {
  DecisionDialog::onCreate();
  myCanvasGroup = object()->getComponent<engine::CanvasGroup>();
  // Keeps the template's alpha, because a pick fades the dimmer to 0 and OpenModuleView needs the
  // value to put back.
  if (bgMask) maskAlpha_ = bgMask->color().a;
  for (CardSuit s : kAllSuits) SuitButton(s);
}

engine::Button* SelectTrumpSuitModule::SuitButton(CardSuit suit) const {
  return FindWidget(kSuitButtons[ToInt(suit)])->button();
}

void SelectTrumpSuitModule::AddSelectTrumpState() { PushSnapshot(CancelType::SelectTrump, false); }

void SelectTrumpSuitModule::OpenModuleView() {
  engine::Log::info("进行王牌选择引导");
  BeginOpening();
  // The dimmer faded out after the last pick: it dims again, and a fade still running stops first.
  if (maskFade_) maskFade_->kill();
  maskFade_.reset();
  if (bgMask) {
    engine::Color c = bgMask->color();
    c.a = maskAlpha_;
    bgMask->setColor(c);
  }
  AddSelectTrumpState();
  DecisionDialog::OpenModuleView();
}

void SelectTrumpSuitModule::OpenFinish() {
  UnlockForGuide([] { GameLinks::guideManager().ShowPlayGuide_SelectTrump(); });
}

void SelectTrumpSuitModule::OnClickTrumpSuit(int cardSuitIndex) {
  PlayerInfo* human = Human();
  // TakeChoice comes last, so a tap refused by an earlier test never reaches it.
  if (!isCanClick || !IsSuitValue(cardSuitIndex) || !human || !TakeChoice()) return;
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::CommonBtnClick);
  if (Guided() && cardSuitIndex == ToInt(CardSuit::Spade))
    KorvaneFrame::UI::UIManager::GetInstance()->CloseModule("PlayGuide_SelectTrump");
  const CardSuit trump = static_cast<CardSuit>(cardSuitIndex);
  human->trumpSuit = trump;
  BidTurns::ApplyTrumpOrder(trump);
  HideView();
  // The flight needs only the trump copied here, while switching the object off needs the module
  // to be still alive when the fade ends.
  engine::WeakRef<SelectTrumpSuitModule> self = weakAs(this);
  auto done = [self, trump] {
    AnimationManager::GetInstance()->SelectTrumpSuitAnim(trump);
    if (SelectTrumpSuitModule* m = self.get()) m->object()->setActive(false);
  };
  if (!bgMask) {
    done();
    return;
  }
  maskFade_ = engine::UiTweens::fade(bgMask, 0.f, kMaskFadeTime)->onComplete(done);
}

// The suit of the human seat's best estimate.
void SelectTrumpSuitModule::AutoAnswer() {
  PlayerInfo* human = Human();
  if (!human) return;
  // The estimate uses the suit order in force now, before the pick changes it.
  HandEvaluation hand(human->cardsInHand, GameController::defaultSuitOrder);
  BidTurn best;
  BidRule::BestSuitSearch(hand, best);
  Press(SuitButton(best.trumpSuit));
}

}  // namespace Korvane::Quelt
