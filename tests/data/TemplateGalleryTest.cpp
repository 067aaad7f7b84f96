// Every template of the asset path table loaded the way the game loads it: the
// screens and dialogs as modules on their canvas, the effects from the object
// pool, each over the empty table. A template that does not resolve, does not
// parse, names an unknown component, widget, handler, sprite or language key,
// logs anything while it opens. Each is drawn into
// test-artifacts/templates/<name>.png for people to look at.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>

#include "engine/core/Log.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/ObjectPool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "game/bidding/BiddingComponents.h"
#include "game/core/FinishGameManger.h"
#include "game/core/LobbyModule.h"
#include "game/guide/GuideComponents.h"
#include "game/profile/ProfileComponents.h"
#include "game/table/TableFixture.h"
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

// Over the table of a Normal round's start, drawn at 540 x 960.
class TemplateGallery : public tabletest::TableTest, public ::testing::WithParamInterface<Entry> {
 protected:
  TemplateGallery() : TableTest(true) {}

  void SetUp() override {
    BiddingComponents::Register();
    ProfileComponents::Register();
    GuideComponents::Register();
    LobbyModule::RegisterType();
    RateDialog::RegisterType();
    TableTest::SetUp();
    Seat(GameMode::Normal);
    RoundStartTable();
    eng().stepFrames(1);
  }

  // The score sheet opens on a scored round: the first of a Normal match, which the human declared.
  void ScoreFirstRound() {
    const int bids[4] = {5, 0, 0, 0}, tricks[4] = {6, 3, 2, 2};
    for (int i = 0; i < 4; ++i) {
      Player(i)->bidNumber = bids[i];
      Player(i)->getCardTrick = tricks[i];
    }
    GC().trumpPlayerIndex = 0;
    FinishGameManger::Instance()->ShowPointModule();
  }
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
  ASSERT_TRUE(eng().resources().find(path, {".xml"})) << path << " is not authored";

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
  eng().stepFrames(60);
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
