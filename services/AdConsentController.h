#pragma once
// Gathers the player's consent for personalised ads at start, through the ad
// platform's consent service: refreshes the consent information on its first
// frame, shows the consent form when one is required, keeps the privacy-options
// button usable exactly while the service says privacy options are required,
// and shows the error popup when an answer carries an error message. Nothing
// waits for it; ads load whatever the consent.
//
// The service may answer on a thread of its own: every answer is queued to the
// main thread and handled when the engine drains its post queue. The error
// popup and its text are the platform overlay's; the privacy-options button is
// the settings dialog's "PrivacyOptionsBtn#", taken (and bound to
// ShowPrivacyOptionsForm) once that dialog exists. Each may be absent.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "services/platform/IConsentService.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class AdConsentController : public engine::Component {
 public:
  // An error message, or nothing when there was none.
  using Completion = std::function<void(const std::optional<std::string>& message)>;

  engine::WeakRef<engine::Button> _privacyButton;
  engine::WeakRef<engine::Object> _errorPopup;
  engine::WeakRef<engine::Text> _errorText;

  // The consent service in use (the platform's unless set before the first frame).
  std::shared_ptr<IConsentService> service;

  // Consent is obtained or not required.
  bool CanRequestAds() const;
  void GatherConsent(Completion onComplete);
  void ShowPrivacyOptionsForm(Completion onComplete);
  void ResetConsentInformation();
  void UpdatePrivacyButton();
  void UpdateErrorPopup(const std::optional<std::string>& message);

  static constexpr const char* kPrivacyButtonWidget = "PrivacyOptionsBtn#";

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onUpdate() override;

 private:
  // The completion of a form or the update: onComplete (if any), then the popup.
  Completion Chain(Completion onComplete);
  // The service's answer, handed to the main thread.
  IConsentService::Completion OnMainThread(std::function<void(const std::optional<std::string>&)> handle);
  void AdoptPrivacyButton();

  bool adopted_ = false;
};

}  // namespace Korvane::Quelt
