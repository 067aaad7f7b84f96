/*
 * Lets the human pick a Spades number, change it freely and then confirm it. Opening resets the
 * board through InitBidState; PickNumber then writes the bid into the human's PlayerInfo and
 * redraws from there, and OnBidBtnClick makes it final and closes the dialog. isClickBid marks the
 * time between pick and confirmation, and both the highlight and the confirmation depend on it.
 * Auto-play presses the same two buttons instead of setting the bid itself.
 */
#include "game/bidding/BidModule_Spades.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "framework/ui/UiTemplateLoader.h"
#include "game/ai/BidRule.h"
#include "game/ai/HandEvaluation.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerInfo.h"
#include "game/table/AnimationManager.h"

namespace Korvane::Quelt {

namespace {
void PlayClick() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::CommonBtnClick);
}
std::string BidText() { return LanguageService::Instance()->GetStringByKey("Bid", "Not Found"); }
}  // namespace

void BidModule_Spades::onCreate() {
  BidModuleBase::onCreate();
  FindWidget("Bid#");
}

void BidModule_Spades::OpenModuleView() {
  BeginOpening();
  InitBidState();
  FinishOpening();
}

void BidModule_Spades::InitBidState() {
  DestroyTips();
  // Must be cleared before SetChooseButtonBright below, which then returns early, so a bidNumber
  // left in PlayerInfo does not light up as a choice.
  isClickBid = false;
  BackToWhite();
  SetChooseButtonBright();
  UpdateBidBtnState(false);
  AddChooseBidState();
  if (engine::Text* t = FindWidget("BidText#")->text()) t->setText(BidText());
}

void BidModule_Spades::BackToWhite() {
  for (int n = 0; n <= 13; ++n) {
    if (engine::Button* b = NumberButton(n)) b->setInteractable(true);
    SetNumberFace(n, 0);
  }
  if (engine::Object* edge = edge_.get()) engine().destroy(edge);
  // Forgets the frame along with destroying it, so the next pick creates a new one instead of
  // moving the old.
  edge_.reset();
}

void BidModule_Spades::SetChooseButtonBright() {
  PlayerInfo* human = Human();
  const int chosen = human ? human->bidNumber : -1;
  if (!isClickBid) return;
  // Repaints the whole row, which also clears the previous pick: after 4 and then 7, button 4
  // returns to face 0 and 7 gets face 1.
  for (int n = 0; n <= 13; ++n) SetNumberFace(n, n == chosen ? 1 : 0);
  if (chosen < 0 || chosen > 13) return;
  engine::Object* button = FindWidget(std::to_string(chosen) + "#")->object();
  engine::Object* edge = edge_.get();
  if (!edge) {
    auto tpl = AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>("WhiteEdge");
    if (!tpl) throw engine::LookupError("BidModule_Spades: the template \"WhiteEdge\" is missing");
    edge = tpl->instantiate(button);
    edge_ = edge->weak();
  } else if (edge->parent() != button) {
    // The one frame moves between buttons; the position is zeroed below so that no offset from the
    // former parent remains.
    edge->setParent(button);
  }
  if (auto* r = engine::RectTransform::of(edge)) r->setAnchoredPosition({0.f, 0.f});
}

void BidModule_Spades::UpdateBidBtnState(bool interactable) {
  KorvaneFrame::UI::UIWidget* bid = FindWidget("Bid#");
  if (engine::Button* b = bid->button()) b->setInteractable(interactable);
  const size_t face = interactable ? 0 : 1;
  // With no sprite for this face the image keeps its old one; the button's usability and the light
  // still change.
  if (engine::Image* image = bid->image(); image && face < bidSprites.size()) image->setSprite(bidSprites[face]);
  if (engine::Image* light = FindWidget("BidLightImage#")->image()) light->setEnabled(interactable);
}

void BidModule_Spades::onFirstFrame() {
  engine::WeakRef<BidModule_Spades> self = weakAs(this);
  BindButtons(
      [self](int n) {
        if (BidModule_Spades* m = self.get()) m->PickNumber(n);
      },
      "Bid#",
      [self] {
        if (BidModule_Spades* m = self.get()) m->OnBidBtnClick();
      });
}

void BidModule_Spades::PickNumber(int n) {
  PlayerInfo* human = Human();
  // After the confirmation the choice stands.
  if (!human || ChoiceTaken()) return;
  PlayClick();
  // The bid and isClickBid must both be set before SetChooseButtonBright, which reads the number
  // from PlayerInfo and does nothing while the flag is false.
  human->bidNumber = n;
  if (engine::Text* t = FindWidget("BidText#")->text()) t->setText(BidText());
  isClickBid = true;
  SetChooseButtonBright();
  UpdateBidBtnState(true);
  if (n == 0) GameLinks::guideManager().ShowPlayGuide_Tip(GuideTipType::SpadesSelectNil, "");
}

void BidModule_Spades::OnBidBtnClick() {
  PlayerInfo* human = Human();
  // TakeChoice stands last so that a press without a pick never reaches it and the choice stays
  // open.
  if (!human || !isClickBid || !TakeChoice()) return;
  PlayClick();
  human->hasBeenDropCard = false;
  AnimationManager::GetInstance()->CallBidPlayerAnim(human);
  isClickBid = false;
  KorvaneFrame::UI::UIManager::GetInstance()->CloseModule(kModuleName);
  AddChooseBidState();
}

// The human seat's Spades estimate: its number, then the confirmation.
void BidModule_Spades::AutoAnswer() {
  PlayerInfo* human = Human();
  if (!human) return;
  HandEvaluation hand(human->cardsInHand, GameController::defaultSuitOrder);
  // The number goes first: its handler sets isClickBid and enables the confirm button, without
  // which the second press would be ignored.
  Press(NumberButton(BidRule::SpadesBid(hand)));
  Press(FindWidget("Bid#")->button());
}

}  // namespace Korvane::Quelt
