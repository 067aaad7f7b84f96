#pragma once
// The scene component that starts the app analytics service: on creation it
// publishes itself, keeps its object across scene loads and starts the
// service's dependency check, which answers on the service's thread. There the
// answer only stores the default app, or logs why the service cannot run; no
// events are sent to this service.
#include <memory>
#include <mutex>

#include "engine/core/Component.h"
#include "services/platform/IAppAnalytics.h"

namespace Korvane::Quelt {

class FireBaseLogManger : public engine::Component {
 public:
  static FireBaseLogManger* Instance;

  // The service's default app; null until the check has found the dependencies.
  std::shared_ptr<const IAppAnalytics::App> app() const;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  // Shared with the answer, which may come after this component is gone.
  struct State {
    mutable std::mutex mutex;
    std::shared_ptr<const IAppAnalytics::App> app;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Korvane::Quelt
