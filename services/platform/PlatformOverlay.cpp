#include "services/platform/PlatformOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "framework/GameScene.h"
#include "services/platform/LocalAdLibrary.h"
#include "services/platform/LocalConsentService.h"

namespace Korvane::Quelt {
namespace {

// The banner's height: 50 density-independent pixels.
constexpr float kBannerDp = 50.f;

}  // namespace

PlatformOverlay* PlatformOverlay::Create(engine::Engine& e) {
  engine::Object* canvas = GameScene::CreateCanvas(e, "PlatformCanvas", kSortingOrder);
  e.dontDestroyOnLoad(canvas);
  engine::Object* root = engine::UiTemplate::load(kTemplate)->instantiate(canvas);
  auto* overlay = canvas->addComponent<PlatformOverlay>();
  overlay->root_ = root;
  overlay->Bind("BannerAd", [overlay] {
    if (overlay->ads_) overlay->ads_->BannerClicked();
  });
  overlay->Bind("FullScreenAd/AdArea", [overlay] {
    overlay->Record("panel.click", {{"kind", AdKindName(overlay->panelKind_)}});
    if (overlay->ads_) overlay->ads_->PanelClicked(overlay->panelKind_);
  });
  overlay->Bind("FullScreenAd/SkipBtn", [overlay] { overlay->ClosePanel(false, "skip"); });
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
  if (!button) button = o->addComponent<engine::Button>();
  button->onClick().addListener(std::move(action));
}

void PlatformOverlay::SetText(const std::string& path, const std::string& text) {
  if (auto* t = Part(path)->getComponent<engine::Text>()) t->setText(text);
}

void PlatformOverlay::Record(const std::string& operation, PlatformJournal::Json arguments) {
  if (journal_) journal_->Record("overlay", operation, std::move(arguments));
}

// ---------------------------------------------------------------------------
// Banner

void PlatformOverlay::ShowBanner(bool shown, int position) {
  if (shown != bannerShown_ || position != bannerPosition_)
    Record("banner", {{"shown", shown}, {"position", position}});
  bannerShown_ = shown;
  bannerPosition_ = position;
  Part("BannerAd")->setActive(shown);
  if (shown) LayoutBanner();
}

bool PlatformOverlay::BannerShown() const { return Part("BannerAd")->activeSelf(); }

void PlatformOverlay::LayoutBanner() {
  auto* rect = engine::RectTransform::of(Part("BannerAd"));
  auto* canvas = object()->getComponent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.f;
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
  panelOpen_ = true;
  panelKind_ = kind;
  remaining_ = config_.panelSeconds;
  countdownDone_ = false;
  framesOpen_ = 0;
  const bool video = kind == AdKind::Rewarded;
  SetText("FullScreenAd/Kind", video ? "Rewarded video" : "Advertisement");
  SetText("FullScreenAd/Hint", video ? "Watch to the end to earn your reward" : "");
  SetText("FullScreenAd/AdArea/Body", std::string("A stand-in for an advertiser's ") + (video ? "video" : "page") +
                                          ". Tap it to visit the advertiser.");
  SetText("FullScreenAd/Countdown/Seconds", std::to_string(static_cast<int>(std::ceil(remaining_))));
  Part("FullScreenAd/Countdown")->setActive(true);
  Part("FullScreenAd/SkipBtn")->setActive(true);
  Part("FullScreenAd/CloseBtn")->setActive(false);
  Part("FullScreenAd")->setActive(true);
  Record("panel.open", {{"kind", AdKindName(kind)}});
  Record("focus", {{"focused", false}});
  engine().setFocus(false);
  if (ads_) ads_->PanelOpened(kind);
}

void PlatformOverlay::ClosePanel(bool rewarded, const char* by) {
  if (!panelOpen_) return;
  panelOpen_ = false;
  Part("FullScreenAd")->setActive(false);
  const bool paid = rewarded && panelKind_ == AdKind::Rewarded;
  Record("panel.close", {{"kind", AdKindName(panelKind_)}, {"by", by}, {"rewarded", paid}});
  if (ads_) ads_->PanelClosed(panelKind_, paid);
  else RegainFocus();
}

void PlatformOverlay::RegainFocus() {
  Record("focus", {{"focused", true}});
  engine().setFocus(true);
}

void PlatformOverlay::onUpdate() {
  if (bannerShown_) LayoutBanner();
  if (ConsentFormOpen() && config_.consentAnswer != PlatformConfig::ConsentAnswer::Manual && ++formFrames_ > 1)
    AnswerForm(config_.consentAnswer == PlatformConfig::ConsentAnswer::Consent);
  if (!panelOpen_) return;
  ++framesOpen_;
  if (config_.panelAnswer == PlatformConfig::PanelAnswer::Skip && framesOpen_ > 1) {
    ClosePanel(false, "skip");
    return;
  }
  if (countdownDone_) return;
  remaining_ -= engine().time().unscaledDeltaTime();
  if (remaining_ > 0.f) {
    SetText("FullScreenAd/Countdown/Seconds", std::to_string(static_cast<int>(std::ceil(remaining_))));
    return;
  }
  countdownDone_ = true;
  Part("FullScreenAd/Countdown")->setActive(false);
  Part("FullScreenAd/SkipBtn")->setActive(false);
  Part("FullScreenAd/CloseBtn")->setActive(true);
  if (panelKind_ == AdKind::Rewarded) SetText("FullScreenAd/Hint", "Reward earned: close to collect it");
  if (config_.panelAnswer == PlatformConfig::PanelAnswer::Close) ClosePanel(true, "close");
}

// ---------------------------------------------------------------------------
// Consent forms

void PlatformOverlay::OpenConsentForm(bool privacyOptions) {
  SetText("ConsentForm/Panel/Title", privacyOptions ? "Privacy options" : "Your privacy");
  Part("ConsentForm")->setActive(true);
  formFrames_ = 0;
  Record("form.open", {{"privacyOptions", privacyOptions}});
}

float PlatformOverlay::secondsUntilDue() const {
  if (config_.consentAnswer != PlatformConfig::ConsentAnswer::Manual && ConsentFormOpen()) return 0.f;
  if (!panelOpen_ || countdownDone_) return Component::secondsUntilDue();
  if (config_.panelAnswer == PlatformConfig::PanelAnswer::Skip) return 0.f;
  // The number shown drops when the time left falls to the next whole second.
  return std::max(0.f, remaining_ - (std::ceil(remaining_) - 1.f));
}

bool PlatformOverlay::ConsentFormOpen() const { return Part("ConsentForm")->activeSelf(); }

void PlatformOverlay::AnswerForm(bool consent) {
  if (!ConsentFormOpen()) return;
  Part("ConsentForm")->setActive(false);
  Record("form.answer", {{"consent", consent}});
  if (consent_) consent_->FormAnswered(consent);
}

}  // namespace Korvane::Quelt
