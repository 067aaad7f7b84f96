// The analytics as the services scene builds them, read back from the
// in-memory journal: the value texts of the event vocabulary and the log's
// echo, the start-up events, the win test and its milestones, events lost
// before the event service starts, and the app analytics check on its thread.
#include <climits>
#include <mutex>
#include <thread>

#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameData.h"
#include "game/core/LobbyModule.h"
#include "game/core/PlayerController.h"
#include "services/AdjustLogManger.h"
#include "services/FireBaseLogManger.h"
#include "services/FlurryHelper.h"
#include "services/FlurryManager.h"
#include "services/RateStrategy.h"
#include "ServicesFixture.h"

namespace {
using namespace servicestest;

// Adds incremental reading to the services fixture: a test acts, then compares only what arrived
// since it last looked. The position is kept by count and is not reset when the journal is
// replaced, so a test that swaps journals reads Events() instead, as the dropped-events test does.
class AnalyticsTest : public ServicesTest {
 protected:
  FlurryManager& Flurry() { return FlurryManager::Link(); }
  // The journal's events since the last call.
  std::vector<std::string> Sent() {
    // Rebuilds the full event list each time and skips the first seen_ entries: with 3 events
    // already read and 5 in the journal, the last 2 are returned. This holds because the journal
    // only grows during a test.
    auto all = Events();
    std::vector<std::string> fresh(all.begin() + static_cast<long>(seen_), all.end());
    seen_ = all.size();
    return fresh;
  }
  size_t seen_ = 0;
};

// One row of the vocabulary table: send makes one call on the manager, and events lists everything
// that call must journal, in order. The name only labels a failure.
struct ValueCase {
  const char* name;
  std::function<void(FlurryManager&)> send;
  std::vector<std::string> events;
};

TEST_F(AnalyticsTest, EveryOperationSendsItsVocabularyExactly) {
  Start();
  // These values feed the rows that take no such argument: Part and Mediate give
  // "Partner_AI-Normal", NewGame gives "FullAds:NewGame", UnLockTheme gives "VideoAds:BackGround",
  // and the stored 2 becomes "times:2" in the rating events below.
  GameConstThisGame::gameMode = GameMode::Part;
  GameConstThisGame::aiTpye = AiTpye::Mediate;
  eng().prefs().setInt(RateStrategy::showRateDialogCountKey, 2);
  ADClient::fullADType_ = FullADType::NewGame;
  ADClient::rewardType_ = RewardType::UnLockTheme;
  // The texts are compared verbatim, spelling included. Neighbouring rows pin the edges: 0.99 is
  // still "<1min" while 1.0 already gives "<2mins", and 49 rounds fall under Round_0 while 50 fall
  // under Round_1. Values out of range differ by operation: game mode 9 and level 7 fall back to
  // Solo and AI-Easy, whereas language 5, background 3 and card back -1 send their key with an
  // empty value.
  const std::vector<ValueCase> cases = {
      {"bucket 0.99", [](auto& f) { f.LogRoundTimeLog(0.99f); }, {"0GameState{0Round_Time:<1min}"}},
      {"bucket 1.0", [](auto& f) { f.LogRoundTimeLog(1.f); }, {"0GameState{0Round_Time:<2mins}"}},
      {"bucket 2.5", [](auto& f) { f.LogRoundTimeLog(2.5f); }, {"0GameState{0Round_Time:<3mis}"}},
      {"bucket 3.9", [](auto& f) { f.LogRoundTimeLog(3.9f); }, {"0GameState{0Round_Time:<5mins}"}},
      {"bucket 4.0", [](auto& f) { f.LogRoundTimeLog(4.f); }, {"0GameState{0Round_Time:<10mins}"}},
      {"bucket 5.0", [](auto& f) { f.LogRoundTimeLog(5.f); }, {"0GameState{0Round_Time:>10mins}"}},
      {"49 rounds", [](auto& f) { f.LogRoundPlayed(49); }, {"0RoundPlayed{Round_0:49}"}},
      {"50 rounds", [](auto& f) { f.LogRoundPlayed(50); }, {"0RoundPlayed{Round_1:50}"}},
      {"score of the running rules", [](auto& f) { f.LogRoundScore(-20); }, {"0RoundState{Partner_AI-Normal:-20}"}},
      {"game start", [](auto& f) { f.LogGameStart(GameMode::Fixed, 11, AiTpye::Senior); },
       {"0GameState{0Game_GameSelect_Mode:3-5-8,0Game_GameSelect_Round:11,0Game_GameSelect_AILevel:AI-Hard}"}},
      {"invalid mode and level", [](auto& f) { f.LogGameStart(static_cast<GameMode>(9), 3, static_cast<AiTpye>(7)); },
       {"0GameState{0Game_GameSelect_Mode:Solo,0Game_GameSelect_Round:3,0Game_GameSelect_AILevel:AI-Easy}"}},
      {"result", [](auto& f) { f.LogGameResult(false, true); }, {"0GameState{0Game_Result:Lose}"}},
      {"guide", [](auto& f) { f.LogNeedGuide(true); }, {"0GameState{0Need_Guide:yes}"}},
      {"speed", [](auto& f) { f.LogButtonGameSpeed(true); }, {"0GameState{Switch_GameSpead:fast}"}},
      {"sound", [](auto& f) { f.LogButtonSound(false); }, {"0GameState{Switch_GameSound:OFF}"}},
      {"language 1", [](auto& f) { f.LogButtonLanguage(1); }, {"0GameState{Switch_Language:Turkish}"}},
      {"language 5", [](auto& f) { f.LogButtonLanguage(5); }, {"0GameState{Switch_Language:}"}},
      {"style 2", [](auto& f) { f.LogStyleBackground(2); }, {"0GameState{Switch_Background:Red}"}},
      {"style 3", [](auto& f) { f.LogStyleBackground(3); }, {"0GameState{Switch_Background:}"}},
      {"deck 1", [](auto& f) { f.LogStyleCardDeck(1); }, {"0GameState{Switch_CardDeck:Style2}"}},
      {"back -1", [](auto& f) { f.LogStyleCardBack(-1); }, {"0GameState{Switch_CardBack:}"}},
      {"interstitial", [](auto& f) { f.LogFullAdShow(true); }, {"AdsSource{FullAds:NewGame}", "FullAdsShow"}},
      {"video", [](auto& f) { f.LogRewardADPlay(true); }, {"AdsSource{VideoAds:BackGround}", "VideoAdsShow"}},
      {"banner", [](auto& f) { f.LogBannerClick(true); }, {"AdsSource{BannerAds:allTime}"}},
      {"video failed", [](auto& f) { f.LogRewardADLoadedFailed(true); }, {"AD-VideoAds-no-available"}},
  };
  // Sent() moves past a case's events even when they do not match, so one wrong text fails its own
  // case and leaves the following ones unaffected.
  for (const auto& c : cases) {
    c.send(Flurry());
    EXPECT_EQ(Sent(), c.events) << c.name;
  }
  // Indexed by the button number. Both ends, 0 and 8, read "Cancel"; 1 to 5 are the stars and 6
  // and 7 the two "Later" answers. Button 3, for instance, must send Rating{result:3
  // stars,times:2}.
  const char* ratings[] = {"Cancel", "1 stars", "2 stars", "3 stars", "4 stars", "5 stars", "Later1", "Later2", "Cancel"};
  for (int i = 0; i <= 8; ++i) {
    Flurry().LogRateDialogBtn(i);
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("Rating{result:") + ratings[i] + ",times:2}"}) << i;
  }
}

