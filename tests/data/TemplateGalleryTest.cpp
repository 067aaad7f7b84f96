// Every template of the asset path table loaded the way the game loads it: the
// screens and dialogs as modules on their canvas, the effects from the object
// pool, each over the empty table. A template that does not resolve, does not
// parse, names an unknown component, widget, handler, sprite or language key,
// logs anything while it opens. Each is drawn into
// test-artifacts/templates/<name>.png for people to look at.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/DeviceLocale.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameScene.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/SpriteManger.h"
#include "framework/localization/LanguageService.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/ObjectPool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/CanvasSize.h"
#include "game/bidding/BiddingComponents.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameDefine.h"
#include "game/core/FinishGameManger.h"
#include "game/core/LobbyModule.h"
#include "game/core/PlayerController.h"
#include "game/guide/GuideComponents.h"
#include "game/profile/ProfileComponents.h"
#include "game/table/AnimationManager.h"
#include "game/table/GameModule.h"
#include "game/table/TableComponents.h"
#include "services/RateDialog.h"

namespace fs = std::filesystem;
using KorvaneFrame::UI::CanvasType;
using namespace Korvane::Quelt;

namespace {

struct Entry {
  const char* name;
  CanvasType canvas;
  bool effect;
};

constexpr CanvasType Bg = CanvasType::BgCanvas, Game = CanvasType::GameCanvas, Ui = CanvasType::UICanvas,
                     Guide = CanvasType::GuideCanvas, Other = CanvasType::OtherCanvas;

// The canvas each is loaded on in play.
const Entry kEntries[] = {
    {"LobbyModule", Bg, false},
    {"PointModule", Ui, false},
    {"SettingModule", Ui, false},
    {"QuitGameModule", Ui, false},
    {"NewGameModule", Ui, false},
    {"RewardSwapModule", Ui, false},
    {"SwapCardsModule", Ui, false},
    {"SelectTrumpSuitModule", Ui, false},
    {"BidModule_Normal", Ui, false},
    {"BidModule_Part", Ui, false},
    {"BidModule_Gommeli", Ui, false},
    {"BidModule_Spades", Ui, false},
    {"StatisticModule", Ui, false},
    {"ChangeThemModule", Ui, false},
    {"BasicRulesModule", Ui, false},
    {"RuleAttentionModule", Ui, false},
    {"RateDialog", Ui, false},
    {"RewatchGuideModule", Ui, false},
    {"GameModeModule", Ui, false},
    {"PlayGuideModule_Entrance", Ui, false},
    {"PlayGuideModule_Tip", Ui, false},
    {"PlayGuideModule_LongTip", Ui, false},
    {"PlayGuide_FirstScore", Ui, false},
    {"PlayGuide_FirstDrop", Ui, false},
    {"PlayGuide_FollowSuit", Ui, false},
    {"PlayGuide_FirstWinner", Ui, false},
    {"PlayGuide_FirstTrump", Ui, false},
    {"PlayGuide_TrumpBroken", Ui, false},
    {"PlayGuide_FirstBid", Guide, false},
    {"PlayGuide_SelectTrump", Guide, false},
    {"PlayGuide_GameBtn", Guide, false},
    {"PlayGuide_ForeCards", Guide, false},
    {"HeadModule", Other, false},
    {"SkipBtnModule", Other, false},
    {"SkipGuideModule", Other, false},
    {"CardObj", Game, true},
    {"Happy", Game, true},
    {"Sad", Game, true},
    {"nilFinesText", Game, true},
    {"NilSuccessText", Game, true},
    {"RoundComplete", Game, true},
    {"FlyTextObj", Game, true},
    {"SBroke", Game, true},
    {"WhiteEdge", Game, true},
    {"TipsTextObj", Other, true},
    {"GuideSystem", Guide, true},
};

class TemplateGallery : public ::testing::TestWithParam<Entry> {
 protected:
  void SetUp() override {
    engine::Log::setConsole(false);
    engine::DeviceLocale::setLanguageOverride("en");
    engine::EngineConfig config;
    config.width = 540;
    config.height = 960;
    engine_.emplace(config);
    std::string why;
    backend_ = engine::SdlBackend::createHeadless(540, 960, &why);
    ASSERT_TRUE(backend_) << why;
    engine_->setBackend(backend_.get());
    audio_ = std::make_shared<engine::NullAudioDevice>();
    engine::Audio::setDevice(audio_);
    KorvaneFrame::UI::FrameworkComponents::Register();
    TableComponents::Register();
    BiddingComponents::Register();
    ProfileComponents::Register();
    GuideComponents::Register();
    LobbyModule::RegisterType();
    RateDialog::RegisterType();
    GameScene::Build(*engine_);
    engine::Object* canvas = KorvaneFrame::Tool::SystemDefine::gameCanvas();
    ASSERT_NE(canvas, nullptr);
    canvas->addComponent<CanvasSize>()->setBgRect(engine::RectTransform::of(canvas));
    engine_->stepFrames(2);
    LanguageService::Instance();
    SpriteManger::SetCardStyleProvider([] { return GameConst::cardFaceIndex; }, [] { return GameConst::cardBackIndex; });
    SpriteManger::Init();
    GameConstThisGame::gameMode = GameMode::Normal;
    ui().LoadModule("GameModule", CanvasType::GameCanvas);
    engine_->stepFrames(1);
    ShowRoundStart();
    engine_->stepFrames(1);
  }

