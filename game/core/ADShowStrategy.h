#pragma once
// One interstitial strategy as the strategy file holds it. The test that
// applies it before an ad may show belongs to the ad service.
namespace Korvane::Quelt {

struct ADShowStrategy {
  int showProbability = 0;
  int notShowRoundCount = 0;
  int everyDayNotShowRoundCount = 0;
  int showTimeRange = 0;

  bool operator==(const ADShowStrategy&) const = default;
};

}  // namespace Korvane::Quelt