TEST_F(AnalyticsTest, TheEchoFollowsEachPrimitiveAndItsFlag) {
  Start();
  // Opened after Start(), so the entries compared come from the four calls below and not from
  // building the services.
  engine::Log::Capture log;
  Flurry().LogRoundTimeLog(0.5f);
  Flurry().LogGameStart(GameMode::Normal, 5, AiTpye::Junior);
  Flurry().LogRewardADLoadedSucceed(true);
  Flurry().LogGameResult(true, false);
  std::vector<std::string> echo;
  for (const auto& e : log.entries())
    if (e.text.rfind("[Flurry]", 0) == 0) echo.push_back(e.text);
  // The echo has its own format, unlike the journal's text: a single pair has a space after the
  // colon, several pairs each end in ", " including the last, and an event without parameters is
  // just its name.
  EXPECT_EQ(echo, (std::vector<std::string>{
                      "[Flurry] 0GameState{0Round_Time: <1min}",
                      "[Flurry] 0GameState{0Game_GameSelect_Mode:Solo, 0Game_GameSelect_Round:5, "
                      "0Game_GameSelect_AILevel:AI-Easy, }",
                      "[Flurry] AD-VideoAds-request",
                  }))
      << "the result's caller passed false: sent, not echoed";
  // The first argument of LogGameResult picks Win or Lose and the second only controls the echo,
  // so the event still has to be the last one journaled.
  EXPECT_EQ(Sent().back(), "0GameState{0Game_Result:Win}");
}

