#pragma once
// The stand-ins' own canvas, drawn above every canvas of the game (also in
// headless runs) from the template "Platform/PlatformOverlay": the grey banner
// strip "Advertisement", the full-window panel of an interstitial or a
// rewarded video, the consent forms and the consent step's error popup. While
// a panel or a form is shown it takes every touch.
//
// A panel counts down on unscaled time (platform.json's panel seconds). Skip
// closes it at once and pays nothing; once the countdown has run, Close takes
// its place and closing a video pays its reward. Opening a panel takes the
// game's focus away; the focus comes back when the library reports the close
// done. platform.json may answer panels and forms by themselves.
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

 protected:
  void onUpdate() override;
  void onDestroy() override;
  // The panel's countdown (it shows whole seconds) and the answers given a frame after opening.
  float secondsUntilDue() const override;

 private:
  void Bind(const std::string& path, std::function<void()> action);
  void SetText(const std::string& path, const std::string& text);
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
  bool countdownDone_ = false;
  int framesOpen_ = 0;
  int formFrames_ = 0;
};

}  // namespace Korvane::Quelt
