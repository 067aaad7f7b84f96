/*
 * Answers the dependency check from a status fixed at construction: nothing is examined or
 * repaired, the posted task only journals that status and hands it to the callback.
 */
#include "services/platform/LocalAppAnalytics.h"

namespace Korvane::Quelt {

const char* IAppAnalytics::Name(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::UpdateRequired: return "UpdateRequired";
  }
  return "Unknown";
}

// The app exists only for the status Available; with any other, DefaultApp returns null for the
// object's whole life.
LocalAppAnalytics::LocalAppAnalytics(DependencyStatus status, std::shared_ptr<PlatformJournal> journal)
    : status_(status),
      journal_(std::move(journal)),
      app_(status == DependencyStatus::Available ? std::make_shared<const App>(App{"default"}) : nullptr) {}

// Posted tasks use this object, so the thread is stopped before the members they read are
// destroyed.
LocalAppAnalytics::~LocalAppAnalytics() { thread_.Stop(); }

void LocalAppAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  thread_.Post([this, done = std::move(done)] {
    journal_->Record("appAnalytics", "checkDependencies", PlatformJournal::Json::object(), Name(status_));
    if (done) done(status_);
  });
}

}  // namespace Korvane::Quelt
