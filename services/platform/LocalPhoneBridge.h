#pragma once
// The phone on the desktop. The external files directory is
// <data>/platform/external (unless the knobs take it away), the private one the
// data directory. The file provider serves files under those two roots, as
// content://<authority>/external_files/... and content://<authority>/files/...,
// and refuses any other path (a ".." or a link that leads out of them). The mail
// composer takes an e-mail intent and writes the message, its attachment
// included, to <data>/platform/outbox/support-YYYYMMDD-HHMMSS.eml; with the
// knob off no app takes it. Store pages open in the browser only when the knob
// says so. Every call is journaled ("phone.*"), account values shortened.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "services/platform/IPhoneBridge.h"
#include "services/platform/PlatformAccount.h"
#include "services/platform/PlatformConfig.h"
#include "services/platform/PlatformJournal.h"

namespace Korvane::Quelt {

class LocalPhoneBridge : public IPhoneBridge {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  using Browser = std::function<bool(const std::string& url)>;

  LocalPhoneBridge(const PlatformConfig& config, const PlatformAccount& account,
                   std::shared_ptr<PlatformJournal> journal, std::filesystem::path dataDir, Clock clock,
                   Browser browser);

  std::filesystem::path ExternalFilesDir() override;
  std::filesystem::path FilesDir() override { return dataDir_; }
  std::string PackageName() override { return package_; }
  std::string UriForFile(const std::string& authority, const std::filesystem::path& file,
                         std::string* why = nullptr) override;
  bool StartActivity(const Intent& intent, std::string* why = nullptr) override;
  Device DeviceInfo() override;
  void OpenStorePage(const std::string& url) override;

  std::filesystem::path OutboxDir() const;
  // The largest attachment the composer takes.
  static constexpr size_t kAttachmentLimit = size_t(16) << 20;

 private:
  struct Root {
    const char* name;
    std::filesystem::path dir;
  };
  std::vector<Root> Roots();
  // The file a content address of this provider stands for; empty when none.
  std::filesystem::path FileForUri(const std::string& uri);
  bool Compose(const Intent& intent, std::string* why);

  bool externalFiles_, mailComposer_, openStore_;
  std::string package_;
  std::shared_ptr<PlatformJournal> journal_;
  std::filesystem::path dataDir_;
  Clock clock_;
  Browser browser_;
};

}  // namespace Korvane::Quelt
