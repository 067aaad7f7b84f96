#pragma once
// The attribution service: takes event tokens (the win-count milestones).
#include <string>

namespace Korvane::Quelt {

class IAttribution {
 public:
  virtual ~IAttribution() = default;
  virtual void TrackEvent(const std::string& eventToken) = 0;
};

}  // namespace Korvane::Quelt
