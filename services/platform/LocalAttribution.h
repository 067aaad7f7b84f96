#pragma once
// The attribution service on the desktop: every event token goes to the
// journal ("attribution.trackEvent"), shortened like every account value.
#include <memory>

#include "services/platform/IAttribution.h"
#include "services/platform/PlatformJournal.h"

namespace Korvane::Quelt {

class LocalAttribution : public IAttribution {
 public:
  explicit LocalAttribution(std::shared_ptr<PlatformJournal> journal) : journal_(std::move(journal)) {}
  void TrackEvent(const std::string& eventToken) override;

 private:
  std::shared_ptr<PlatformJournal> journal_;
};

}  // namespace Korvane::Quelt
