// Play time across focus changes, and the version numbers of the first and current start.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/Culture.h"
#include "framework/bookkeeping/TimerManager.h"
#include "framework/bookkeeping/VersionManager.h"

using namespace std::chrono_literals;
using engine::DateTime;
using Korvane::Quelt::VersionManager;

namespace {

// A game whose wall clock the test moves by hand.
class PlayTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::setConsole(false);
    engine_ = std::make_unique<engine::Engine>();
    engine_->time().setClock([this] { return now_; });
    // Times are shown with the current culture's decimal separator. Setting it here also undoes
    // the change to Turkish that one of the tests makes.
    engine::Culture::setCurrent(engine::Culture::invariant());
  }
  void TearDown() override {
    // The engine goes while now_ is still alive, because its clock reads that member.
    engine_.reset();
    engine::Log::setConsole(true);
  }
  void at(int h, int m, int s, std::chrono::milliseconds ms = 0ms) {
    now_ = DateTime{2024, 3, 15, h, m, s}.toTimePoint() + ms;
  }
  // Steps one frame after the change, so that the checks see the state with the change handled.
  void focus(bool on) {
    engine_->setFocus(on);
    engine_->step();
  }
  engine::Prefs& prefs() { return engine_->prefs(); }
  std::unique_ptr<engine::Engine> engine_;
  std::chrono::system_clock::time_point now_;
};

TEST_F(PlayTimeTest, RoundAndMatchTimeCountOnlyFocusedSpans) {
  at(10, 0, 0);
  auto* timer = TimerManager::Instance();
  timer->SetRecordedTime();
  // The mark is kept in the preferences as text with whole seconds, so a running span lives
  // outside the timer object.
  EXPECT_EQ(prefs().getString("Key_Round_Recorded_Time"), "03/15/2024 10:00:00");

  at(10, 2, 30, 600ms);
  focus(false);
  // From 10:00:00 to 10:02:30.6 counts 150 seconds, the fraction being dropped. Losing the focus
  // adds the span to the stored time and removes the mark, so it cannot be added twice.
  EXPECT_EQ(timer->RoundHasSpendTime(), 150.f);
  EXPECT_FALSE(prefs().hasKey("Key_Round_Recorded_Time"));
  EXPECT_EQ(timer->GetRoundTimeStr(), "2.5");

  at(10, 5, 0);
  focus(true);
  at(10, 6, 0, 900ms);
  timer->OnRoundEnd();
  // The focus came back at 10:05:00 and set a new mark, so only the minute up to 10:06:00 is
  // added: 150 + 60 = 210. The time away is left out.
  EXPECT_EQ(timer->RoundHasSpendTime(), 210.f);
  EXPECT_EQ(timer->GameHasSpendTime(), 210.f);
  EXPECT_EQ(timer->GetGameTimeStr(), "3.5");

  // Ends a round within a match: the round's time is cleared and the match's total stays.
  timer->RevertToRound();
  EXPECT_EQ(timer->RoundHasSpendTime(), 0.f);
  EXPECT_EQ(timer->GameHasSpendTime(), 210.f);
  timer->SetRecordedTime();
  timer->RevertToGame();  // after the last round of a match
  EXPECT_EQ(timer->RoundHasSpendTime(), 0.f);
  EXPECT_EQ(timer->GameHasSpendTime(), 0.f);
  EXPECT_FALSE(prefs().hasKey("Key_Round_Recorded_Time"));
}

TEST_F(PlayTimeTest, NothingToFoldWithoutAMark) {
  at(10, 0, 0);
  auto* timer = TimerManager::Instance();
  timer->RoundHasSpendTime(42.f);
  // Neither an update nor the loss of focus may change the stored 42 seconds when no mark is set.
  timer->UpdateTimerState();
  focus(false);
  EXPECT_EQ(timer->RoundHasSpendTime(), 42.f);
  EXPECT_EQ(timer->GetRoundHasSpendTime(), 42);
}

TEST_F(PlayTimeTest, ClockSetBackAddsNothing) {
  at(10, 0, 0);
  auto* timer = TimerManager::Instance();
  timer->RoundHasSpendTime(30.f);
  timer->SetRecordedTime();
  at(9, 0, 0);
  timer->UpdateTimerState();
  // The span would be minus one hour; it counts as zero and does not eat into the 30 seconds
  // already stored.
  EXPECT_EQ(timer->RoundHasSpendTime(), 30.f);
}

TEST_F(PlayTimeTest, UnreadableMarkCountsAsNow) {
  at(10, 0, 0);
  auto* timer = TimerManager::Instance();
  timer->RoundHasSpendTime(60.f);
  // Wrong separators, no date at all, and a month 13 with a day 45. Each mark is removed after one
  // warning, so it does not warn again at the next update.
  for (const char* mark : {"15.03.2024 09:00:00", "garbage", "13/45/2024 10:00:00"}) {
    prefs().setString("Key_Round_Recorded_Time", mark);
    engine::Log::Capture log;
    timer->UpdateTimerState();
    EXPECT_EQ(timer->RoundHasSpendTime(), 60.f) << mark;
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << mark;
    EXPECT_FALSE(prefs().hasKey("Key_Round_Recorded_Time"));
  }
}

