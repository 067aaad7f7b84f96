#pragma once
// The consent service switched off: consent is never required, no form is
// shown, every answer comes at once on the calling thread without an error.
#include <memory>

#include "services/platform/IConsentService.h"
#include "services/platform/PlatformJournal.h"

namespace Korvane::Quelt {

class NullConsentService : public IConsentService {
 public:
  explicit NullConsentService(std::shared_ptr<PlatformJournal> journal) : journal_(std::move(journal)) {}

  void RequestConsentInfoUpdate(const RequestParameters& parameters, Completion done) override;
  ConsentStatus consentStatus() const override { return ConsentStatus::NotRequired; }
  PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
    return PrivacyOptionsRequirementStatus::NotRequired;
  }
  void LoadAndShowConsentFormIfRequired(Completion done) override;
  void ShowPrivacyOptionsForm(Completion done) override;
  void Reset() override;

 private:
  void Answer(const std::string& operation, const Completion& done);
  std::shared_ptr<PlatformJournal> journal_;
};

}  // namespace Korvane::Quelt