TEST_F(AnalyticsTest, StartUpSendsTheScreenAndOnAFirstRunTheSettingsInOrder) {
  Start();
  // Mixed on purpose of coverage: both switch texts occur, and the indices show that styles count
  // from 0, so card face 0 is "Style1" and card back 1 is "Style2". The language is not set here;
  // the expected "English" relies on the fixture's default.
  GameConst::quickGame = true;
  GameConst::soundsOpen = true;
  GameConst::showSuit = false;
  GameConst::gameThemeIndex = 1;
  GameConst::cardFaceIndex = 0;
  GameConst::cardBackIndex = 1;
  for (bool firstRun : {false, true}) {
    GameData::isFirstIn = firstRun;
    LobbyModule::LoadingFlurryLog();
    // The size is the 540 by 960 window the fixture configures. It is sent on both passes, while
    // the seven settings follow it on a first run only.
    std::vector<std::string> want = {"0GameState{ScreenSize:540*960}"};
    if (firstRun)
      want.insert(want.end(), {"0GameState{Switch_GameSpead:fast}", "0GameState{Switch_GameSound:ON}",
                               "0GameState{Switch_ShowSuit:OFF}", "0GameState{Switch_Language:English}",
                               "0GameState{Switch_Background:Blue}", "0GameState{Switch_CardDeck:Style1}",
                               "0GameState{Switch_CardBack:Style2}"});
    EXPECT_EQ(Sent(), want) << (firstRun ? "first run" : "later run");
  }
}

// Before the event service has started with a key, events are lost, and the
// journal says so; the start itself shows the key shortened. Without a key it
// never starts.
TEST_F(AnalyticsTest, EventsBeforeTheServiceStartsAreDroppedAndJournaled) {
  // Each pass assembles the platform by hand instead of calling Start(), which leaves a gap
  // between attaching the event service and starting it. The first event falls into that gap.
  for (bool keyed : {true, false}) {
    journal = std::make_shared<MemoryJournal>();
    PlatformAccount account;
    if (keyed) account.analyticsApiKey = "KEY0123456789ABCDEFG";
    eng().destroyImmediate(eng().find("Platform"));
    Platform::Create(eng(), {Manual(), journal, account});
    // The manager must be pointed at the logger of the platform just created, so that what it
    // sends reaches this pass's journal.
    FlurryManager::SetService(Platform::Instance()->eventLogger());
    Flurry().LogNeedGuide(false);
    engine::Log::Capture log;
    // Adding the component starts the service at once: the build entry is expected below without a
    // frame being stepped. The event after it is therefore logged with a key and dropped without
    // one, giving 1 or 2 drops in all.
    eng().createObject("FlurryHelper")->addComponent<FlurryHelper>();
    Flurry().LogNeedGuide(true);

    auto builds = journal->Find("events", "build");
    ASSERT_EQ(builds.size(), 1u);
    // Only the first four characters of the key reach the journal; an unset key leaves the
    // ellipsis alone.
    EXPECT_EQ(builds[0]["arguments"]["apiKey"], keyed ? "KEY0…" : "…");
    EXPECT_EQ(builds[0]["arguments"]["logLevel"], 2);
    EXPECT_EQ(builds[0]["result"], keyed ? "started" : "no key");
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "no API key"), keyed ? 0 : 1);
    EXPECT_EQ(journal->Count("events", "dropped"), keyed ? 1 : 2);
    EXPECT_EQ(Events(), keyed ? std::vector<std::string>{"0GameState{0Need_Guide:yes}"} : std::vector<std::string>{});
  }
}

TEST_F(AnalyticsTest, EventsFromManyThreadsAreEachJournaledOnce) {
  Start();
  std::vector<std::thread> senders;
  for (int t = 0; t < 4; ++t)
    senders.emplace_back([this] {
      for (int i = 0; i < 50; ++i) Flurry().LogBannerClick(false);
    });
  // All senders must have finished before anything is counted; 4 threads with 50 calls each make
  // the 200 events expected.
  for (auto& s : senders) s.join();
  platform().WaitIdle();
  EXPECT_EQ(journal->Find("events", "logEvent").size(), 200u);
  // The service thread may journal its own work between the senders' events,
  // so it is the whole journal that must be numbered without a gap or a repeat.
  const auto all = journal->Entries();
  // Sequence numbers start at 1, so the entry at index 0 carries 1. A lost update or a number
  // handed out twice would break the match from that entry on.
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]["sequence"].get<size_t>(), i + 1) << "entry " << i;
}

// ---------------------------------------------------------------------------
// Win count

class WinCountTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    // The controller receives pointers to the fixture's own players, so what Round() writes later
    // is seen by the win test without handing them over again.
    for (auto& p : players_) seats_.push_back(&p);
    PlayerController::GetInstance()->playerInfos = seats_;
  }
  void TearDown() override {
    // The controller is reached through GetInstance() and not owned by the fixture. Its four seats
    // are nulled here because the players die with the fixture and the pointers would dangle.
    PlayerController::GetInstance()->playerInfos = std::vector<PlayerInfo*>(4, nullptr);
    AnalyticsTest::TearDown();
  }
  // Sets the mode and the two seats the cases vary: seat 0 is the player and seat 2 the partner.
  // Seats 1 and 3 keep their defaults.
  void Round(GameMode mode, int bid0, int tricks0, int bid2, int tricks2) {
    GameConstThisGame::gameMode = mode;
    players_[0].bidNumber = bid0;
    players_[0].getCardTrick = tricks0;
    players_[2].bidNumber = bid2;
    players_[2].getCardTrick = tricks2;
  }
  PlayerInfo players_[4];
  std::vector<PlayerInfo*> seats_;
};

TEST_F(WinCountTest, TheWinTestByMode) {
  Start();
  struct Case {
    GameMode mode;
    int bid0, tricks0, bid2, tricks2;
    bool won;
  };
  // Outside Part, seat 2 must not matter: in Normal its 5 or 9 tricks do not rescue a losing seat
  // 0. In Part bids and tricks are added up: 1 + 4 tricks meet 3 + 2 bid, but 4 + 0 do not. In
  // Fixed the trick value is the signed distance from the quota, so 1 stands for 9 of 8 and -1 for
  // 4 of 5. A mode outside the enum never wins, even with 13 tricks on a bid of 5.
  const Case cases[] = {
      {GameMode::Normal, 0, 0, 0, 5, false},  // a bid of 0 counts as 1
      {GameMode::Normal, 0, 1, 0, 0, true},   {GameMode::Normal, 4, 3, 0, 9, false},
      {GameMode::Gommeli, 5, 5, 0, 0, true},  {GameMode::Spades, 0, 0, 0, 0, true},  // nil made
      {GameMode::Spades, 0, 1, 0, 0, false},  {GameMode::Spades, 3, 4, 0, 0, true},
      {GameMode::Part, 0, 1, 0, 1, true},     // no bid: each partner takes a trick
      {GameMode::Part, 0, 2, 0, 0, false},    {GameMode::Part, 3, 1, 2, 4, true},
      {GameMode::Part, 3, 4, 2, 0, false},    {GameMode::Fixed, 13, 1, -3, -1, true},  // 9 of 8 and 2 of 3
      {GameMode::Fixed, -5, -1, -3, 3, false},  // 4 of 5: an opponent's surplus is no win
      {static_cast<GameMode>(7), 5, 13, 5, 13, false},
  };
  // Expects the counter to stand at 0 after Start(). Checking it after each case shows that a loss
  // leaves it alone; the 14 cases end at 7.
  int count = 0;
  for (const Case& c : cases) {
    Round(c.mode, c.bid0, c.tricks0, c.bid2, c.tricks2);
    EXPECT_EQ(AdjustLogManger::TryUpdateWinCount(), c.won) << static_cast<int>(c.mode) << " " << c.bid0 << " "
                                                           << c.tricks0 << " " << c.bid2 << " " << c.tricks2;
    count += c.won ? 1 : 0;
    EXPECT_EQ(AdjustLogManger::WinCount(), count);
  }
  EXPECT_EQ(eng().prefs().getInt(AdjustLogManger::winCount_Key), count) << "stored every time";
}

