// The table as a player sees it in windows of four shapes (the phone's 9:16 at
// two sizes, a 3:4 and a 4:3): the real game, stepped headless to the human's
// bid in every mode, to the partner's open hand in Part (the human's partner
// and a computer's) and to the settings, must keep apart what would hide each
// other on the screen: the score boxes and the other players' cards and seats,
// the round caption and the cards at the top, the human's hand and the banner,
// the bid bubbles and the table cards. Each moment is drawn into
// test-artifacts/layout/<size>-<moment>.png for people to look at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "run_support.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIWidget.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/CardController.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

// A thing on the screen: its name for the message and its box in screen pixels.
struct Seen {
  std::string name;
  float x0, y0, x1, y1;
  bool overlaps(const Seen& o) const { return x0 < o.x1 - 1.f && o.x0 < x1 - 1.f && y0 < o.y1 - 1.f && o.y0 < y1 - 1.f; }
};
using Things = std::vector<Seen>;

void Add(Things& out, const std::string& name, const engine::Object* o) {
  if (!Shown(o)) return;
  engine::Vec3 c[4];
  engine::RectTransform::of(o)->getWorldCorners(c);
  Seen s{name, c[0].x, c[0].y, c[0].x, c[0].y};
  for (const auto& p : c) {
    s.x0 = std::min(s.x0, p.x);
    s.y0 = std::min(s.y0, p.y);
    s.x1 = std::max(s.x1, p.x);
    s.y1 = std::max(s.y1, p.y);
  }
  out.push_back(s);
}

GameModule* Table() {
  return dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule"));
}
std::string Seat(const char* format, int seat) {
  std::string s = format;
  s.replace(s.find("{0}"), 3, std::to_string(seat));
  return s;
}

void AddCard(Things& out, const std::string& name, CardInstance* c) {
  if (auto* v = c ? dynamic_cast<CardView*>(c->view) : nullptr) Add(out, name, v->object());
}
Things CardsOf(int player) {
  Things out;
  for (CardInstance* c : PlayerController::GetInstance()->playerInfos[player]->cardsInHand)
    AddCard(out, "player " + std::to_string(player) + " card " + (c ? c->name() : ""), c);
  return out;
}
Things OthersCards() {
  Things out;
  for (size_t p = 1; p < PlayerController::GetInstance()->playerInfos.size(); ++p)
    for (const Seen& s : CardsOf(static_cast<int>(p))) out.push_back(s);
  if (IsThreePlayerMode(GameConstThisGame::gameMode))
    for (CardInstance* c : CardController::GetInstance()->leaveCards) AddCard(out, "table card", c);
  return out;
}
// The score boxes: the backgrounds that show under the panels' root.
Things ScoreBoxes() {
  Things out;
  std::function<void(engine::Object*)> walk = [&](engine::Object* o) {
    for (engine::Object* child : o->children()) {
      if (child->name() == "Bg") Add(out, child->parent()->name() + " box", child);
      walk(child);
    }
  };
  walk(Table()->FindWidgetObject("GamePointPanelRoot#"));
  return out;
}
Things Seats() {
  Things out;
  for (int seat = 0; seat < 4; ++seat) {
    Add(out, Seat("avatar {0}", seat), Table()->FindWidgetObject(Seat("HeadImage{0}#", seat)));
    Add(out, Seat("trick badge {0}", seat), Table()->FindWidgetObject(Seat("Tie{0}#", seat)));
  }
  return out;
}
Things Bubbles() {
  Things out;
  for (int seat = 0; seat < 4; ++seat)
    Add(out, Seat("bid bubble {0}", seat), Table()->FindWidgetObject(Seat("PlayerCallBid{0}#", seat)));
  return out;
}
Things Caption() {
  Things out;
  Add(out, "round caption", Table()->object()->find("TopGroup#/GoalBg"));
  return out;
}
Things Banner(engine::Engine& eng) {
  Things out;
  if (engine::Object* canvas = eng.findWithTag("PlatformCanvas"))
    if (engine::Object* b = canvas->find("PlatformOverlay/BannerAd")) Add(out, "banner", b);
  return out;
}

// Every pair of the two lists lies apart.
void ExpectApart(const Things& a, const Things& b) {
  for (const Seen& x : a)
    for (const Seen& y : b) EXPECT_FALSE(x.overlaps(y)) << x.name << " lies over " << y.name;
}

struct Size {
  int w, h;
  std::string name() const { return std::to_string(w) + "x" + std::to_string(h); }
};

