#pragma once
// The app analytics service: only started. Its dependency check (and repair)
// runs asynchronously and answers on a thread of the service's own; once the
// dependencies are available the service has a default app.
#include <functional>
#include <memory>
#include <string>

namespace Korvane::Quelt {

class IAppAnalytics {
 public:
  enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired };
  struct App {
    std::string name;
  };

  virtual ~IAppAnalytics() = default;
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  virtual std::shared_ptr<const App> DefaultApp() = 0;

  // The status's name, as the log writes it.
  static const char* Name(DependencyStatus status);
};

}  // namespace Korvane::Quelt
