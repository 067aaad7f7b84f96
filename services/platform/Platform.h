#pragma once
// The platform stand-ins of one game scene: the knobs of
// <data>/platform/platform.json, the account values, the journal (the file
// <data>/platform/journal.jsonl, or memory without a data directory or when a
// test hands one in), the ad library and the consent service (Local or Null),
// the overlay they show on, the three analytics services (event analytics,
// attribution, app analytics) and the phone (files, file provider, mail
// composer, store page). A kept component; once a frame, first in the
// frame's input phase, it hands the journal and the Local library the frame
// and time.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "services/platform/IAdLibrary.h"
#include "services/platform/IAppAnalytics.h"
#include "services/platform/IAttribution.h"
#include "services/platform/IConsentService.h"
#include "services/platform/IEventLogger.h"
#include "services/platform/IPhoneBridge.h"
#include "services/platform/PlatformAccount.h"
#include "services/platform/PlatformConfig.h"
#include "services/platform/PlatformJournal.h"

namespace engine {
class Engine;
}

namespace Korvane::Quelt {

class LocalAdLibrary;
class LocalAppAnalytics;
class LocalConsentService;
class PlatformOverlay;

struct PlatformSetup {
  // Taken instead of platform.json.
  std::optional<PlatformConfig> config;
  // Taken instead of the journal file.
  std::shared_ptr<PlatformJournal> journal;
  // Taken instead of the account resource.
  std::optional<PlatformAccount> account{};
};

class Platform : public engine::Component {
 public:
  static Platform* Create(engine::Engine& engine, PlatformSetup setup = {});
  // The live platform, or null.
  static Platform* Instance();
  // <data>/platform, or nothing without a data directory.
  static std::filesystem::path Folder(const engine::Engine& engine);

  const PlatformConfig& config() const { return config_; }
  const PlatformAccount& account() const { return account_; }
  const std::shared_ptr<PlatformJournal>& journal() const { return journal_; }
  const std::shared_ptr<IAdLibrary>& adLibrary() const { return ads_; }
  const std::shared_ptr<IConsentService>& consent() const { return consent_; }
  const std::shared_ptr<IEventLogger>& eventLogger() const { return events_; }
  const std::shared_ptr<IAttribution>& attribution() const { return attribution_; }
  const std::shared_ptr<IAppAnalytics>& appAnalytics() const { return appAnalytics_; }
  const std::shared_ptr<IPhoneBridge>& phone() const { return phone_; }
  // The Local stand-ins, or null when switched off.
  LocalAdLibrary* localAds() const { return localAds_; }
  LocalConsentService* localConsent() const { return localConsent_; }
  PlatformOverlay* overlay() const { return overlay_; }
  // Ads exist (the Local library): with Null nothing is loaded and nothing shows.
  bool AdsAvailable() const { return localAds_ != nullptr; }
  // Until every stand-in thread has run what it was handed.
  void WaitIdle();

  engine::Phase updatePhase() const override { return engine::Phase::Input; }

 protected:
  void onFirstFrame() override { onUpdate(); }
  void onUpdate() override;
  // The ad library's next timer (a load, the configuration update, the mediation report).
  float secondsUntilDue() const override;
  void onDestroy() override;

 private:
  PlatformConfig config_;
  PlatformAccount account_;
  std::shared_ptr<PlatformJournal> journal_;
  std::shared_ptr<IAdLibrary> ads_;
  std::shared_ptr<IConsentService> consent_;
  std::shared_ptr<IEventLogger> events_;
  std::shared_ptr<IAttribution> attribution_;
  std::shared_ptr<IAppAnalytics> appAnalytics_;
  LocalAppAnalytics* localAnalytics_ = nullptr;
  std::shared_ptr<IPhoneBridge> phone_;
  LocalAdLibrary* localAds_ = nullptr;
  LocalConsentService* localConsent_ = nullptr;
  PlatformOverlay* overlay_ = nullptr;
};

}  // namespace Korvane::Quelt