// One game at one window size, stepped by the test.
class Game : public GameOnScreen {
 public:
  Game(Size size, char mode, uint32_t seed)
      : GameOnScreen("layout_" + size.name() + mode, mode, Config(size, seed), engine::SdlBackend::createHeadless),
        size_(size) {
    eng().setDrawEveryFrame(false);  // drawn only when a moment is shot
  }

  // Steps until the condition holds; false when the frame budget runs out first.
  bool Until(const std::function<bool()>& done, int budget = 4000) {
    for (int i = 0; i < budget; ++i) {
      if (done()) return true;
      eng().step();
    }
    return done();
  }
  void Seconds(float s) { eng().stepFrames(static_cast<int>(s * 60.f)); }
  void Shot(const std::string& moment) {
    backend().render(eng());
    const fs::path dir = fs::path(QUELT_TEST_ARTIFACTS) / "layout";
    fs::create_directories(dir);
    EXPECT_TRUE(backend().saveScreenshot(dir / (size_.name() + "-" + moment + ".png")));
  }

 private:
  static engine::EngineConfig Config(Size size, uint32_t seed) {
    engine::EngineConfig config = HeadlessGameConfig({}, seed);
    config.width = size.w;
    config.height = size.h;
    return config;
  }
  Size size_;
};


class TableLayout : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    engine::Log::setConsole(false);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  }
  void TearDown() override { engine::Log::setConsole(true); }
};

// What no moment may hide: the boxes, the caption, the banner against what lies near them.
void ExpectTableClear(engine::Engine& eng) {
  const Things others = OthersCards();
  ASSERT_FALSE(others.empty());
  ExpectApart(ScoreBoxes(), others);
  ExpectApart(ScoreBoxes(), Seats());
  ExpectApart(Caption(), others);
  const Things banner = Banner(eng);
  ASSERT_EQ(banner.size(), 1u) << "the banner shows";
  ExpectApart(CardsOf(0), banner);
  if (IsThreePlayerMode(GameConstThisGame::gameMode)) ExpectApart(Bubbles(), others);
}