// Stored times that no int can hold, or a mark centuries old, are damage:
// they count as nothing, never as a wrapped-round number.
TEST_F(PlayTimeTest, OutOfRangeStoredTimesReadAsZero) {
  at(10, 0, 0);
  auto* timer = TimerManager::Instance();
  // Negative values, and 2^31 as the first float too large for an int, stand on both sides of the
  // accepted range.
  for (float stored : {-5.f, -3.0e38f, 2147483648.f, 3.0e38f}) {
    prefs().setFloat("Key_Round_Has_Spend_Time", stored);
    prefs().setFloat("Key_Game_Has_Spend_Time", stored);
    engine::Log::Capture log;
    EXPECT_EQ(timer->GetRoundHasSpendTime(), 0) << stored;
    EXPECT_EQ(timer->GetGameTimeStr(), "0.0") << stored;
    // Two warnings, one from each of the two getters above.
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "out of range"), 2) << stored;
  }
  // Floats just below 2^31 lie 128 apart, so this one is 2147483648 - 128.
  prefs().setFloat("Key_Round_Has_Spend_Time", 2147483520.f);  // the largest float below 2^31
  EXPECT_EQ(timer->GetRoundHasSpendTime(), 2147483520);

  // A mark the clock cannot hold is unreadable; one 124 years old gives a span no int holds.
  prefs().setFloat("Key_Round_Has_Spend_Time", 60.f);
  struct {
    const char* mark;
    const char* warning;
  } marks[] = {{"01/01/0001 00:00:00", "taken as now"},
               {"12/31/9999 23:59:59", "taken as now"},
               {"01/01/1900 00:00:00", "out of range"}};
  for (const auto& m : marks) {
    prefs().setString("Key_Round_Recorded_Time", m.mark);
    engine::Log::Capture log;
    // The 60 stored seconds survive whichever way the mark is bad. 1900 parses, but 124 years are
    // about 3.9 billion seconds, more than an int holds, so the span adds nothing.
    EXPECT_EQ(timer->GetRoundHasSpendTime(), 60) << m.mark;
    EXPECT_EQ(log.count(engine::LogLevel::Warning, m.warning), 1) << m.mark;
  }
}

TEST_F(PlayTimeTest, RoundTimeTextIncludesTheRunningSpan) {
  at(10, 0, 0);
  auto* timer = TimerManager::Instance();
  timer->RoundHasSpendTime(60.f);
  timer->SetRecordedTime();
  at(10, 0, 30);
  // The 60 stored seconds and the 30 since the mark make 90, or 1.5 minutes.
  EXPECT_EQ(timer->GetRoundTimeStr(), "1.5");
  EXPECT_EQ(timer->RoundHasSpendTime(), 60.f);  // reading folds nothing
  engine::Culture::setCurrent(engine::Culture::trTR());
  EXPECT_EQ(timer->GetRoundTimeStr(), "1,5");
}

TEST_F(PlayTimeTest, DestroyingTheServiceFoldsTheSpan) {
  at(10, 0, 0);
  TimerManager::Instance()->SetRecordedTime();
  at(10, 1, 0);
  engine_->destroy(TimerManager::Instance()->object());
  engine_->step();
  // The timer adds its open span as it is destroyed, so the last minute is not lost when the
  // service ends without losing focus first.
  EXPECT_EQ(prefs().getFloat("Key_Round_Has_Spend_Time"), 60.f);
}

TEST(Version, NumbersFromVersionTexts) {
  // The first part counts 10000 and the second 100, and the third adds nothing: 1.5.3 gives 10000
  // + 500. So 1.50 is fifty hundreds, 15000, and not the same as 1.5.
  EXPECT_EQ(VersionManager::VersionNumber("1.5.3"), 10500);
  EXPECT_EQ(VersionManager::VersionNumber("2.12"), 21200);
  EXPECT_EQ(VersionManager::VersionNumber("1.50"), 15000);
  EXPECT_EQ(VersionManager::VersionNumber("3"), 30000);
  EXPECT_EQ(VersionManager::AppVersionNumber(), VersionManager::VersionNumber(VersionManager::AppVersion()));
  // The running version has to lie above the number used for players without a record, or they
  // would not look older than it.
  EXPECT_GT(VersionManager::AppVersionNumber(), VersionManager::kUnrecordedFirstVersion);
}

TEST(Version, FirstAndReturningStarts) {
  engine::Engine e;
  const int app = VersionManager::AppVersionNumber();
  // Nothing stored or set: the running app's number, without storing it.
  EXPECT_EQ(VersionManager::FirstLoginVersion(), app);
  EXPECT_FALSE(e.prefs().hasKey("firstLoginVersion_Key_0"));

  VersionManager::SetFirstLoginVersion();
  // The first start stores the same number as both first and current version.
  EXPECT_EQ(e.prefs().getInt("firstLoginVersion_Key_0"), app);
  EXPECT_EQ(e.prefs().getInt("curVersionLogin_Key_0"), app);

  e.prefs().deleteAll();
  VersionManager::SetCurrentVersion();  // a player from before versions were kept
  // With nothing stored, SetCurrentVersion() takes the player for an old one and records 15000 as
  // the first version, not the running one.
  EXPECT_EQ(e.prefs().getInt("firstLoginVersion_Key_0"), 15000);
  EXPECT_EQ(VersionManager::CurrentLoginVersion(), app);

  e.prefs().setInt("firstLoginVersion_Key_0", 10200);
  VersionManager::CurrentLoginVersion(20000);
  VersionManager::SetCurrentVersion();
  // A first version already stored is never replaced here, while the current one goes from 20000
  // back to the running app's number.
  EXPECT_EQ(e.prefs().getInt("firstLoginVersion_Key_0"), 10200);
  EXPECT_EQ(e.prefs().getInt("curVersionLogin_Key_0"), app);
}

TEST(Version, StoredValueIsReadInALaterRun) {
  {
    engine::Engine e;
    e.prefs().setInt("firstLoginVersion_Key_0", 10300);
    // A stored number is returned as it is and wins over the running app's.
    EXPECT_EQ(VersionManager::FirstLoginVersion(), 10300);
  }
}

}  // namespace
