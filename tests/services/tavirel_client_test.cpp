// The in-house ad client's readiness and its operations' edges, over the
// Local stand-in in manual mode: when the ad objects are asked for, when the
// ready callback runs, and what the operations do before the objects exist.
#include "ServicesFixture.h"

namespace servicestest {
namespace {

class TavirelTest : public ServicesTest {
 protected:
  // Frames from the client's initialize to the first entry of the operation.
  int FramesAfterInitialize(const std::string& operation) {
    return FrameOf("ads", operation) - FrameOf("ads", "initialize");
  }
};

TEST_F(TavirelTest, WithoutAPendingUpdateTheObjectsAreAskedForOnTheNextFrame) {
  Start();
  Step(3);
  EXPECT_EQ(FramesAfterInitialize("onCreate"), 1);
  EXPECT_EQ(journal->Count("ads", "onCreate"), 1);
  EXPECT_EQ(ADClient::Instance, nullptr) << "the mediation network has not reported";
  ASSERT_TRUE(ads().DeliverMediationReady());
  Step(1);
  EXPECT_NE(ADClient::Instance, nullptr);
}

// The config centre calls back after 1 s: the objects are made then; the
// routine's own request when the 3 s wait runs out finds them asked for.
TEST_F(TavirelTest, AConfigUpdateAtOneSecondMakesTheObjectsThen) {
  PlatformConfig config = Manual();
  config.configUpdatePending = true;
  engine::Log::Capture log;
  Start(config);
  Step(60);
  EXPECT_EQ(journal->Count("ads", "onCreate"), 0);
  ASSERT_TRUE(ads().DeliverConfigUpdate());
  platform().WaitIdle();
  EXPECT_EQ(journal->Count("ads", "onCreate"), 1);
  EXPECT_EQ(journal->Find("ads", "onCreate")[0]["thread"], "ad-ui");
  EXPECT_TRUE(log.contains("call initial Admanager in callback"));
  Step(130);
  EXPECT_EQ(log.count(engine::LogLevel::Info, "timeout for wait config update"), 1);
  EXPECT_EQ(log.count(engine::LogLevel::Info, "Enter initialAdManager"), 2);
  EXPECT_EQ(journal->Count("ads", "onCreate"), 1);
  EXPECT_EQ(journal->Count("ads", "setPreferedBannerSize"), 1);
  ASSERT_TRUE(ads().DeliverMediationReady());
  Step(1);
  EXPECT_NE(ADClient::Instance, nullptr);
}

// The mediation network never reports: 3 s after the objects were asked for
// the callback runs with both flags forced, once, whatever reports later.
TEST_F(TavirelTest, TheFinalTimeOutReleasesTheCallbackOnce) {
  engine::Log::Capture log;
  Start();
  ASSERT_TRUE(StepUntil([] { return ADClient::Instance != nullptr; }, 200));
  EXPECT_NEAR(static_cast<int>(eng().time().frameCount()) - FrameOf("ads", "initialize"), 181, 2);
  EXPECT_TRUE(log.contains("final timeout for wait initialAdManager"));
  EXPECT_TRUE(tavirel().mediationFinished());
  ASSERT_TRUE(ads().DeliverMediationReady());
  Step(5);
  EXPECT_EQ(journal->Count("ads", "loadRewardAd"), 1) << "the ready callback ran once";
  EXPECT_EQ(journal->Count("ads", "inter.load"), 1);
}

// Before initialize nothing exists: the rewarded calls answer false without
// asking the library, the interstitial calls log "initial error", and the
// clean-up only pauses, stops and destroys the library.
TEST_F(TavirelTest, OperationsBeforeTheObjectsExist) {
  Start();
  Tavirel::TavirelClient client(platform().adLibrary(), platform().account());
  engine::Log::Capture log;
  EXPECT_FALSE(client.IsRewardLoaded());
  EXPECT_FALSE(client.ShowRewardAd());
  EXPECT_FALSE(client.IsInterstitialLoaded(0));
  EXPECT_FALSE(client.ShowInterstitial(0));
  client.ShowBanner(0, Tavirel::BannerPosition::Bottom);
  client.CleanUp();
  EXPECT_EQ(log.count(engine::LogLevel::Info, "initial error"), 2);
  EXPECT_EQ(journal->Operations("ads"), (std::vector<std::string>{"ads.onPause", "ads.onStop", "ads.onDestroy"}));
}

// A host that is already going: the objects are asked for and the callback runs inside initialize.
TEST_F(TavirelTest, AHostThatIsGoneGetsTheCallbackAtOnce) {
  Start();
  engine::Object* host = eng().createObject("Host");
  auto* component = host->addComponent<engine::Component>();
  eng().destroy(host);
  Tavirel::TavirelClient client(platform().adLibrary(), platform().account());
  int called = 0;
  client.initialize(component, [&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(client.adCreating());
  client.CleanUp();
}

}  // namespace
}  // namespace servicestest
