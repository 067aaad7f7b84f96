/*
 * Obtains the analytics app in the background and keeps it for readers on any thread. onCreate
 * publishes the component, keeps it across scene loads and starts the dependency check, whose
 * answer stores the app under the mutex that app() also takes. Until a good answer arrives, app()
 * returns null.
 */
#include "services/FireBaseLogManger.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "services/platform/Platform.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { FireBaseLogManger::Instance = nullptr; });
}  // namespace

FireBaseLogManger* FireBaseLogManger::Instance = nullptr;

std::shared_ptr<const IAppAnalytics::App> FireBaseLogManger::app() const {
  std::lock_guard lock(state_->mutex);
  return state_->app;
}

void FireBaseLogManger::onCreate() {
  Instance = this;
  engine().dontDestroyOnLoad(object());
  Platform* platform = Platform::Instance();
  if (!platform) {
    engine::Log::warning("no platform services: the app analytics stay off");
    return;
  }
  // The answer runs on the service's own thread, so the service outlives it.
  IAppAnalytics* service = platform->appAnalytics().get();
  // Captures a copy of the state_ pointer, not this, so an answer that comes after onDestroy still
  // has somewhere to write.
  service->CheckAndFixDependenciesAsync([state = state_, service](IAppAnalytics::DependencyStatus status) {
    if (status != IAppAnalytics::DependencyStatus::Available) {
      engine::Log::error(std::string("Could not resolve all Firebase dependencies: ") + IAppAnalytics::Name(status));
      return;
    }
    // Fetched before locking, so the mutex is held only for the assignment.
    auto app = service->DefaultApp();
    std::lock_guard lock(state->mutex);
    state->app = std::move(app);
  });
}

void FireBaseLogManger::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace Korvane::Quelt
