/*
 * Drives one canvas with a banner, an ad panel and consent forms, and turns taps, the back key,
 * time and configured answers into calls to the ad library and the consent service. Create builds
 * the canvas and wires its buttons; Attach supplies the services, and until then answers reach
 * nobody. Buttons and automatic answers end a form through AnswerForm; these and the back key end
 * a panel through ClosePanel; both ignore a repeated call. onUpdate advances the countdown, and
 * secondsUntilDue says how long that can wait.
 */
#include "services/platform/PlatformOverlay.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "framework/GameScene.h"
#include "framework/localization/LanguageService.h"
#include "game/core/AutoPlay.h"
#include "services/platform/LocalAdLibrary.h"
#include "services/platform/LocalConsentService.h"

namespace Korvane::Quelt {
namespace {

// The banner's height: 50 density-independent pixels.
constexpr float kBannerDp = 50.f;

// The labels that never change but with the language: path, key in the file
// "UI", and the template's own text until the language service is up.
struct Label {
  const char* path;
  const char* key;
  const char* fallback;
};
constexpr Label kLabels[] = {
    {"BannerAd/Badge/Label", "Ad_Badge", "Ad"},
    {"BannerAd/Label", "Ad_BannerLabel", "Advertisement"},
    {"FullScreenAd/SkipBtn/Label", "Ad_Skip", "Skip"},
    {"FullScreenAd/CloseBtn/Label", "Ad_Close", "Close"},
    {"FullScreenAd/AdArea/Title", "Ad_SampleTitle", "Sample ad"},
    {"ConsentForm/Panel/Body", "Consent_Body",
     "This game shows ads. With your consent, our advertising partners may use data from this device to choose ads "
     "that suit you and to measure them. You can change your choice at any time from the settings."},
    {"ConsentForm/Panel/ConsentBtn/Label", "Consent_Agree", "Consent"},
    {"ConsentForm/Panel/DeclineBtn/Label", "Consent_Decline", "Do not consent"},
    {"ConsentError/Panel/Title", "Consent_ErrorTitle", "Privacy settings"},
    {"ConsentError/Panel/OkBtn/Label", "Consent_Ok", "OK"},
};

}  // namespace

PlatformOverlay* PlatformOverlay::Create(engine::Engine& e) {
  engine::Object* canvas = GameScene::CreateCanvas(e, "PlatformCanvas", kSortingOrder);
  e.dontDestroyOnLoad(canvas);
  // The panel pauses the engine while it is open; without this its own countdown would stand still
  // too.
  canvas->setRunsWhilePaused(true);
  engine::Object* root = engine::UiTemplate::load(kTemplate)->instantiate(canvas);
  auto* overlay = canvas->addComponent<PlatformOverlay>();
  // Must be set before the first Bind: Part searches below root_ and throws while it is null.
  overlay->root_ = root;
  overlay->Bind("BannerAd", [overlay] {
    if (overlay->ads_) overlay->ads_->BannerClicked();
  });
  overlay->Bind("FullScreenAd/AdArea", [overlay] { overlay->PanelTapped(); });
  overlay->Bind("FullScreenAd/SkipBtn", [overlay] { overlay->ClosePanel(false, "skip"); });
  // countdownDone_ is read when the button is tapped, not when it is bound.
  overlay->Bind("FullScreenAd/CloseBtn", [overlay] { overlay->ClosePanel(overlay->countdownDone_, "close"); });
  overlay->Bind("ConsentForm/Panel/ConsentBtn", [overlay] { overlay->AnswerForm(true); });
  overlay->Bind("ConsentForm/Panel/DeclineBtn", [overlay] { overlay->AnswerForm(false); });
  overlay->Bind("ConsentError/Panel/OkBtn", [overlay] { overlay->Part("ConsentError")->setActive(false); });
  return overlay;
}

void PlatformOverlay::Attach(std::shared_ptr<LocalAdLibrary> ads, std::shared_ptr<LocalConsentService> consent,
                             std::shared_ptr<PlatformJournal> journal, const PlatformConfig& config) {
  ads_ = std::move(ads);
  consent_ = std::move(consent);
  journal_ = std::move(journal);
  config_ = config;
  if (ads_) ads_->SetPresenter(this);
  if (consent_) consent_->SetPresenter(this);
}

void PlatformOverlay::onDestroy() {
  // An open panel still holds the pause, and no ClosePanel will follow to lift it. After a close
  // the flag is already false, and the posted action lifts the pause without needing this object.
  if (panelOpen_) engine().setPaused(false);
  // The handler captures this, so it has to go before the object does; if the language service is
  // already gone there is nothing to remove it from.
  if (auto* language = LanguageService::Peek(); languageSubscription_ && language)
    language->ChangeLanguageEvent.remove(languageSubscription_);
  languageSubscription_ = 0;
  if (ads_) ads_->SetPresenter(nullptr);
  if (consent_) consent_->SetPresenter(nullptr);
  ads_.reset();
  consent_.reset();
}

engine::Object* PlatformOverlay::Part(const std::string& path) const {
  engine::Object* o = root_ ? root_->find(path) : nullptr;
  if (!o) throw engine::LookupError("the platform overlay has no part " + path);
  return o;
}

engine::Text* PlatformOverlay::ErrorText() const { return Part("ConsentError/Panel/Message")->getComponent<engine::Text>(); }

void PlatformOverlay::Bind(const std::string& path, std::function<void()> action) {
  engine::Object* o = Part(path);
  auto* button = o->getComponent<engine::Button>();
  // A part without a button in the template gets one here, so any part can be made tappable.
  if (!button) button = o->addComponent<engine::Button>();
  button->onClick().addListener(std::move(action));
}

void PlatformOverlay::SetText(const std::string& path, const std::string& text) {
  if (auto* t = Part(path)->getComponent<engine::Text>()) t->setText(text);
}

std::string PlatformOverlay::Say(const std::string& key, const std::string& fallback) const {
  const LanguageService* language = LanguageService::Peek();
  return language ? language->GetFromFile("UI", key, fallback) : fallback;
}

void PlatformOverlay::Localize() {
  LanguageService* language = LanguageService::Peek();
  if (!language) return;
  // Subscribes once, on the first call that finds the service; zero means not subscribed yet.
  // Showing a banner, panel or form calls this again, which makes up for a service that came up
  // after Create.
  if (!languageSubscription_) languageSubscription_ = language->ChangeLanguageEvent.add([this] { Localize(); });
  for (const Label& l : kLabels) SetText(l.path, Say(l.key, l.fallback));
}

void PlatformOverlay::Record(const std::string& operation, PlatformJournal::Json arguments) {
  if (journal_) journal_->Record("overlay", operation, std::move(arguments));
}

// ---------------------------------------------------------------------------
// Banner

void PlatformOverlay::ShowBanner(bool shown, int position) {
  // Only a change is journalled, but the part is switched and laid out on each call. This has to
  // come before the two fields take the new values.
  if (shown != bannerShown_ || position != bannerPosition_)
    Record("banner", {{"shown", shown}, {"position", position}});
  bannerShown_ = shown;
  bannerPosition_ = position;
  Part("BannerAd")->setActive(shown);
  if (shown) {
    Localize();
    LayoutBanner();
  }
}

bool PlatformOverlay::BannerShown() const { return Part("BannerAd")->activeSelf(); }

// Stretches the strip across the canvas width along one edge. Position 1 gives edge 1, the top;
// any other value gives the bottom. With the pivot on the same edge, the height grows into the
// canvas.
void PlatformOverlay::LayoutBanner() {
  auto* rect = engine::RectTransform::of(Part("BannerAd"));
  auto* canvas = object()->getComponent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.f;
  // Turns screen pixels into canvas units: if 50 dp come to 150 pixels and the scale is 2, the
  // strip is 75 units high. A scale of zero gives height 0 instead of a division by zero.
  const float height = scale > 0.f ? config_.DpToPixels(kBannerDp) / scale : 0.f;
  const float edge = bannerPosition_ == 1 ? 1.f : 0.f;
  rect->setAnchorMin({0.f, edge});
  rect->setAnchorMax({1.f, edge});
  rect->setPivot({0.5f, edge});
  rect->setAnchoredPosition({0.f, 0.f});
  rect->setSizeDelta({0.f, height});
}

// ---------------------------------------------------------------------------
// Panels

void PlatformOverlay::OpenAdPanel(AdKind kind) {
  // Every counter starts afresh, so nothing of an earlier panel, such as a finished countdown, can
  // pay out this one.
  panelOpen_ = true;
  panelKind_ = kind;
  remaining_ = config_.panelSeconds;
  countdownDone_ = false;
  framesOpen_ = 0;
  openFor_ = 0.f;
  const bool video = kind == AdKind::Rewarded;
  Localize();
  SetText("FullScreenAd/Kind", video ? Say("Ad_RewardedVideo", "Rewarded video") : Say("Ad_Advertisement", "Advertisement"));
  SetText("FullScreenAd/Hint", video ? Say("Ad_WatchToEarn", "Watch to the end to earn your reward") : "");
  SetText("FullScreenAd/AdArea/Body",
          video ? Say("Ad_BodyVideo", "A stand-in for an advertiser's video. Tap it to visit the advertiser.")
                : Say("Ad_BodyPage", "A stand-in for an advertiser's page. Tap it to visit the advertiser."));
  SetText("FullScreenAd/Countdown/Seconds", std::to_string(static_cast<int>(std::ceil(remaining_))));
  Part("FullScreenAd/Countdown")->setActive(true);
  Part("FullScreenAd/SkipBtn")->setActive(true);
  Part("FullScreenAd/CloseBtn")->setActive(false);
  Part("FullScreenAd")->setActive(true);
  Record("panel.open", {{"kind", AdKindName(kind)}});
  Record("focus", {{"focused", false}});
  engine().setFocus(false);
  engine().setPaused(true);
  Record("pause", {{"paused", true}});
  // Told last, when the panel is up and the game is already paused.
  if (ads_) ads_->PanelOpened(kind);
}

void PlatformOverlay::PanelTapped() {
  // A tap 0.4 seconds after opening is dropped, one at 0.5 counts. The panel stays open after a
  // click.
  if (!panelOpen_ || openFor_ < kClickArmSeconds) return;
  Record("panel.click", {{"kind", AdKindName(panelKind_)}});
  if (ads_) ads_->PanelClicked(panelKind_);
}

void PlatformOverlay::ClosePanel(bool rewarded, const char* by) {
  if (!panelOpen_) return;
  // Cleared before anything else, so a second close of the same panel, from a button or an
  // automatic answer, returns above and cannot pay twice.
  panelOpen_ = false;
  Part("FullScreenAd")->setActive(false);
  // Callers pass true for any panel that ran to its end; only a rewarded video turns that into a
  // payment.
  const bool paid = rewarded && panelKind_ == AdKind::Rewarded;
  Record("panel.close", {{"kind", AdKindName(panelKind_)}, {"by", by}, {"rewarded", paid}});
  // The game resumes at the start of the next frame: this frame's back key stays the ad's.
  engine::Engine* e = &engine();
  // The overlay may be destroyed before the posted action runs. The pause is lifted either way;
  // only the journal entry needs the overlay.
  auto self = weakAs(this);
  e->posts().post([e, self] {
    e->setPaused(false);
    if (PlatformOverlay* o = self.get()) o->Record("pause", {{"paused", false}});
  });
  // With a library attached, getting the focus back is left to its call of RegainFocus; without
  // one nobody else would do it.
  if (ads_) ads_->PanelClosed(panelKind_, paid);
  else RegainFocus();
}

void PlatformOverlay::RegainFocus() {
  Record("focus", {{"focused", true}});
  engine().setFocus(true);
}

void PlatformOverlay::onUpdate() {
  // Laid out each frame, so a changed canvas scale takes effect without another ShowBanner.
  if (bannerShown_) LayoutBanner();
  // The count goes up only while a form is open and the answer is automatic. The first update
  // makes it 1 and leaves the form up; the second makes it 2 and answers.
  if (ConsentFormOpen() && config_.consentAnswer != PlatformConfig::ConsentAnswer::Manual && ++formFrames_ > 1)
    AnswerForm(config_.consentAnswer == PlatformConfig::ConsentAnswer::Consent);
  if (!panelOpen_) return;
  ++framesOpen_;
  openFor_ += engine().time().unscaledDeltaTime();
  // Checked before the automatic answers, so a key press in the same frame decides how the close
  // is journalled. It pays only if the countdown has already run.
  if (engine().input().backKeyDown()) {
    ClosePanel(countdownDone_, "back");
    return;
  }
  // As with the forms, the panel stays up for one update and is skipped on the second.
  if (config_.panelAnswer == PlatformConfig::PanelAnswer::Skip && framesOpen_ > 1) {
    ClosePanel(false, "skip");
    return;
  }
  // --autoplay taps Skip as it closes the game's own windows, half a second
  // after the panel came up: an unattended run never stands still under an ad.
  if (AutoPlay::enabled && openFor_ >= kAutoSkipSeconds) {
    ClosePanel(countdownDone_, countdownDone_ ? "close" : "skip");
    return;
  }
  // Past this point the countdown is still running, so the switch from Skip to Close below happens
  // once per panel.
  if (countdownDone_) return;
  remaining_ -= engine().time().unscaledDeltaTime();
  if (remaining_ > 0.f) {
    // Rounded up, so 4.2 seconds left reads 5 and the display never shows 0 while Skip is still
    // offered.
    SetText("FullScreenAd/Countdown/Seconds", std::to_string(static_cast<int>(std::ceil(remaining_))));
    return;
  }
  countdownDone_ = true;
  Part("FullScreenAd/Countdown")->setActive(false);
  Part("FullScreenAd/SkipBtn")->setActive(false);
  Part("FullScreenAd/CloseBtn")->setActive(true);
  if (panelKind_ == AdKind::Rewarded) SetText("FullScreenAd/Hint", Say("Ad_RewardEarned", "Reward earned: close to collect it"));
  // Comes after countdownDone_ is set and the buttons are switched; the panel closes in the same
  // update in which its countdown ends.
  if (config_.panelAnswer == PlatformConfig::PanelAnswer::Close) ClosePanel(true, "close");
}

// Follows the branches of onUpdate: zero where an automatic answer is waiting for its second
// update, infinity where no time limit is running. A change to the timing there needs the same
// change here.
float PlatformOverlay::secondsUntilDue() const {
  constexpr float kNever = std::numeric_limits<float>::infinity();
  if (ConsentFormOpen() && config_.consentAnswer != PlatformConfig::ConsentAnswer::Manual) return 0.f;
  if (!panelOpen_) return kNever;
  if (AutoPlay::enabled) return std::max(kAutoSkipSeconds - openFor_, 0.f);
  if (countdownDone_) return kNever;
  if (config_.panelAnswer == PlatformConfig::PanelAnswer::Skip) return 0.f;
  // When the whole second shown next changes.
  return std::max(remaining_ - std::ceil(remaining_) + 1.f, 0.f);
}

// ---------------------------------------------------------------------------
// Consent forms

void PlatformOverlay::OpenConsentForm(bool privacyOptions) {
  Localize();
  SetText("ConsentForm/Panel/Title",
          privacyOptions ? Say("Consent_PrivacyOptions", "Privacy options") : Say("Consent_Title", "Your privacy"));
  Part("ConsentForm")->setActive(true);
  // Restarts the wait of the automatic answer for this form.
  formFrames_ = 0;
  Record("form.open", {{"privacyOptions", privacyOptions}});
}

bool PlatformOverlay::ConsentFormOpen() const { return Part("ConsentForm")->activeSelf(); }

void PlatformOverlay::AnswerForm(bool consent) {
  if (!ConsentFormOpen()) return;
  // Hidden before the service hears the answer, so a form opened from within FormAnswered is not
  // hidden again here.
  Part("ConsentForm")->setActive(false);
  Record("form.answer", {{"consent", consent}});
  if (consent_) consent_->FormAnswered(consent);
}

}  // namespace Korvane::Quelt
