// The start-up sequence's stored dates and flags: the login dates in their
// fixed form, the day's round count across days, the culture, the resume flag.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Log.h"
#include "engine/locale/Culture.h"
#include "engine/locale/DeviceLocale.h"
#include "framework/bookkeeping/PlayPrefConstant.h"
#include "game/core/GameData.h"
#include "game/core/LobbyModule.h"

using namespace coretest;

namespace {

struct StartupTest : ::testing::Test {
  std::filesystem::path dir = FreshDir("startup");
  // Today, in the middle of the day.
  static std::chrono::system_clock::time_point Now() { return engine::DateTime{2026, 3, 15, 12, 0, 0}.toTimePoint(); }
};

}  // namespace

TEST_F(StartupTest, LoginDatesAndTheDaysRoundCount) {
  struct Case {
    const char* what;
    // Null leaves the store empty, as on a first start. An empty text is a player who has been
    // here before but has no last login date; the body then skips that key and writes the others.
    const char* lastLogin;  // null: a first start
    int storedCount;
    int count;
    int dateErrors;
  };
  // The count is cleared only when the stored date parses and lies before today. A date in the
  // future or an unreadable one leaves the 4 in place, and the unreadable one also logs an error.
  for (const Case& c : {Case{"a first start", nullptr, 0, 0, 0}, Case{"the same day", "03/15/2026", 4, 4, 0},
                        Case{"a later day", "03/14/2026", 4, 0, 0}, Case{"a date in the future", "03/16/2026", 4, 4, 0},
                        Case{"a date that does not parse", "15.03.2026", 4, 4, 1},
                        Case{"no date stored", "", 4, 4, 1}}) {
    SCOPED_TRACE(c.what);
    // The preferences live in this folder, so without the removal a case would start with the
    // dates and count of the one before.
    std::filesystem::remove_all(dir);
    engine::Log::setConsole(false);
    engine::Log::Capture log;
    {
      engine::Engine eng(InDir(dir));
      // The fixed clock must be set before GameInit reads the date; it makes 03/15/2026 the
      // expected text on whatever day the test runs.
      eng.time().setClock(&Now);
      auto& prefs = eng.prefs();
      if (c.lastLogin) {
        // Despite its name, the key set to 1 marks a player who has started the game before.
        prefs.setInt(PlayPrefConstant::IsNewPlayer, 1);
        prefs.setString(PlayPrefConstant::FirstLoginTime, "01/02/2025");
        if (*c.lastLogin) prefs.setString(PlayPrefConstant::LastLoginTime, c.lastLogin);
        prefs.setInt(GameData::todayRoundCountKey, c.storedCount);
      }
      LobbyModule::GameInit();
      EXPECT_EQ(GameData::todayRoundCount(), c.count);
      EXPECT_EQ(prefs.getString(PlayPrefConstant::LastLoginTime), "03/15/2026");
      // The first login date is rewritten with today's on a first start and also when the last
      // login cannot be parsed; otherwise it stays as stored.
      const bool reset = !c.lastLogin || c.dateErrors;
      EXPECT_EQ(prefs.getString(PlayPrefConstant::FirstLoginTime), reset ? "03/15/2026" : "01/02/2025");
      EXPECT_EQ(GameData::isFirstIn, !c.lastLogin);
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error, "DateTime Format Error!"), c.dateErrors);
    engine::Log::setConsole(true);
  }
}

// A first start switches the invariant culture on and remembers it; a player
// who has the key keeps it, one from before the key keeps the device's. The
// login dates keep their one form either way.
TEST_F(StartupTest, TheInvariantCultureIsForNewPlayersAndThoseWhoHaveItsKey) {
  struct Case {
    const char* what;
    bool existing, hasKey;
    bool invariant;
  };
  // The override reaches beyond this test, so it is tied to an object whose destructor runs
  // however the test ends. Turkish gives a device culture that differs from the invariant one.
  struct TurkishDevice {
    TurkishDevice() { engine::DeviceLocale::setLanguageOverride("tr"); }
    ~TurkishDevice() { engine::DeviceLocale::setLanguageOverride(""); }
  } device;
  for (const Case& c : {Case{"a first start", false, false, true}, Case{"a player with the key", true, true, true},
                        Case{"a player without the key", true, false, false}}) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    engine::Engine eng(InDir(dir));
    eng.time().setClock(&Now);
    auto& prefs = eng.prefs();
    if (c.existing) {
      prefs.setInt(PlayPrefConstant::IsNewPlayer, 1);
      prefs.setString(PlayPrefConstant::LastLoginTime, "03/14/2026");
    }
    if (c.hasKey) prefs.setInt(GameData::isInvariantCultureUser_Key, 1);
    LobbyModule::GameInit();
    // The addresses are compared, so this asks for the very same culture object, not for an equal
    // one.
    EXPECT_EQ(&engine::Culture::current(), c.invariant ? &engine::Culture::invariant() : &engine::Culture::trTR());
    // GameInit adds the key on a first start but must not add it for an existing player without
    // it, or the next start would switch that player's culture.
    EXPECT_EQ(prefs.hasKey(GameData::isInvariantCultureUser_Key), c.invariant);
    EXPECT_EQ(prefs.getString(PlayPrefConstant::LastLoginTime), "03/15/2026");
  }
}

TEST_F(StartupTest, OnlyAStoredZeroRaisesTheResumeFlag) {
  engine::Engine eng(InDir(dir));
  // The -1 is not a stored value but stands for a missing key, which must lower the flag just as a
  // stored 1 does.
  for (auto [stored, raised] : {std::pair{-1, false}, std::pair{1, false}, std::pair{0, true}}) {
    if (stored < 0)
      eng.prefs().deleteKey(GameData::isTurnOverKey);
    else
      eng.prefs().setInt(GameData::isTurnOverKey, stored);
    GameData::ReadIsPlayingLastGame();
    EXPECT_EQ(GameData::isPlayingLastGame(), raised) << stored;
  }
}
