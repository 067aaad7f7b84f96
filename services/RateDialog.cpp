/*
 * Runs the rating prompt from its showing to its answer. onEnable resets the dialog and starts the
 * intro, which leaves the stars locked until its last step; a tap then sets starCount, and
 * UpdateStarState either goes to the store or offers feedback. Answers are logged through
 * GameLinks and, except for an early cancel, stored through RateStrategy before the dialog closes.
 * The intro and the autoplay routine hold the dialog only weakly and look it up again after their
 * waits, since it may be gone by then.
 */
#include "services/RateDialog.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "framework/bookkeeping/VersionManager.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIViewController.h"
#include "game/core/AutoPlay.h"
#include "game/core/GameLinks.h"
#include "game/table/EmotionAnime.h"
#include "services/AndroidUtils.h"
#include "services/RateStrategy.h"
#include "services/platform/Platform.h"

namespace Korvane::Quelt {
namespace {

// The intro's timing, in unscaled seconds except the fade.
constexpr float kFirstWait = 0.3f;
constexpr float kPopStep = 0.05f;
constexpr float kPopScale = 1.3f;
constexpr float kAfterPops = 0.75f;
constexpr float kZoomOut = 0.15f;  // the pulse: 0.9 in this, 1.1 in twice this, back in this
constexpr float kFade = 0.2f;      // on the game's time

std::string Text(const std::string& key) { return LanguageService::Instance()->GetStringByKey(key, "Not Found"); }

// Gives an empty list, not a list holding an empty address, when there is no platform or no
// support address.
std::vector<std::string> SupportAddress() {
  Platform* platform = Platform::Instance();
  if (!platform || platform->account().supportEmail.empty()) return {};
  return {platform->account().supportEmail};
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening and closing

void RateDialog::onFirstFrame() {
  // The listeners are added here and not in onEnable, which runs at every showing and would add
  // them again each time.
  cancelBtn->onClick().addListener([this] { OnCancelBtnClick(); });
  feedBackBtn->onClick().addListener([this] { OnFeedBackBtnClick(); });
  for (int i = 0; i < static_cast<int>(starBtns.size()); ++i)
    starBtns[static_cast<size_t>(i)]->onClick().addListener([this, i] {
      // The handler holds its own copy of i, so the third button, index 2, gives 3 stars.
      starCount = i + 1;
      UpdateStarState();
    });
  // Off once the hide has played, whatever the delayed callbacks do meanwhile.
  if (myUIView) myUIView->onHideFinished().addListener([this] { object()->setActive(false); });
}

// Each showing: "Not now", no feedback button, no stars, then the intro and the face.
void RateDialog::onEnable() {
  cancelText->setText(Text("Not now"));
  divideImage->setEnabled(false);
  feedBackBtn->object()->setActive(false);
  starCount = 0;
  for (engine::Image* star : starImags) star->setEnabled(false);
  // Locks the stars until _PlayStarAnim unlocks them at its end, so a tap cannot mix with images
  // the intro is still driving.
  starsCanvasGroup->setInteractable(false);
  PlayStarAnim();
  emotionAnime->PlayEmotionAnime();
  if (AutoPlay::enabled) startRoutine(AutoDismiss(weakAs(this)));
}

engine::Routine RateDialog::AutoDismiss(engine::WeakRef<RateDialog> self) {
  // The wait also ends when the dialog is gone; otherwise it would never finish.
  co_yield engine::Wait::until([&self] { return !self.get() || self.get()->starsCanvasGroup->interactable(); });
  co_yield engine::Wait::unscaledSeconds(0.5f);
  auto* views = UIViewController::Instance();
  // Hides only while this dialog is still on top of the stack, so a view opened over it during the
  // half second is not closed in its place.
  if (self.get() && views && !views->currentPresendingViewStack.empty() &&
      views->currentPresendingViewStack.back() == self.get())
    UIViewController::TryHideShowView();
}

void RateDialog::onDisable() {
  StopStarAnim();
  if (emotionAnime) emotionAnime->StopEmotionAnime();
}

void RateDialog::CloseDialog() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::OpenView);
  CloseThisView();
}

// Also the back key's: no sound, no answer, nothing stored.
void RateDialog::CloseThisView() { CloseModuleViewAnime(); }

// ---------------------------------------------------------------------------
// Answers

void RateDialog::UpdateStarState() {
  // Sets all five images, so a later tap can also lower the rating: starCount 3 shows images 0 to
  // 2 and clears 3 and 4. With one to four stars nothing is logged or stored yet; that waits for
  // the feedback or cancel button.
  for (size_t i = 0; i < starImags.size(); ++i) starImags[i]->setEnabled(static_cast<int>(i) < starCount);
  if (starCount == 5) {
    OpenReview();
    CloseDialog();
    return;
  }
  cancelText->setText(Text("Cancel"));
  divideImage->setEnabled(true);
  feedBackBtn->object()->setActive(true);
}

void RateDialog::OpenReview() {
  GameLinks::flurryManager().LogRateDialogBtn(5);
  RateStrategy::SetHasRated();
  // Started on the engine with no owner, as the dialog closes right after this.
  engine().startRoutine(nullptr, OpenStorePage());
}

void RateDialog::OnFeedBackBtnClick() {
  // The feedback button appears only after a star has been tapped, so starCount is not 0 here.
  GameLinks::flurryManager().LogRateDialogBtn(starCount);
  RateStrategy::SetHasRated();
  startRoutine(ScreenCaptureAndSendEmail());
  CloseDialog();
}

// The showing count already includes this showing. The first cancel logs 1 + 5 = 6, "Later1", and
// the second 7, "Later2"; both leave the prompt free to return. From the third on, index stays 0,
// "Cancel", and the stored mark ends the prompting.
void RateDialog::OnCancelBtnClick() {
  const int showCount = RateStrategy::GetShowRateCount();
  int index = 0;
  if (showCount < 3) {
    index = showCount + 5;
  } else {
    RateStrategy::SetHasRated();
  }
  GameLinks::flurryManager().LogRateDialogBtn(index);
  CloseDialog();
}

engine::Routine RateDialog::OpenStorePage() {
  // Lets a frame pass, so the caller gets to close the dialog before the store page opens.
  co_yield engine::Wait::frame();
  Platform* platform = Platform::Instance();
  if (!platform) co_return;
  platform->phone()->OpenStorePage(platform->account().storePagePrefix + platform->phone()->PackageName());
}

// ---------------------------------------------------------------------------
// Support e-mail

std::string RateDialog::SupportEmailBody() {
  constexpr const char* kLine = "\n";
  IPhoneBridge::Device device;
  // Without a platform the device keeps its default values and the text is still built.
  if (Platform* platform = Platform::Instance()) device = platform->phone()->DeviceInfo();
  std::string body;
  for (int i = 0; i < 10; ++i) body += kLine;
  body += "Please don't delete the important info below!";
  body += kLine;
  body += "Android Version:" + device.operatingSystem + kLine;
  body += "Model:" + device.model + kLine;
  body += "App Version:" + VersionManager::AppVersion() + kLine;
  return body;
}

// The capture, the file provider and the e-mail are one step: whatever fails
// leaves a warning, and the dialog closes as it would anyway. The screenshot
// goes once the mail holds it.
engine::Routine RateDialog::ScreenCaptureAndSendEmail() {
  // The capture waits until the frame has been drawn, so the picture holds a complete frame.
  co_yield engine::Wait::endOfFrame();
  try {
    const std::string body = SupportEmailBody();
    const std::string path = AndroidUtils::ScreenCapture(kScreenshotName);
    AndroidUtils::ShareImageByEmail(path, SupportAddress(), kSupportTitle, body);
    engine::Storage::remove(path);
  } catch (const std::exception& e) {
    engine::Log::warning(std::string("the support e-mail was not written: ") + e.what());
  }
}

// ---------------------------------------------------------------------------
// Star intro

void RateDialog::PlayStarAnim() {
  // Stopping first means that two intros never drive the same stars.
  StopStarAnim();
  starAnim_ = startRoutine(_PlayStarAnim(weakAs(this)));
}

// The routine is stopped before the tweens are killed, so it cannot add new ones afterwards.
// Tweens are also killed by star object, because the fades are started without being kept in
// allTween.
void RateDialog::StopStarAnim() {
  engine().stopRoutine(starAnim_);
  starAnim_ = {};
  for (auto& t : allTween)
    if (t) t->kill();
  for (engine::Image* star : starImags)
    if (star) engine::Tweens::kill(star->object());
  allTween.clear();
}

// Takes about 2 s in all: 0.3 of waiting, 0.75 of pops, 0.6 of pulses and 0.35 for the fade. It is
// static with a weak reference, so d must be fetched again after each co_yield before it is used.
engine::Routine RateDialog::_PlayStarAnim(engine::WeakRef<RateDialog> self) {
  co_yield engine::Wait::unscaledSeconds(kFirstWait);
  RateDialog* d = self.get();
  if (!d) co_return;
  // The stars pop in one after another.
  auto pops = engine::Tweens::sequence();
  for (engine::Image* star : d->starImags) {
    engine::Tweens::kill(star->object());
    // An earlier fade may have left the star transparent, so the colour is restored; scale 0 keeps
    // it unseen until its turn in the sequence.
    star->setEnabled(true);
    star->setColor(engine::Color::white());
    star->object()->transform().localScale = {0.f, 0.f, 0.f};
    pops->appendInterval(kPopStep);
    pops->append(engine::Tweens::scale(star->object(), kPopScale, kPopStep));
    pops->append(engine::Tweens::scale(star->object(), 1.f, kPopStep));
  }
  // Cancel stays locked from here to the end of the intro, like the stars.
  d->cancelBtn->setInteractable(false);
  // Puts the sequence on unscaled time, in step with the unscaled wait below.
  pops->setUpdate(true);
  d->allTween.push_back(pops);
  co_yield engine::Wait::unscaledSeconds(kAfterPops);

  if (!(d = self.get())) co_return;
  // Each pulses.
  for (engine::Image* star : d->starImags) {
    // Each star has its own sequence, so all five pulse together, unlike the pops, which share
    // one. The steps take 0.15 + 0.3 + 0.15 = 0.6 s, the kZoomOut * 4 waited for below.
    auto pulse = engine::Tweens::sequence();
    pulse->append(engine::Tweens::scale(star->object(), 0.9f, kZoomOut));
    pulse->append(engine::Tweens::scale(star->object(), 1.1f, kZoomOut * 2.f));
    pulse->append(engine::Tweens::scale(star->object(), 1.f, kZoomOut));
    pulse->setUpdate(true);
    d->allTween.push_back(pulse);
  }
  co_yield engine::Wait::unscaledSeconds(kZoomOut * 4.f);

  if (!(d = self.get())) co_return;
  for (engine::Image* star : d->starImags) engine::UiTweens::fade(star, 0.f, kFade);
  // The fade runs on the game's time and this wait does not, so 0.15 s are left over for it.
  co_yield engine::Wait::unscaledSeconds(kFade + 0.15f);

  if (!(d = self.get())) co_return;
  // Back to the empty slots, and the dialog answers.
  for (engine::Image* star : d->starImags) {
    // The fade ended at alpha 0; without the white, a star enabled by a later tap would stay
    // invisible.
    star->setColor(engine::Color::white());
    star->setEnabled(false);
  }
  d->cancelBtn->setInteractable(true);
  d->starsCanvasGroup->setInteractable(true);
}

// ---------------------------------------------------------------------------
// Template

namespace {

engine::Component* MakeRateDialog(engine::Object* o, const pugi::xml_node& node) {
  engine::Props p(node);
  auto* d = o->addComponent<RateDialog>();
  // Marks the names as used whether or not there is a context, so checkAllUsed is left with the
  // attributes this dialog does not know.
  for (const char* attr : {"myUIView", "cancelBtn", "feedBackBtn", "starBtns", "divideImage", "starImags",
                           "emotionAnime", "starsCanvasGroup", "cancelText"})
    p.use(attr);
  // Without a context no reference is resolved and the pointers keep their null defaults.
  if (auto* ctx = engine::TemplateContext::current()) {
    ctx->reference<engine::View>(o, node, "myUIView", [d](engine::View* v) { d->myUIView = v; });
    ctx->reference<engine::Button>(o, node, "cancelBtn", [d](engine::Button* b) { d->cancelBtn = b; });
    ctx->reference<engine::Button>(o, node, "feedBackBtn", [d](engine::Button* b) { d->feedBackBtn = b; });
    ctx->referenceArray(o, node, "starBtns", &d->starBtns);
    ctx->reference<engine::Image>(o, node, "divideImage", [d](engine::Image* i) { d->divideImage = i; });
    ctx->referenceArray(o, node, "starImags", &d->starImags);
    ctx->reference<EmotionAnime>(o, node, "emotionAnime", [d](EmotionAnime* e) { d->emotionAnime = e; });
    ctx->reference<engine::CanvasGroup>(o, node, "starsCanvasGroup", [d](engine::CanvasGroup* g) { d->starsCanvasGroup = g; });
    ctx->reference<engine::Text>(o, node, "cancelText", [d](engine::Text* t) { d->cancelText = t; });
  }
  p.checkAllUsed();
  return d;
}

}  // namespace

void RateDialog::RegisterType() {
  // Makes a repeated call harmless, as when the services scene is built again.
  if (engine::ComponentRegistry::has("RateDialog")) return;
  engine::ComponentRegistry::add<RateDialog>("RateDialog", &MakeRateDialog);
}

}  // namespace Korvane::Quelt