TEST_F(WinCountTest, AMilestoneIsSentOnceWhenTheCountReachesIt) {
  PlatformAccount account = PlatformAccount::FromJson(
      R"({"analytics": {"attributionWinCount": {"10": "ten0aa", "20": "twenty", "50": "fifty0",
                                                  "120": "hundr1", "250": "twofif", "500": "fivehu"}}})");
  Start(Manual(), account);
  // Start() has already run, so the stored 9 only takes effect through the explicit InitCount()
  // below.
  eng().prefs().setInt(AdjustLogManger::winCount_Key, 9);
  auto& counter = AdjustLogManger::Link();
  counter.InitCount();
  EXPECT_EQ(AdjustLogManger::WinCount(), 9);

  Round(GameMode::Normal, 2, 1, 0, 0);
  counter.LogWinCount();
  EXPECT_EQ(AdjustLogManger::WinCount(), 9) << "a lost round counts nothing";
  Round(GameMode::Normal, 2, 2, 0, 0);
  counter.LogWinCount();
  auto sent = journal->Find("attribution", "trackEvent");
  ASSERT_EQ(sent.size(), 1u);
  // The six tokens differ within their first four characters, so even the shortened form tells
  // which milestone was sent.
  EXPECT_EQ(sent[0]["arguments"]["token"], "ten0…") << "the token of 10, shortened";
  // The round data is unchanged, so the same won round is counted again and the count goes from 10
  // to 11.
  counter.LogWinCount();
  EXPECT_EQ(AdjustLogManger::WinCount(), 11);
  EXPECT_EQ(journal->Count("attribution", "trackEvent"), 1) << "11 is no milestone";

  eng().prefs().deleteKey(AdjustLogManger::winCount_Key);
  counter.InitCount();
  EXPECT_EQ(AdjustLogManger::WinCount(), 0);
  EXPECT_TRUE(eng().prefs().hasKey(AdjustLogManger::winCount_Key)) << "0 written under the key";
}

// A count at the top of an int stays there.
TEST_F(WinCountTest, TheCountStopsAtTheTopOfAnInt) {
  Start();
  eng().prefs().setInt(AdjustLogManger::winCount_Key, INT_MAX);
  AdjustLogManger::Link().InitCount();
  Round(GameMode::Normal, 2, 2, 0, 0);
  // The round still reports a win at INT_MAX; only the count stays put. Adding 1 there would
  // overflow a signed int, which is undefined behaviour.
  EXPECT_TRUE(AdjustLogManger::TryUpdateWinCount());
  EXPECT_EQ(AdjustLogManger::WinCount(), INT_MAX);
  EXPECT_EQ(eng().prefs().getInt(AdjustLogManger::winCount_Key), INT_MAX);
}

// ---------------------------------------------------------------------------
// App analytics

struct DependencyCase {
  IAppAnalytics::DependencyStatus status;
  const char* error;  // logged, or nullptr
};

class AppAnalyticsCheck : public ServicesTest, public ::testing::WithParamInterface<DependencyCase> {
 protected:
  // The errors logged, from whichever thread logs them.
  struct Errors {
    Errors() {
      // The sink runs on whichever thread logs, possibly the analytics thread, hence the lock both
      // here and in Texts(), which returns a copy. It captures this, so the object must stay where
      // it is until the destructor removes the sink.
      id = engine::Log::addSink([this](const engine::LogEntry& e) {
        std::lock_guard lock(mutex);
        if (e.level == engine::LogLevel::Error) texts.push_back(e.text);
      });
    }
    ~Errors() { engine::Log::removeSink(id); }
    std::vector<std::string> Texts() {
      std::lock_guard lock(mutex);
      return texts;
    }
    int id;
    std::mutex mutex;
    std::vector<std::string> texts;
  };
};

TEST_P(AppAnalyticsCheck, AnswersOnItsThreadWithTheAppOrTheError) {
  PlatformConfig config = Manual();
  config.analyticsDependencies = GetParam().status;
  // Declared before Start() so that the sink is already listening when the check runs on its own
  // thread.
  Errors errors;
  Start(config);
  // The check answers asynchronously; without this wait the app pointer and the error list could
  // be read before the answer is in.
  platform().WaitIdle();
  ASSERT_NE(FireBaseLogManger::Instance, nullptr);
  auto checks = journal->Find("appAnalytics", "checkDependencies");
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0]["thread"], "analytics");
  if (GetParam().error) {
    EXPECT_EQ(FireBaseLogManger::Instance->app(), nullptr);
    EXPECT_EQ(errors.Texts(), std::vector<std::string>{GetParam().error});
  } else {
    EXPECT_NE(FireBaseLogManger::Instance->app(), nullptr);
    EXPECT_EQ(errors.Texts(), std::vector<std::string>{});
  }
  EXPECT_EQ(journal->Count("events", "logEvent"), 0) << "nothing is sent to it";
}

// Each failing status must log exactly one error ending in the status's name and leave no app
// behind; Available logs none and yields an app.
INSTANTIATE_TEST_SUITE_P(
    Statuses, AppAnalyticsCheck,
    ::testing::Values(DependencyCase{IAppAnalytics::DependencyStatus::Available, nullptr},
                      DependencyCase{IAppAnalytics::DependencyStatus::Missing,
                                     "Could not resolve all Firebase dependencies: Missing"},
                      DependencyCase{IAppAnalytics::DependencyStatus::UpdateRequired,
                                     "Could not resolve all Firebase dependencies: UpdateRequired"}));

}  // namespace