  // The table as a Normal round's start leaves it, with its players seated.
  void ShowRoundStart() {
    auto* table = dynamic_cast<GameModule*>(ui().FindModule("GameModule"));
    ASSERT_NE(table, nullptr);
    PlayerController::GetInstance()->CreatePlayers();
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) p->PlayerInfoSmallInit();
    GameController::GetInstance()->GameControllerSmallInit();
    table->SetShowBidBoardInit();
    table->SetGoalText();
    table->UpdateBtnState();
    table->ResetGameLogo(false);
    table->SetTieColor();
    table->SetScoreText();
    table->SetPlayerInitState();
    table->SetCardSuitBg();
    for (int i = 0; i < 2; ++i) {
      for (const char* panel : {"SoloPanel", "SoloHeadPanelRoot"})
        table->FindWidget(panel + std::to_string(i) + "#")->object()->setActive(true);
      for (const char* panel : {"MultiPanel", "MultiHeadPanelRoot"})
        table->FindWidget(panel + std::to_string(i) + "#")->object()->setActive(false);
    }
    for (int i = 0; i < 3; ++i)
      for (const char* panel : {"ThreePanel", "ThreeHeadPanelRoot"})
        table->FindWidget(panel + std::to_string(i) + "#")->object()->setActive(false);
    AnimationManager::GetInstance()->BeforeNewGameAnime();
    table->PlayLastGameInit();
  }

  // The score sheet opens on a scored round: the first of a Normal match, which the human declared.
  void ScoreFirstRound() {
    const int bids[4] = {5, 0, 0, 0}, tricks[4] = {6, 3, 2, 2};
    for (int i = 0; i < 4; ++i) {
      PlayerController::GetInstance()->playerInfos[i]->bidNumber = bids[i];
      PlayerController::GetInstance()->playerInfos[i]->getCardTrick = tricks[i];
    }
    GameController::GetInstance()->trumpPlayerIndex = 0;
    FinishGameManger::Instance()->ShowPointModule();
  }

  void TearDown() override {
    SpriteManger::SetCardStyleProvider(nullptr, nullptr);
    GameConst::Reset();
    GameConstThisGame::Reset();
    GameController::defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder;
    if (engine_) engine_->setBackend(nullptr);
    engine_.reset();
    backend_.reset();
    engine::DeviceLocale::setLanguageOverride("");
    engine::Log::setConsole(true);
  }

  KorvaneFrame::UI::UIManager& ui() { return *KorvaneFrame::UI::UIManager::GetInstance(); }

  std::optional<engine::Engine> engine_;
  std::unique_ptr<engine::SdlBackend> backend_;
  std::shared_ptr<engine::NullAudioDevice> audio_;
};

std::string logText(const engine::Log::Capture& log) {
  std::string all;
  for (const auto& e : log.entries())
    if (e.level != engine::LogLevel::Info) all += "\n  " + e.text;
  return all;
}

TEST_P(TemplateGallery, OpensCleanly) {
  const Entry& e = GetParam();
  auto path = AssetManager::GetInstance()->GetAssetPathByName(e.name);
  ASSERT_TRUE(engine_->resources().find(path, {".xml"})) << path << " is not authored";

  engine::Log::Capture log;
  engine::Object* parent = KorvaneFrame::UI::UIManager::GetInstance()->canvasTransList.at(static_cast<int>(e.canvas));
  if (e.effect) {
    engine::Object* obj = KorvaneFrame::ObjectPool::ObjectPool::GetInstance()->SpawnObject(e.name, parent, std::any{});
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->activeInHierarchy());
  } else {
    // The loading screen shows before the table exists.
    if (e.canvas == Bg) ui().CloseModuleWithoutAnime("GameModule");
    if (std::string(e.name) == "PointModule") ScoreFirstRound();
    ui().LoadModule(e.name, e.canvas);
    auto* module = ui().FindModule(e.name);
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->object()->activeInHierarchy());
  }
  // Show animations run on unscaled time; a second is more than any of them.
  engine_->stepFrames(60);
  // The loading screen's start-up reports a read strategy file at error level, as its debug line.
  const int expected = log.count(engine::LogLevel::Error, "Has AD strategyConfig");
  EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error) - expected, 0)
      << e.name << " logged:" << logText(log);

  fs::create_directories(fs::path(QUELT_TEST_ARTIFACTS) / "templates");
  EXPECT_TRUE(backend_->saveScreenshot(fs::path(QUELT_TEST_ARTIFACTS) / "templates" / (std::string(e.name) + ".png")));
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, TemplateGallery, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

}  // namespace