TEST_P(TableLayout, EveryModeAtTheBid) {
  const Size size = GetParam();
  // The human's first decision: his bid, in 3-5-8 the trump he names as the first player.
  const struct {
    char mode;
    const char* dialog;
  } modes[] = {{'N', "BidModule_Normal"},    {'S', "BidModule_Spades"},      {'P', "BidModule_Part"},
               {'G', "BidModule_Gommeli"}, {'F', "SelectTrumpSuitModule"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    Game game(size, m.mode, 4);
    ASSERT_TRUE(game.Until([&] { return ReadyDialog(m.dialog) != nullptr; }));
    game.Seconds(1.5f);  // the human's cards turn face up one after the other
    ExpectTableClear(game.eng());
    game.Shot(std::string("bid-") + m.mode);
  }
}

// The partner's open hand lies beside his seat, which stays in sight with its
// trick badge, and clear of the score boxes: the top hand when the human
// declares, a side hand when a computer does (seed 2: player 3, seed 5: player 1).
TEST_P(TableLayout, PartOpenHandBesideItsSeat) {
  const Size size = GetParam();
  const struct {
    uint32_t seed;
    const char* bid;
    int declarer;
  } cases[] = {{2, "13#", 0}, {2, "Pass#", 3}, {5, "Pass#", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.declarer);
    Game game(size, 'P', c.seed);
    ASSERT_TRUE(game.Until([] { return ReadyDialog("BidModule_Part") != nullptr; }));
    engine::InputInjector(game.eng()).tap(c.bid);
    ASSERT_TRUE(game.Until([] { return ReadyDialog("SelectTrumpSuitModule") != nullptr || Playing(); }));
    if (ReadyDialog("SelectTrumpSuitModule")) engine::InputInjector(game.eng()).tap("HeartBtn#");
    ASSERT_TRUE(game.Until(Playing));
    game.Seconds(1.f);  // the open hand's animation
    ASSERT_EQ(GameController::GetInstance()->trumpPlayerIndex, c.declarer);
    const int partner = (c.declarer + 2) % 4;
    ExpectTableClear(game.eng());
    Things seat;
    Add(seat, "partner's avatar", Table()->FindWidgetObject(Seat("HeadImage{0}#", partner)));
    Add(seat, "partner's trick badge", Table()->FindWidgetObject(Seat("Tie{0}#", partner)));
    EXPECT_EQ(seat.size(), 2u) << "the partner's seat shows";
    if (partner == 2) ExpectApart(CardsOf(partner), seat);
    game.Shot("part-open-hand-of-player" + std::to_string(partner));
  }
}

TEST_P(TableLayout, SettingsDialog) {
  Game game(GetParam(), 'N', 4);
  ASSERT_TRUE(game.Until([] { return ReadyDialog("BidModule_Normal") != nullptr; }));
  engine::InputInjector(game.eng()).tap("SettingBtn#");
  game.Seconds(1.f);
  auto* settings = KorvaneFrame::UI::UIManager::GetInstance()->FindModule("SettingModule");
  ASSERT_TRUE(settings && settings->object()->activeInHierarchy());
  Things panel, screen;
  Add(panel, "settings", settings->object()->find("Panel"));
  screen.push_back({"screen", 0.f, 0.f, static_cast<float>(GetParam().w), static_cast<float>(GetParam().h)});
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_TRUE(panel[0].x0 >= 0.f && panel[0].y0 >= 0.f && panel[0].x1 <= screen[0].x1 && panel[0].y1 <= screen[0].y1)
      << "the whole dialog is on the screen";
  game.Shot("settings");
}

// The declarer's bubble shows the trump suit he named while it pops, before
// the suit flies to the emblem: the picture is not hidden behind the bubble.
TEST_F(TableLayout, TheNamedTrumpShowsInTheDeclarersBubble) {
  Game game({540, 960}, 'G', 4);
  ASSERT_TRUE(game.Until([] { return ReadyDialog("BidModule_Gommeli") != nullptr; }));
  engine::InputInjector(game.eng()).tap("16#");
  ASSERT_TRUE(game.Until([] { return ReadyDialog("SelectTrumpSuitModule") != nullptr; }));
  engine::InputInjector(game.eng()).tap("HeartBtn#");
  engine::Object* bubble = Table()->FindWidgetObject("PlayerCallBid0#");
  engine::Object* bid = Table()->FindWidgetObject("PlayerBidText0#");
  // The bubble trades its bid for the suit, fades in for 0.3 s and pops; the suit leaves it 0.9 s after the swap.
  ASSERT_TRUE(game.Until([&] { return !bid->activeSelf(); }));
  game.Seconds(0.5f);
  Things box;
  Add(box, "bubble", bubble);
  ASSERT_EQ(box.size(), 1u);
  game.backend().render(game.eng());
  engine::FramePixels frame;
  ASSERT_TRUE(game.backend().readFrame(frame));
  int red = 0;
  for (int y = static_cast<int>(box[0].y0); y < static_cast<int>(box[0].y1); ++y)
    for (int x = static_cast<int>(box[0].x0); x < static_cast<int>(box[0].x1); ++x) {
      const uint8_t* p = &frame.rgb[(static_cast<size_t>(frame.height - 1 - y) * frame.width + x) * 3];
      red += p[0] > 150 && p[1] < 90 && p[2] < 90;
    }
  EXPECT_GT(red, 100) << "the red heart shows in the bubble";
  game.Shot("trump-in-bubble");
}

// The back key's quit question over the trump dialog: the dialog steps aside
// while the question is up and is back, taking taps, once it is answered No.
TEST_F(TableLayout, TheQuitQuestionPutsTheTrumpDialogAsideUntilItIsAnswered) {
  Game game({540, 960}, 'F', 4);
  ASSERT_TRUE(game.Until([] { return ReadyDialog("SelectTrumpSuitModule") != nullptr; }));
  auto* ui = KorvaneFrame::UI::UIManager::GetInstance();
  auto* trump = ui->FindModule("SelectTrumpSuitModule")->object();
  engine::InputInjector(game.eng()).key(engine::Key::Back);
  game.Seconds(0.5f);
  auto* quit = ui->FindModule("QuitGameModule");
  ASSERT_TRUE(quit && quit->object()->activeInHierarchy());
  EXPECT_FALSE(Shown(trump)) << "no trump dialog around and under the question";
  game.Shot("quit-over-trump");
  engine::InputInjector(game.eng()).tap("NoBtn");
  ASSERT_TRUE(game.Until([] { return ReadyDialog("SelectTrumpSuitModule") != nullptr; }, 120));
  EXPECT_TRUE(Shown(trump));
  engine::InputInjector(game.eng()).tap("HeartBtn#");
  EXPECT_TRUE(game.Until([] { return GameController::defaultSuitOrder[0] == CardSuit::Heart; }, 120))
      << "the trump dialog takes the tap";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TableLayout,
                         ::testing::Values(Size{540, 960}, Size{720, 1280}, Size{900, 1200}, Size{1200, 900}),
                         [](const ::testing::TestParamInfo<Size>& info) { return info.param.name(); });

}  // namespace
