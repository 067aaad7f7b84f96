// The interstitial test of one strategy: its five checks in order, on an
// injected clock and a seeded draw, and the stored time of the last
// interstitial it reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/Culture.h"
#include "game/core/ADShowStrategy.h"
#include "game/core/GameData.h"
#include "game/core/GameLinks.h"

namespace {
using namespace Korvane::Quelt;

struct Rounds : IPlayerAchievement {
  int all = 0;
  int GetAllRoundCount() const override { return all; }
};

constexpr uint32_t kSeed = 1234;
const engine::DateTime kNow{2024, 1, 5, 15, 7, 9};

// The first draw of the seeded random numbers.
int FirstDraw() {
  engine::Random r(kSeed);
  return r.range(0, 100);
}

struct Case {
  const char* name;
  int probability;  // relative to the draw unless absolute
  bool absolute = false;
  int allRounds = 3, notShowRounds = 3;
  int rateCount = 1;
  std::optional<int> secondsSinceLast = 60;  // nothing: no stored time
  int timeRange = 60;
  int today = 2, everyDay = 2;
  bool expected = true;
  const char* storedText = nullptr;  // stored as it is, instead of a time
};

class ShouldShowAD : public ::testing::TestWithParam<Case> {};

TEST_P(ShouldShowAD, AppliesItsChecksInOrder) {
  const Case& c = GetParam();
  engine::Engine e;
  e.random().setSeed(kSeed);
  e.time().setClock([] { return kNow.toTimePoint(); });
  Rounds rounds;
  rounds.all = c.allRounds;
  GameLinks::Set(static_cast<IPlayerAchievement*>(&rounds));
  e.prefs().setInt(ADShowStrategy::showRateDialogCountKey, c.rateCount);
  GameData::todayRoundCount(c.today);
  if (c.storedText) {
    e.prefs().setString(ADShowStrategy::lastShowInterstitalTimeKey, c.storedText);
  } else if (c.secondsSinceLast) {
    ADShowStrategy::LastShowInterstitalTime(
        engine::DateTime::fromTimePoint(kNow.toTimePoint() - std::chrono::seconds(*c.secondsSinceLast)));
  }

  ADShowStrategy s;
  s.showProbability = c.absolute ? c.probability : FirstDraw() + c.probability;
  s.notShowRoundCount = c.notShowRounds;
  s.everyDayNotShowRoundCount = c.everyDay;
  s.showTimeRange = c.timeRange;
  engine::Log::Capture log;
  engine::Log::setConsole(false);
  EXPECT_EQ(s.ShouldShowAD(), c.expected);
  engine::Log::setConsole(true);
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "cannot be read") > 0, c.storedText != nullptr);
  GameLinks::Set(static_cast<IPlayerAchievement*>(nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShouldShowAD,
    ::testing::Values(
        // The draw passes when it equals the probability: (p + 1) chances in 100.
        Case{"EveryCheckHoldsWithTheDrawAtTheProbability", 0},
        Case{"DrawAboveTheProbability", -1, false, 3, 3, 1, 60, 60, 2, 2, false},
        Case{"ProbabilityNinetyNineAlwaysPasses", 99, true},
        Case{"NegativeProbabilityNeverPasses", -1, true, 3, 3, 1, 60, 60, 2, 2, false},
        Case{"FewerRoundsThanRequired", 0, false, 2, 3, 1, 60, 60, 2, 2, false},
        Case{"RatingPromptNeverShown", 0, false, 3, 3, 0, 60, 60, 2, 2, false},
        Case{"IntervalNotYetPassed", 0, false, 3, 3, 1, 59, 60, 2, 2, false},
        Case{"TodayBelowTheDailyCount", 0, false, 3, 3, 1, 60, 60, 1, 2, false},
        // Without a stored time the interval counts from now.
        Case{"NoStoredTimeCountsFromNow", 0, false, 3, 3, 1, std::nullopt, 1, 2, 2, false},
        Case{"NoStoredTimeAndNoInterval", 0, false, 3, 3, 1, std::nullopt, 0, 2, 2, true},
        Case{"UnreadableStoredTimeCountsFromNow", 0, false, 3, 3, 1, std::nullopt, 1, 2, 2, false, "13/45/2024 9"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ADShowStrategyStore, KeepsTheLastShowTimeInTheEnUsGeneralForm) {
  engine::Engine e;
  engine::Culture::setCurrent(engine::Culture::trTR());
  ADShowStrategy::LastShowInterstitalTime(kNow);
  EXPECT_EQ(e.prefs().getString(ADShowStrategy::lastShowInterstitalTimeKey), "1/5/2024 3:07:09 PM");
  EXPECT_EQ(ADShowStrategy::LastShowInterstitalTime(), kNow);
}

}  // namespace
