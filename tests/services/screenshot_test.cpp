// What the stand-ins show, drawn headless over the table at phone size into
// test-artifacts/services/: the banner on a dealt table, an interstitial over
// the score sheet, a rewarded video counting down, the consent form at a first
// start and the privacy-options form opened from the settings dialog's button. Each check also asserts what
// a player would rely on: the part shown, where it sits, what takes the touch.
#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIModuleBase.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/profile/ProfileComponents.h"
#include "game/table/TableFixture.h"
#include "game/table/TableLinks.h"
#include "services/ADClient.h"
#include "services/AdConsentController.h"
#include "services/ServicesScene.h"
#include "services/platform/LocalAdLibrary.h"
#include "services/platform/LocalConsentService.h"
#include "services/platform/MemoryJournal.h"
#include "services/platform/PlatformOverlay.h"

namespace {
using namespace Korvane::Quelt;
namespace fs = std::filesystem;

class ServicesShot : public tabletest::TableTest {
 protected:
  ServicesShot() : TableTest(true) {}

  void Start(PlatformConfig config) {
    config.manual = true;
    ProfileComponents::Register();
    ServicesScene::Build(eng(), {config, std::make_shared<MemoryJournal>()});
    Step(2);
    ASSERT_TRUE(Platform::Instance()->localAds()->DeliverMediationReady());
    Step(2);
    ASSERT_TRUE(TableLinks::adClient().HasInstance());
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      eng().step();
      Platform::Instance()->WaitIdle();
    }
  }
  LocalAdLibrary& Ads() { return *Platform::Instance()->localAds(); }
  PlatformOverlay& Overlay() { return *Platform::Instance()->overlay(); }
  void Shoot(const std::string& name) {
    fs::create_directories(tabletest::artifact("services"));
    ASSERT_TRUE(backend_->saveScreenshot(tabletest::artifact("services/" + name)));
  }
  // Whether the overlay takes a touch at the screen point.
  bool OverlayTakes(engine::Vec2 point) {
    engine::Graphic* g = engine::EventSystem::current()->raycast(point);
    return g && g->object()->isChildOf(Overlay().object());
  }
};

TEST_F(ServicesShot, BannerOnTheTable) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0);
  Start({});
  TableLinks::adClient().TryShowBannerAd();
  ASSERT_TRUE(Ads().DeliverLoad(AdKind::Banner, true));
  Step(2);
  ASSERT_TRUE(Overlay().BannerShown());
  engine::Vec3 c[4];  // bottom left, top left, top right, bottom right
  engine::RectTransform::of(Overlay().Part("BannerAd"))->getWorldCorners(c);
  EXPECT_NEAR(c[0].y, 0.f, 0.5f) << "at the bottom";
  EXPECT_NEAR(c[1].y - c[0].y, 50.f, 0.5f) << "50 pixels at 160 dpi";
  EXPECT_NEAR(c[2].x - c[0].x, 540.f, 0.5f);
  EXPECT_TRUE(OverlayTakes({270.f, 25.f})) << "a tap on the banner is its click";
  EXPECT_FALSE(OverlayTakes({270.f, 60.f})) << "the table above it keeps its touches";
  Shoot("banner_on_table.png");
}

TEST_F(ServicesShot, InterstitialOverTheScoreSheet) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0);
  // The sheet opens on a scored round: the human made his bid of 5.
  const int bids[4] = {5, 0, 0, 0}, tricks[4] = {6, 3, 2, 2};
  for (int i = 0; i < 4; ++i) {
    PlayerController::GetInstance()->playerInfos[i]->bidNumber = bids[i];
    PlayerController::GetInstance()->playerInfos[i]->getCardTrick = tricks[i];
  }
  GameController::GetInstance()->trumpPlayerIndex = 0;
  FinishGameManger::Instance()->ShowPointModule();
  ui().LoadModule("PointModule", KorvaneFrame::UI::CanvasType::UICanvas);
  Start({});
  ASSERT_TRUE(Ads().DeliverLoad(AdKind::Interstitial, true));
  Step(30);
  TableLinks::adClient().SetFullADType(FullADType::NextRound);
  TableLinks::adClient().TryShowInterstitalAD();
  Step(40);
  ASSERT_TRUE(Overlay().PanelOpen());
  EXPECT_TRUE(OverlayTakes({270.f, 480.f}) && OverlayTakes({10.f, 10.f})) << "the panel takes every touch";
  Shoot("interstitial_over_score_sheet.png");
}

TEST_F(ServicesShot, RewardedVideoCountingDown) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0);
  Start({});
  ASSERT_TRUE(Ads().DeliverLoad(AdKind::Rewarded, true));
  TableLinks::adClient().SetRewardType(RewardType::UnLockTheme);
  TableLinks::adClient().TryShowRewardVideo();
  Step(100);
  ASSERT_TRUE(Overlay().PanelOpen());
  EXPECT_EQ(Overlay().PanelKind(), AdKind::Rewarded);
  EXPECT_TRUE(Overlay().Part("FullScreenAd/SkipBtn")->activeSelf());
  EXPECT_FALSE(Overlay().Part("FullScreenAd/CloseBtn")->activeSelf());
  Shoot("rewarded_video.png");
}

// Where privacy options are required the settings dialog's button opens their form.
TEST_F(ServicesShot, PrivacyOptionsFormFromTheSettings) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0);
  PlatformConfig config;
  config.consentRegion = PlatformConfig::ConsentRegion::Required;
  Start(config);
  // The consent form of this first start, answered.
  ASSERT_TRUE(Overlay().ConsentFormOpen());
  Shoot("consent_form.png");
  Overlay().Part("ConsentForm/Panel/ConsentBtn")->getComponent<engine::Button>()->press();
  Step(2);
  ui().LoadModule("SettingModule", KorvaneFrame::UI::CanvasType::UICanvas);
  Step(40);
  auto* settings = ui().FindModule("SettingModule");
  auto* button = settings->FindWidget(AdConsentController::kPrivacyButtonWidget)->button();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->interactable());
  settings->object()->getComponentInChildren<engine::ScrollRect>()->setVerticalNormalizedPosition(0.f);
  Step(2);
  Shoot("settings_privacy_options.png");

  button->press();
  Step(2);
  ASSERT_TRUE(Overlay().ConsentFormOpen());
  Shoot("privacy_options_form.png");
}

}  // namespace
