/*
 * Decides whether the player must be asked for consent, has the form shown and remembers that it
 * was answered. An update has to succeed first, because it sets the status that
 * LoadAndShowConsentFormIfRequired goes by. A form's completion waits in pendingForm_ while the
 * main thread shows the overlay; FormAnswered then goes back to the service's thread to store the
 * answer and call it. The mutex guards pendingForm_ and obtained_, while the status values are
 * atomics that can be read without it.
 */
#include "services/platform/LocalConsentService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Storage.h"

namespace Korvane::Quelt {
namespace {

using Json = PlatformJournal::Json;

const char* StatusName(IConsentService::ConsentStatus s) {
  switch (s) {
    case IConsentService::ConsentStatus::Unknown: return "unknown";
    case IConsentService::ConsentStatus::Required: return "required";
    case IConsentService::ConsentStatus::NotRequired: return "not-required";
    case IConsentService::ConsentStatus::Obtained: return "obtained";
  }
  return "?";
}

}  // namespace

LocalConsentService::LocalConsentService(const PlatformConfig& config, std::shared_ptr<PlatformJournal> journal,
                                         MainThreadPost post, std::filesystem::path stateFile)
    : config_(config), journal_(std::move(journal)), post_(std::move(post)), stateFile_(std::move(stateFile)) {
  obtained_ = StoredObtained();
}

// A form still waiting for its answer is dropped here without its completion being called.
LocalConsentService::~LocalConsentService() {
  std::lock_guard lock(mutex_);
  pendingForm_ = nullptr;
}

void LocalConsentService::Record(const std::string& operation, Json arguments, Json result) {
  journal_->Record("consent", operation, std::move(arguments), std::move(result));
}

// An unreadable file counts as no answer: the form is asked again.
bool LocalConsentService::StoredObtained() const {
  if (stateFile_.empty() || !engine::Storage::exists(stateFile_)) return false;
  // With exceptions switched off, a broken document parses to a discarded value, which is not an
  // object and so ends at the warning below.
  const Json doc = Json::parse(engine::Storage::readFile(stateFile_).value_or(""), nullptr, false);
  if (doc.is_object() && doc.contains("obtained") && doc["obtained"].is_boolean()) return doc["obtained"].get<bool>();
  engine::Log::warning("consent.json cannot be read; consent will be asked again");
  return false;
}

// What counts as obtained is that the player answered, not that they agreed: a refusal stores
// obtained true and consent false, and StoredObtained reads back only the first.
void LocalConsentService::Store(bool consent) {
  {
    std::lock_guard lock(mutex_);
    obtained_ = true;
  }
  if (stateFile_.empty()) return;
  Json doc;
  doc["obtained"] = true;
  doc["consent"] = consent;
  std::string why;
  if (!engine::Storage::ensureDir(stateFile_.parent_path(), &why) || !engine::Storage::writeAtomic(stateFile_, doc.dump()))
    engine::Log::warning("consent.json cannot be written; the answer is kept for this run only");
}

// The entry is written before the callback runs, so anything the callback journals comes after it.
// On success the error key is present and null.
void LocalConsentService::Answer(const std::string& operation, const Completion& done,
                                 const std::optional<std::string>& error) {
  Json result = error ? Json{{"error", *error}} : Json{{"error", nullptr}};
  result["status"] = StatusName(status_.load());
  Record(operation + ".answer", Json::object(), result);
  if (!done) return;
  if (error) done(FormError{*error});
  else done(std::nullopt);
}

void LocalConsentService::RequestConsentInfoUpdate(const RequestParameters& parameters, Completion done) {
  Record("requestConsentInfoUpdate", {{"tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent},
                                      {"debugGeography", parameters.debugGeography}});
  thread_.Post([this, done = std::move(done)] {
    // A configured error leaves status_ and privacy_ as they were before the call.
    if (config_.consentUpdateError) {
      Answer("requestConsentInfoUpdate", done, config_.consentUpdateError);
      return;
    }
    bool obtained;
    {
      std::lock_guard lock(mutex_);
      obtained = obtained_;
    }
    const bool required = config_.consentRegion == PlatformConfig::ConsentRegion::Required;
    // The region comes before the stored answer: outside a consent region the result is
    // NotRequired even if a form was once answered. Inside one, obtained false gives Required and
    // obtained true gives Obtained.
    status_ = !required ? ConsentStatus::NotRequired : obtained ? ConsentStatus::Obtained : ConsentStatus::Required;
    privacy_ = required ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
    Answer("requestConsentInfoUpdate", done, std::nullopt);
  });
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(Completion done) {
  Record("loadAndShowConsentFormIfRequired");
  thread_.Post([this, done = std::move(done)]() mutable {
    // Unknown ends here too, so before a successful update the call completes without error and
    // shows nothing.
    if (status_.load() != ConsentStatus::Required) {
      Answer("loadAndShowConsentFormIfRequired", done, std::nullopt);
      return;
    }
    OpenForm(false, std::move(done));
  });
}

void LocalConsentService::ShowPrivacyOptionsForm(Completion done) {
  Record("showPrivacyOptionsForm");
  thread_.Post([this, done = std::move(done)]() mutable { OpenForm(true, std::move(done)); });
}

// On the service's thread: the form goes on the overlay; its answer completes later.
// One form at a time: a second asks in vain rather than take the first's answer.
void LocalConsentService::OpenForm(bool privacyOptions, Completion done) {
  bool busy;
  {
    std::lock_guard lock(mutex_);
    busy = static_cast<bool>(pendingForm_);
    if (!busy) pendingForm_ = std::move(done);
  }
  // The completion was moved away only if the slot was free, so a refused caller's is still here
  // to be called.
  if (busy) {
    Answer(privacyOptions ? "showPrivacyOptionsForm" : "loadAndShowConsentFormIfRequired", done,
           "another consent form is showing");
    return;
  }
  // The main thread may get to this task after the service is gone; the weak pointer then fails to
  // lock and no member is touched.
  std::weak_ptr<int> alive = life_;
  post_([this, alive, privacyOptions] {
    if (!alive.lock()) return;
    // With no presenter the form is answered as a refusal; otherwise the completion would wait
    // forever and every later form would find the slot busy.
    if (presenter_) presenter_->OpenConsentForm(privacyOptions);
    else FormAnswered(false);
  });
}

void LocalConsentService::FormAnswered(bool consent) {
  Record("form.answered", {{"consent", consent}});
  thread_.Post([this, consent] {
    Completion done;
    {
      std::lock_guard lock(mutex_);
      // The slot is emptied under the lock, but the completion runs after its release: Store takes
      // the same mutex, and a callback may call FormOpen, which does too.
      done = std::move(pendingForm_);
      pendingForm_ = nullptr;
    }
    Store(consent);
    status_ = ConsentStatus::Obtained;
    Answer("form", done, config_.consentFormError);
  });
}

bool LocalConsentService::FormOpen() const {
  std::lock_guard lock(mutex_);
  return static_cast<bool>(pendingForm_);
}

void LocalConsentService::Reset() {
  Record("reset");
  {
    std::lock_guard lock(mutex_);
    obtained_ = false;
  }
  // Back at Unknown, no required form is shown until another update has set the status.
  status_ = ConsentStatus::Unknown;
  privacy_ = PrivacyOptionsRequirementStatus::Unknown;
  if (!stateFile_.empty()) engine::Storage::remove(stateFile_);
}

}  // namespace Korvane::Quelt
