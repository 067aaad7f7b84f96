/*
 * Offers the human the bids above the standing one and carries out his answer. Opening first makes
 * all numbers usable, then darkens those that no longer beat the table. A tap and auto-play both
 * end in ChooseNumber or ChoosePass, which write the answer into the human's record before Answer
 * plays the bubble and closes the dialog.
 */
#include "game/bidding/PassBidModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/ai/BidRule.h"
#include "game/ai/HandEvaluation.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"

namespace Korvane::Quelt {

namespace {
void PlayClick() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::CommonBtnClick);
}
}  // namespace

void PassBidModule::OpenModuleView() {
  BeginOpening();
  InitBidState();
  FinishOpening();
}

void PassBidModule::InitBidState() {
  DestroyTips();
  // This must come before SetChooseButtonBright, which only disables: numbers darkened in an
  // earlier opening would otherwise stay dark.
  BackToWhite();
  SetChooseButtonBright();
  AddChooseBidState();
  if (engine::Text* t = FindWidget("PassText#")->text())
    t->setText(LanguageService::Instance()->GetStringByKey("Pass", "Not Found"));
}

void PassBidModule::BackToWhite() {
  for (int n = range_.first; n <= range_.last; ++n) {
    if (engine::Button* b = NumberButton(n)) b->setInteractable(true);
    SetNumberFace(n, 0);
  }
}

// With a floor of 6, a standing bid of 7 and an 8 from a seat that has since passed, the result is
// 7. The floor is also the least it can return.
int PassBidModule::StandingBid() const {
  int standing = range_.floor;
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p && !p->isPassBid) standing = std::max(standing, p->bidNumber);
  return standing;
}

void PassBidModule::SetChooseButtonBright() {
  const int standing = StandingBid();
  // With buttons from 7 up and a standing bid of 8, 7 and 8 go dark; a standing bid below the
  // first button darkens none.
  for (int n = range_.first; n <= range_.last && n <= standing; ++n) {
    if (engine::Button* b = NumberButton(n)) b->setInteractable(false);
    SetNumberFace(n, 2);
  }
}

void PassBidModule::OpenFinished() {
  if (!range_.guided) return;
  UnlockForGuide([] { GameLinks::guideManager().ShowPlayGuide_FirstBid(); });
}

void PassBidModule::onFirstFrame() {
  engine::WeakRef<PassBidModule> self = weakAs(this);
  BindButtons(
      [self](int n) {
        if (PassBidModule* m = self.get()) m->ChooseNumber(n);
      },
      "Pass#",
      [self] {
        if (PassBidModule* m = self.get()) m->ChoosePass();
      });
}

void PassBidModule::ChooseNumber(int n) {
  PlayerInfo* human = Human();
  // TakeChoice has to be tested last, because it closes the latch: a tap refused for another
  // reason must not use up the opening. The same order holds in ChoosePass.
  if (!isCanClick || !human || !TakeChoice()) return;
  PlayClick();
  human->bidNumber = n;
  if (range_.guided && Guided() && n == 5) KorvaneFrame::UI::UIManager::GetInstance()->CloseModule("PlayGuide_FirstBid");
  // Index 0 is the human. He can be named holder without a comparison because the buttons at or
  // below the standing bid are disabled.
  GameController::GetInstance()->trumpPlayerIndex = 0;
  Answer(human);
}

void PassBidModule::ChoosePass() {
  PlayerInfo* human = Human();
  if (!isCanClick || !human || !TakeChoice()) return;
  PlayClick();
  // His earlier bidNumber stays as it was; StandingBid leaves him out through this flag.
  human->isPassBid = true;
  Answer(human);
}

void PassBidModule::Answer(PlayerInfo* human) {
  AnimationManager::GetInstance()->CallBidPlayerAnim(human);
  human->hasBeenDropCard = false;
  KorvaneFrame::UI::UIManager::GetInstance()->CloseModule(ModuleName());
}

// The human seat's computer rule, answered with the button it names (Pass when
// that bid is not offered).
void PassBidModule::AutoAnswer() {
  PlayerInfo* human = Human();
  if (!human) return;
  HandEvaluation hand(human->cardsInHand, GameController::defaultSuitOrder);
  const BidTurn t = BidRule::SeatTurn(hand, *human, Guided(), [this] { return engine().random().range(0, 2); });
  engine::Button* number = (!t.isPassBid && t.bidNumber >= range_.first && t.bidNumber <= range_.last)
                               ? NumberButton(t.bidNumber)
                               : nullptr;
  // If the rule names 7 while the standing bid is 8, button 7 is not interactable and Pass is
  // pressed. Going through the button brings the answer under the same latch as a tap.
  Press(number && number->interactable() ? number : FindWidget("Pass#")->button());
}

}  // namespace Korvane::Quelt
