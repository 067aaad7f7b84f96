#pragma once
// One interstitial strategy as the strategy file holds it, and the test it
// applies before an interstitial may show. The test reads what it needs of
// the layers above from the preference store: the time of the last
// interstitial, which the ad service writes, and the rating prompt's count.
#include "engine/locale/DateTime.h"

namespace Korvane::Quelt {

struct ADShowStrategy {
  int showProbability = 0;
  int notShowRoundCount = 0;
  int everyDayNotShowRoundCount = 0;
  int showTimeRange = 0;

  // Whether an interstitial may show now under this strategy.
  bool ShouldShowAD() const;

  bool operator==(const ADShowStrategy&) const = default;

  // The local time of the last interstitial, in the en-US general date and time form.
  static constexpr const char* lastShowInterstitalTimeKey = "last_Show_Interstital_Time_Key";
  // How often the rating prompt has been shown.
  static constexpr const char* showRateDialogCountKey = "ShowRateDialogCount_Key";

  // The stored time of the last interstitial; now when there is none or it cannot be read.
  static engine::DateTime LastShowInterstitalTime();
  static void LastShowInterstitalTime(const engine::DateTime& value);
};

}  // namespace Korvane::Quelt
