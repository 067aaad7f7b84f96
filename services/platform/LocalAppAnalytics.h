#pragma once
// The app analytics service on the desktop: the dependency check answers on
// its own thread ("analytics") with the status the knobs name, journaled as
// "appAnalytics.checkDependencies".
#include <memory>

#include "services/platform/IAppAnalytics.h"
#include "services/platform/PlatformJournal.h"
#include "services/platform/PlatformThread.h"

namespace Korvane::Quelt {

class LocalAppAnalytics : public IAppAnalytics {
 public:
  LocalAppAnalytics(DependencyStatus status, std::shared_ptr<PlatformJournal> journal);
  ~LocalAppAnalytics() override;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  std::shared_ptr<const App> DefaultApp() override { return app_; }
  // Until the thread has answered what it was asked.
  void WaitIdle() { thread_.WaitIdle(); }

 private:
  DependencyStatus status_;
  std::shared_ptr<PlatformJournal> journal_;
  std::shared_ptr<const App> app_;
  PlatformThread thread_{"analytics"};
};

}  // namespace Korvane::Quelt
