#pragma once
// The stand-ins' own canvas, drawn above every canvas of the game (also in
// headless runs) from the template "Platform/PlatformOverlay": the grey banner
// strip "Advertisement", the full-window panel of an interstitial or a
// rewarded video, the consent forms and the consent step's error popup. While
// a panel or a form is shown it takes every touch.
//
// A panel counts down on unscaled time (platform.json's panel seconds). Skip
// closes it at once and pays nothing; once the countdown has run, Close takes
// its place and closing a video pays its reward; the back key does what the
// button shown does. A tap on the ad counts as a click only once the panel has
// been up for a moment: a quicker one was meant for the game. platform.json
// may answer panels and forms by themselves.
//
// A panel stands for another app in front of the game, as on a phone: opening
// it takes the game's focus away and pauses the game (its time, routines,
// tweens and input stand still; the overlay runs on). The game resumes the
// frame after the close, so that the back key that closed the panel never
// reaches the table, and gets its focus back when the library reports the
// close done. Every text is in the game's language.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "services/platform/IPlatformPresenter.h"
#include "services/platform/PlatformConfig.h"
#include "services/platform/PlatformJournal.h"

namespace engine {
class Engine;
class Object;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class LocalAdLibrary;
class LocalConsentService;

class PlatformOverlay : public engine::Component, public IPlatformPresenter {
 public:
  static constexpr int kSortingOrder = 100;
  static constexpr const char* kTemplate = "Platform/PlatformOverlay";
  // Seconds of unscaled time after a panel opens before a tap on the ad counts.
  static constexpr float kClickArmSeconds = 0.5f;
  // Seconds of unscaled time after which --autoplay answers a panel.
  static constexpr float kAutoSkipSeconds = 0.5f;

  // The overlay canvas with its parts, on a kept object.
  static PlatformOverlay* Create(engine::Engine& engine);
  // Who hears the answers; either may be absent (a service switched off).
  void Attach(std::shared_ptr<LocalAdLibrary> ads, std::shared_ptr<LocalConsentService> consent,
              std::shared_ptr<PlatformJournal> journal, const PlatformConfig& config);

  void ShowBanner(bool shown, int position) override;
  void OpenAdPanel(AdKind kind) override;
  void RegainFocus() override;
  void OpenConsentForm(bool privacyOptions) override;

  bool BannerShown() const;
  bool PanelOpen() const { return panelOpen_; }
  AdKind PanelKind() const { return panelKind_; }
  bool ConsentFormOpen() const;
  // A part of the overlay by its path under the root ("FullScreenAd/SkipBtn"); throws LookupError.
  engine::Object* Part(const std::string& path) const;
  engine::Object* ErrorPopup() const { return Part("ConsentError"); }
  engine::Text* ErrorText() const;

  float secondsUntilDue() const override;

 protected:
  void onUpdate() override;
  void onDestroy() override;

 private:
  void Bind(const std::string& path, std::function<void()> action);
  void SetText(const std::string& path, const std::string& text);
  // The text of the key in the game's language; the fallback before the language service is up.
  std::string Say(const std::string& key, const std::string& fallback) const;
  // The fixed labels, in the game's language (again after each switch).
  void Localize();
  void PanelTapped();
  void LayoutBanner();
  void ClosePanel(bool rewarded, const char* by);
  void AnswerForm(bool consent);
  void Record(const std::string& operation, PlatformJournal::Json arguments = PlatformJournal::Json::object());

  engine::Object* root_ = nullptr;
  std::shared_ptr<LocalAdLibrary> ads_;
  std::shared_ptr<LocalConsentService> consent_;
  std::shared_ptr<PlatformJournal> journal_;
  PlatformConfig config_;

  bool bannerShown_ = false;
  int bannerPosition_ = 2;
  bool panelOpen_ = false;
  AdKind panelKind_ = AdKind::Interstitial;
  float remaining_ = 0.f;
  float openFor_ = 0.f;
  int languageSubscription_ = 0;
  bool countdownDone_ = false;
  int framesOpen_ = 0;
  int formFrames_ = 0;
};

}  // namespace Korvane::Quelt
