/*
 * Journals each request under "consent" and reports the outcome before the request returns.
 */
#include "services/platform/NullConsentService.h"

namespace Korvane::Quelt {

// The entry precedes the callback, so whatever the callback journals comes after it. nullopt means
// no error, and an empty completion is skipped.
void NullConsentService::Answer(const std::string& operation, const Completion& done) {
  journal_->Record("consent", operation);
  if (done) done(std::nullopt);
}

void NullConsentService::RequestConsentInfoUpdate(const RequestParameters&, Completion done) {
  Answer("requestConsentInfoUpdate", done);
}
void NullConsentService::LoadAndShowConsentFormIfRequired(Completion done) {
  Answer("loadAndShowConsentFormIfRequired", done);
}
void NullConsentService::ShowPrivacyOptionsForm(Completion done) { Answer("showPrivacyOptionsForm", done); }
void NullConsentService::Reset() { journal_->Record("consent", "reset"); }

}  // namespace Korvane::Quelt
