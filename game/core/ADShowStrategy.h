#pragma once
// One interstitial strategy as the strategy file holds it, and the test it
// applies before an interstitial may show.
namespace Korvane::Quelt {

struct ADShowStrategy {
  int showProbability = 0;
  int notShowRoundCount = 0;
  int everyDayNotShowRoundCount = 0;
  int showTimeRange = 0;

  // Whether an interstitial may show now under this strategy.
  bool ShouldShowAD() const;

  bool operator==(const ADShowStrategy&) const = default;
};

}  // namespace Korvane::Quelt
