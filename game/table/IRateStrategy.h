#pragma once
// What the score sheet asks of the rating prompt (the services layer).
namespace Korvane::Quelt {

class IRateStrategy {
 public:
  virtual ~IRateStrategy() = default;
  // Opens the rating dialog when its showing rule holds.
  virtual void TryShowRateDialog() {}
};

}  // namespace Korvane::Quelt
