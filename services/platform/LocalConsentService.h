#pragma once
// The consent service of the desktop. The region of platform.json decides:
// where consent is not required (the default) every answer comes at once and
// nothing is shown; where it is, the first update answers "required" until the
// player has answered the consent form on the overlay, and privacy options are
// required from then on. The answer is kept in <data>/platform/consent.json
// (in memory without a data directory). Answers come on the service's thread
// ("consent"); the errors of platform.json are answered instead when set.
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>

#include "services/platform/IConsentService.h"
#include "services/platform/IPlatformPresenter.h"
#include "services/platform/PlatformConfig.h"
#include "services/platform/PlatformJournal.h"
#include "services/platform/PlatformThread.h"

namespace Korvane::Quelt {

class LocalConsentService : public IConsentService {
 public:
  using MainThreadPost = std::function<void(std::function<void()>)>;

  LocalConsentService(const PlatformConfig& config, std::shared_ptr<PlatformJournal> journal, MainThreadPost post,
                      std::filesystem::path stateFile);
  ~LocalConsentService() override;

  void RequestConsentInfoUpdate(const RequestParameters& parameters, Completion done) override;
  ConsentStatus consentStatus() const override { return status_.load(); }
  PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override { return privacy_.load(); }
  void LoadAndShowConsentFormIfRequired(Completion done) override;
  void ShowPrivacyOptionsForm(Completion done) override;
  void Reset() override;

  // Main thread.
  void SetPresenter(IPlatformPresenter* presenter) { presenter_ = presenter; }
  // The overlay's report of the player's answer to the open form.
  void FormAnswered(bool consent);
  void WaitIdle() { thread_.WaitIdle(); }
  bool FormOpen() const;

 private:
  void Record(const std::string& operation, PlatformJournal::Json arguments = PlatformJournal::Json::object(),
              PlatformJournal::Json result = nullptr);
  void Answer(const std::string& operation, const Completion& done, const std::optional<std::string>& error);
  void OpenForm(bool privacyOptions, Completion done);
  bool StoredObtained() const;
  void Store(bool consent);

  PlatformConfig config_;
  std::shared_ptr<PlatformJournal> journal_;
  MainThreadPost post_;
  std::filesystem::path stateFile_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  IPlatformPresenter* presenter_ = nullptr;  // main thread only

  std::atomic<ConsentStatus> status_{ConsentStatus::Unknown};
  std::atomic<PrivacyOptionsRequirementStatus> privacy_{PrivacyOptionsRequirementStatus::Unknown};
  mutable std::mutex mutex_;
  bool obtained_ = false;  // the stored answer
  Completion pendingForm_;

  PlatformThread thread_{"consent"};
};

}  // namespace Korvane::Quelt
