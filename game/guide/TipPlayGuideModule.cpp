/*
 * A tip opens in two calls: OpenModuleView finds the widgets and starts the listener and the
 * pointer, then SetGuideText records the tip, fills in its text and stops the clock. That order
 * matters, because the text needs the widget found by the first call. The close then uses the
 * recorded tipType to decide which held-back step to start.
 */
#include "game/guide/TipPlayGuideModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/effects/ParticleManager.h"
#include "framework/localization/LanguageService.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/Utils.h"
#include "game/core/FinishGameManger.h"
#include "game/guide/GuideManager.h"
#include "game/guide/TipsManager.h"
#include "game/table/AnimationManager.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

namespace {
engine::StaticReset gReset([] { TipPlayGuideModule::Reset(); });
}

void TipPlayGuideModule::Register() { RegisterType<TipPlayGuideModule>("TipPlayGuideModule"); }

void TipPlayGuideModule::OpenModuleView() {
  closed_ = false;
  autoAnswer_.Reset();
  UIModuleBase::OpenModuleView();
  tipGuideShowing = true;
  fingerWidget = FindWidget("FingerImage#");
  ringWidget = FindWidget("RingImage#");
  guideContentText = FindWidget("ContentText#")->text();
  GuideWindow::ListenOnce(this, listening_, "BGBtn#", &TipPlayGuideModule::OnBGClick);
  Utils::SetParentKeepingPlace(fingerWidget->object(), object());
  pointer.Start(fingerWidget->object(), ringWidget->object(), true, true);
}

void TipPlayGuideModule::SetGuideText(GuideTipType tipsKey, const std::string& extraInfo) {
  tipType = tipsKey;
  if (guideContentText) {
    const std::string format = LanguageService::Instance()->GetStringByKey(GuideManager::TipName(tipsKey), "Not Found");
    // With extraInfo "♠", a text "Lead {0}" becomes "Lead ♠"; with an empty extraInfo the text is
    // shown as it is, placeholders included.
    guideContentText->setText(extraInfo.empty() ? format : TipsManager::Format(format, {extraInfo}));
  }
  engine().time().setTimeScale(0.f);
}

void TipPlayGuideModule::OnBGClick() { CloseThisView(); }

void TipPlayGuideModule::CloseThisView() {
  if (closed_) return;
  closed_ = true;
  tipGuideShowing = false;
  // The clock comes back before the held-back step starts, so that the effect, the banner or the
  // bidding does not begin in a stopped game.
  GuideManager::RestoreTimeScale();
  if (tipType == GuideTipType::SpadesScore) {
    // The round end held these back for the tip.
    if (auto* particles = ParticleManager::Instance()) particles->PlayRoundCompleteEffect();
    FinishGameManger::CreateFinishObj("RoundComplete", nullptr);
  } else if (tipType == GuideTipType::FirstSpadesMode) {
    // The bidding start held the bidding back for the tip.
    if (GameModule* table = gameModule()) table->SetGameModeBtnState(true, false);
    AnimationManager::GetInstance()->CallBidAnim(false);
  }
  GuideWindow::Hide(this);
}

// While the tip is open, the wait reported is what is left of the auto answer that onUpdate counts
// down; once closed, the component's default applies.
float TipPlayGuideModule::secondsUntilDue() const {
  return closed_ ? Component::secondsUntilDue() : autoAnswer_.SecondsLeft();
}

void TipPlayGuideModule::onUpdate() {
  if (closed_) return;
  // Unscaled time is needed here: SetGuideText set the time scale to 0, so a scaled delta would
  // never move the countdown.
  autoAnswer_.Tick(engine().time().unscaledDeltaTime(), FindWidget("BGBtn#")->button());
}

}  // namespace Korvane::Quelt
