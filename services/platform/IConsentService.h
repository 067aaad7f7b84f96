#pragma once
// The ad platform's user-consent service: refresh the consent information,
// show the consent form when one is required, tell whether privacy options
// are required, show the privacy-options form, forget what was stored. Answers
// may arrive on a thread of the service's own.
#include <functional>
#include <optional>
#include <string>

namespace Korvane::Quelt {

class IConsentService {
 public:
  enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
  enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };
  struct FormError {
    std::string Message;
  };
  using Completion = std::function<void(const std::optional<FormError>& error)>;
  struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;
    bool debugGeography = false;
  };

  virtual ~IConsentService() = default;
  virtual void RequestConsentInfoUpdate(const RequestParameters& parameters, Completion done) = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
  // Answers at once when no form is required.
  virtual void LoadAndShowConsentFormIfRequired(Completion done) = 0;
  virtual void ShowPrivacyOptionsForm(Completion done) = 0;
  virtual void Reset() = 0;
};

}  // namespace Korvane::Quelt
