#pragma once
// When the rating prompt shows: after 2, 5 and 10 rounds completed over all
// modes and runs, at most three times, and never once the player has rated,
// sent feedback or declined the third time. The count is raised before the
// dialog opens, so an unanswered showing counts. The score sheet reaches it
// through the link TableLinks::rateStrategy().
#include "game/core/ADShowStrategy.h"
#include "game/table/IRateStrategy.h"

namespace Korvane::Quelt {

class RateStrategy : public IRateStrategy {
 public:
  static constexpr const char* showRateDialogCountKey = ADShowStrategy::showRateDialogCountKey;
  static constexpr const char* hasRateAppKey = "HasRateApp_Key";

  static RateStrategy& Link();

  void TryShowRateDialog() override;
  static bool ShouldShowRateDialog(int gameCount, int showCount);
  static int GetShowRateCount();
  static void SetShowRateCount(int showCount);
  // Whether "HasRateApp_Key" exists: rated, sent feedback or declined for good.
  static bool GetHasRated();
  static void SetHasRated();
};

}  // namespace Korvane::Quelt
