// The round score sheet over the table: its layouts mid-match and at a
// match's end, what opening commits, the presentation (hand-over, round
// points, count-up, bars, standing), the end-of-match pictures, the close and
// an early close, the row order; and the round end at the last trick that
// leads to it. Screenshots go to test-artifacts/score_sheet/.
#include "game/table/TableFixture.h"

#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/core/Storage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/effects/ParticleManager.h"
#include "game/core/AILevelAndLuckyStrategy.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/RoundInfoList.h"
#include "game/core/RoundManager.h"
#include "game/table/FlyText.h"
#include "game/table/PointModule.h"
#include "game/table/TableLinks.h"

using namespace tabletest;
namespace fs = std::filesystem;

namespace {

using Calls = std::vector<std::string>;

// Answers the sheet's and the flow's questions about the tutorial from plain flags, and logs what
// they do to it. The last step counts only while the guide is running, so a test must set both
// flags to get it.
struct Guide : IGuideManager {
  bool running = false, lastStep = false, tipDue = false;
  int step = 10;
  Calls calls;
  bool shouldShowPlayGuide() const override { return running; }
  int playGuideStepIndex() const override { return step; }
  bool IsTutorialCompleteGuide() const override { return running && lastStep; }
  void SetPlayGuideStepIndex(int s) override { step = s; }
  // Clears `running` as well as logging, so a closed guide answers false from then on. A second
  // Present() in the same test therefore plays as an ordinary, unguided round.
  void ClosePlayGuide(bool closeTip) override {
    calls.push_back(std::string("ClosePlayGuide ") + (closeTip ? "1" : "0"));
    running = false;
  }
  // Only the Spades scoring tip can ever be due. A question about another tip gets false even with
  // `tipDue` set.
  bool ShouldShowThisTipGuide(GuideTipType t) const override { return tipDue && t == GuideTipType::SpadesScore; }
  void ShowPlayGuide_Tip(GuideTipType t, const std::string&) override {
    calls.push_back("Tip " + std::to_string(static_cast<int>(t)));
  }
};

struct Rate : IRateStrategy {
  int asked = 0;
  void TryShowRateDialog() override { ++asked; }
};

// Logs the mode as its enum number along with the match length and drops the AI argument: a new
// five-round Normal match reads "GameStart 0 5".
struct Flurry : IFlurryManager {
  Calls calls;
  void LogGameStart(GameMode m, int rounds, AiTpye) override {
    calls.push_back("GameStart " + std::to_string(static_cast<int>(m)) + " " + std::to_string(rounds));
  }
};

// Both calls go into one list, so a comparison with it checks their order too: the end data is
// updated before the save.
struct Stats : IPlayerAchievement {
  Calls calls;
  void UpdateGameEndData() override { calls.push_back("UpdateGameEndData"); }
  void SaveAchievement() override { calls.push_back("SaveAchievement"); }
};

struct Emotions : IAnimationManager {
  int played = 0;
  void EndTurnEmotion() override { ++played; }
};

// Base of the sheet tests. Present() builds a finished round and opens the sheet on it, Seconds()
// moves the presentation on, and the small readers below look at the result. A test may present
// several rounds in turn, closing the sheet in between.
struct SheetTest : TableTest {
  explicit SheetTest(bool render = false) : TableTest(render) {}

  // The links are given the addresses of these members, so they have to live as long as the
  // fixture, which outlasts TearDown().
  Guide guide;
  Rate rate;
  Flurry flurry;
  Stats stats;
  std::unique_ptr<GameFSM> fsm = std::make_unique<GameFSM>();
  PointModule* sheet = nullptr;

  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's saves. The
    // directory is emptied before the base set-up runs, so no RoundInfo.json from an earlier run
    // can be picked up.
    dataDir_ = fs::temp_directory_path() / ("quelt_sheet_" + std::to_string(::getpid()));
    fs::remove_all(dataDir_);
    TableTest::SetUp();
    GameLinks::Set(&guide);
    GameLinks::Set(&flurry);
    GameLinks::Set(static_cast<IPlayerAchievement*>(&stats));
    TableLinks::Set(&rate);
    GameFSM::instance = fsm.get();
  }
  void TearDown() override {
    // The global pointer goes first, then the state machine it points to, so the base tear-down
    // can't reach a freed object through it.
    GameFSM::instance = nullptr;
    fsm.reset();
    TableTest::TearDown();
  }

  // Only the last frame is drawn, when there is a picture to take.
  void Seconds(float s) {
    // Waits are counted at 60 frames a second. The added half rounds to the nearest frame, so a
    // product that lands just under a whole number loses none: 0.05 s gives 3 frames, two stepped
    // first and one at the end.
    const int frames = static_cast<int>(s * 60.f + 0.5f);
    if (backend_) eng().setBackend(nullptr);
    eng().stepFrames(frames - 1);
    // The backend has to be back before the last step, or a screenshot taken afterwards would not
    // show the moment waited for.
    if (backend_) eng().setBackend(backend_.get());
    eng().step();
  }
  // Looks inside the sheet, so it works only after Present() has set `sheet`. Table widgets are
  // reached through TableObject(), which still finds a panel or label while the sheet has it as
  // its child.
  KorvaneFrame::UI::UIWidget* S(const std::string& name) { return sheet->FindWidget(name); }
  std::string SheetText(const std::string& name) { return S(name)->text()->text(); }
  engine::Object* TableObject(const std::string& name) { return W(name)->object(); }

  // What the scoring leaves for the sheet: round `roundId` of `roundNum` with
  // the totals before it and its points (and the bids and tricks the nil
  // marks show); then the sheet opens as the flow opens it.
  void Present(GameMode mode, int roundId, int roundNum, std::vector<int> before, std::vector<int> points,
               std::vector<int> bids = {}, std::vector<int> tricks = {}) {
    Seat(mode);
    FinishGameManger::roundId = roundId - 1;  // the round being played, for the table's caption
    RoundStartTable();
    // `bids` sets the count and `tricks` is read at the same indexes, so it must be at least as
    // long. With both left empty, the seats keep what the round start gave them.
    for (size_t i = 0; i < bids.size(); ++i) {
      Player(static_cast<int>(i))->bidNumber = bids[i];
      Player(static_cast<int>(i))->getCardTrick = tricks[i];
    }
    GameConstThisGame::roundNum = roundNum;
    // Short lists are filled up with zeros, because all four entries are read below whatever the
    // mode. {12, 20, -6} for three players becomes {12, 20, -6, 0}, and {} means that everybody
    // has 0.
    before.resize(4);
    points.resize(4);
    // The history is shared by the whole process, and a test can present more than once. Both
    // lists are cleared, so that no record of another match or mode is left among the new ones.
    auto& history = *RoundInfoList::GetInstance();
    history.SeachRoundInfos.clear();
    history.PCeachRoundInfos.clear();
    // One record for each round so far, numbered from 0. Only the newest carries numbers; for
    // `roundId` 3 the records 0 and 1 are bare and record 2 holds the totals before the round and
    // its points.
    for (int r = 0; r < roundId; ++r) {
      const bool last = r == roundId - 1;
      if (mode == GameMode::Part) {
        PCPointRoundInfo rec;
        rec.roundId = r;
        if (last) {
          rec.nowATeamLastPoints = before[0], rec.nowBTeamLastPoints = before[1];
          rec.aTeamPoints = points[0], rec.bTeamPoints = points[1];
        }
        history.PCeachRoundInfos.push_back(rec);
      } else {
        SPointRoundInfo rec;
        rec.roundId = r;
        if (last) {
          rec.nowATeamLastPoints = before[0], rec.nowBTeamLastPoints = before[1];
          rec.nowCTeamLastPoints = before[2], rec.nowDTeamLastPoints = before[3];
          rec.aTeamPoints = points[0], rec.bTeamPoints = points[1], rec.cTeamPoints = points[2], rec.dTeamPoints = points[3];
        }
        history.SeachRoundInfos.push_back(rec);
      }
    }
    // The records hold the totals before the round, while these are the totals after it. The sheet
    // needs both ends for its count-up: 40 before and 23 points make 63 here.
    GC().aTeamLastPoints = before[0] + points[0];
    GC().bTeamLastPoints = before[1] + points[1];
    GC().cTeamLastPoints = before[2] + points[2];
    GC().dTeamLastPoints = before[3] + points[3];
    // From here on the id counts finished rounds. It is raised after the table's round start,
    // which needed the lower value, and before SetRoundEndState(), so that round 5 of 5 comes out
    // as the end of the match.
    FinishGameManger::roundId = roundId;
    FinishGameManger::aTeamPoints = points[0];
    GC().SetRoundEndState();
    // Put the way a finished round leaves it, so the closing test can see the flow clear it again.
    fsm->endTurn = true;
    // Loading also opens the sheet, and opening commits the round and starts the presentation. The
    // seats, history, totals and round state must all be set by now.
    ui().LoadModule("PointModule", KorvaneFrame::UI::CanvasType::UICanvas);
    sheet = dynamic_cast<PointModule*>(ui().FindModule("PointModule"));
    ASSERT_NE(sheet, nullptr);
  }

  // The rows from the slot of the leader down.
  std::vector<std::string> RowsBySlot(bool partner = false) {
    std::vector<std::string> out;
    for (int k = 0; k < (partner ? 2 : 4); ++k) {
      engine::Object* slot = S((partner ? "ProgressBG" : "SoloProgressBG") + std::to_string(k) + "#")->object();
      for (engine::Object* c : slot->children())
        if (c->name().find("PlayerProgress") != std::string::npos) out.push_back(c->name());
    }
    return out;
  }
  // `row` is the seat's own number, not its place in the standing: a bar keeps its number when its
  // row moves to another slot.
  float Fill(int row) { return S("SoloProgressLine" + std::to_string(row) + "#")->image()->fillAmount(); }
  std::string Picture(int row) {
    auto* image = S("SoloProgressLine" + std::to_string(row) + "#")->image();
    return image->sprite() ? image->sprite()->name() : "";
  }
  int FlyingNumbers() { return static_cast<int>(sheet->object()->getComponentsInChildren<FlyText>(true).size()); }
};

// The same fixture with rendering on, which gives Seconds() and Shoot() a backend to draw and save
// with.
struct SheetShot : SheetTest {
  SheetShot() : SheetTest(true) {}
  void Shoot(const std::string& name) {
    fs::create_directories(artifact("score_sheet"));
    EXPECT_TRUE(backend_->saveScreenshot(artifact("score_sheet/" + name)));
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Layouts and the commit

TEST_F(SheetTest, EachLayoutMidMatchAndAtTheMatchEnd) {
  struct Case {
    GameMode mode;
    int roundId;
    float height;
    const char* goal;
    const char* label;
    const char* title;
    const char* header;
  };
  // The goal text is the match length less the rounds played, 5 - 1 = 4 in the first case, and is
  // blank at the end. The heights follow two steps: one row fewer takes off 122.5 (1135 to 1012.5
  // to 890), and a match end takes off 90 (1135 to 1045).
  const Case cases[] = {
      {GameMode::Normal, 1, 1135.f, "Rounds left: 4", "Continue", "Solo", "Player"},
      {GameMode::Gommeli, 2, 1012.5f, "Rounds left: 3", "Continue", "3 Players", "Player"},
      {GameMode::Part, 3, 890.f, "Rounds left: 2", "Continue", "Partners", "Team"},
      {GameMode::Spades, 5, 1045.f, " ", "New Game", "Spades", "Player"},
      {GameMode::Fixed, 5, 922.5f, "", "New Game", "3-5-8", "Player"},
      {GameMode::Part, 5, 800.f, "", "New Game", "Partners", "Team"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::string(" round ") + std::to_string(c.roundId));
    const bool partner = c.mode == GameMode::Part;
    // The same numbers serve every mode. Partners use just the first two of each list, as their
    // records have two teams.
    Present(c.mode, c.roundId, 5, {3, 1, 0, 2}, {2, 0, 1, 1});
    EXPECT_FLOAT_EQ(S("DialogPanel#")->rectTransform()->sizeDelta().y, c.height);
    EXPECT_EQ(SheetText("GoalText#"), c.goal);
    EXPECT_EQ(SheetText(partner ? "NextText#" : "SoloNextText#"), c.label);
    EXPECT_EQ(SheetText("PointTitleText#"), c.title);
    EXPECT_EQ(SheetText("TeamText#"), c.header);
    EXPECT_EQ(S("MultiPanel#")->object()->activeSelf(), partner);
    EXPECT_EQ(S("SoloPanel#")->object()->activeSelf(), !partner);
    if (!partner) {
      EXPECT_EQ(S("SoloProgressBG3#")->object()->activeSelf(), !IsThreePlayerMode(c.mode));
    }
    EXPECT_EQ(GC().roundEnd(), c.roundId == 5) << "the next deal starts a new match";
    // Nine seconds let the whole presentation run out, and the half second after the close lets
    // the flow go on, so the next case opens on a sheet at rest.
    Seconds(9.f);
    sheet->CloseThisView();
    Seconds(0.5f);
  }
}

TEST_F(SheetTest, OpeningCommitsTheRound) {
  // The settings start at values that opening has to change, so each check below sees a real
  // write: both flags go from true to false and the day's count from 3 to 4.
  GameData::ShouldShowNewGameMode(true);
  GameData::isPlayingLastGame(true);
  GameData::todayRoundCount(3);
  // Round 2 of 2 ends the match, which is why the end data is updated here and not in the round 1
  // of 5 presented later.
  Present(GameMode::Normal, 2, 2, {5, 1, 2, 0}, {4, -7, 2, 1});
  EXPECT_EQ(engine::Storage::readFile(dataDir_ / "RoundInfo.json"), std::nullopt)
      << "saved, then dropped again as the match ended";
  EXPECT_FALSE(GameData::isPlayingLastGame());
  EXPECT_EQ(eng().prefs().getInt(GameData::isTurnOverKey, 0), 1);
  EXPECT_EQ(GameData::todayRoundCount(), 4);
  EXPECT_FALSE(GameData::ShouldShowNewGameMode());
  EXPECT_EQ(stats.calls, (Calls{"UpdateGameEndData", "SaveAchievement"}));
  EXPECT_FALSE(UIViewController::Instance()->roundEndAnimePlaying);

  // Mid-match the history stays on disk and only the round's mode file is saved.
  stats.calls.clear();
  Seconds(9.f);
  sheet->CloseThisView();
  Seconds(0.5f);
  Present(GameMode::Normal, 1, 5, {0, 0, 0, 0}, {4, -7, 2, 1});
  EXPECT_EQ(engine::Storage::readFile(dataDir_ / "RoundInfo.json"), RoundInfoList::GetInstance()->ToJson());
  EXPECT_EQ(stats.calls, (Calls{"SaveAchievement"}));
}

// ---------------------------------------------------------------------------
// Presentation

TEST_F(SheetTest, ThePresentationHandsOverCountsUpAndOrdersTheRows) {
  // A streak to lose: the totals become 63, -5, 25 and -5, so seat 0 leads and the count must drop
  // to 0.
  AILevelAndLuckyStrategy::LosingStreakCount(3);
  Present(GameMode::Normal, 3, 5, {40, 10, 25, -5}, {23, -15, 0, 0});
  engine::Object* our = TableObject("OurPointPanel#");
  engine::Object* label0 = TableObject("SoloScoreText0#");
  // Written out because the panel already hangs under the sheet when Present() returns, so its
  // place on the table can't be read any more. The label has not left yet, and its home is read
  // from it directly.
  const engine::Vec2 ourHome{40.f, 575.f};
  const engine::Vec2 labelHome = engine::RectTransform::of(label0)->anchoredPosition();
  EXPECT_EQ(our->parent(), S("PointPanelRoot#")->object());
  EXPECT_EQ(AILevelAndLuckyStrategy::LosingStreakCount(), 0) << "the human leads after the round";

  Seconds(1.1f);
  EXPECT_EQ(label0->parent(), S("SoloTotalPoint0#")->object()) << "the labels belong to the totals after the rise";
  // 2.1 s in, the hand-over is done: panels and labels are back under their table parents at their
  // old places, and the panel is faded out.
  Seconds(1.f);
  EXPECT_EQ(our->parent(), TableObject("GamePointPanelRoot#"));
  EXPECT_EQ(engine::RectTransform::of(our)->anchoredPosition(), ourHome);
  EXPECT_FLOAT_EQ(our->getComponent<engine::CanvasGroup>()->alpha(), 0.f);
  EXPECT_EQ(label0->parent(), TableObject("SoloPlayer0#"));
  EXPECT_EQ(engine::RectTransform::of(label0)->anchoredPosition(), labelHome);
  EXPECT_EQ(engine::RectTransform::of(label0)->localScale().x, 1.f);
  EXPECT_EQ((std::array{SheetText("SoloRoundPoint0#"), SheetText("SoloRoundPoint1#"), SheetText("SoloRoundPoint2#")}),
            (std::array<std::string, 3>{"+23", "-15", "0"}));

  // From 3.5 s each total counts up in ten steps (or one, or none).
  Seconds(1.3f);
  std::vector<std::string> row0, row1;
  for (int f = 0; f < 150; ++f) {
    for (auto [row, seen] : {std::pair{0, &row0}, std::pair{1, &row1}}) {
      const std::string t = SheetText("SoloTotalPoint" + std::to_string(row) + "#");
      // A text is kept only when it differs from the one before, which turns 150 frames into the
      // list of values shown. The test for an empty list comes first because back() needs an
      // element.
      if (seen->empty() || seen->back() != t) seen->push_back(t);
    }
    eng().step();
  }
  // The step is a tenth of the points with the fraction cut off, and the last step lands on the
  // exact total. 23 points give steps of 2, nine of them from 40 to 58, then 63. -15 gives steps
  // of -1 down to 1, then -5.
  EXPECT_EQ(row0, (std::vector<std::string>{"40", "42", "44", "46", "48", "50", "52", "54", "56", "58", "63"}));
  EXPECT_EQ(row1, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "-5"}));
  EXPECT_EQ(SheetText("SoloTotalPoint2#"), "25");
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(S("SoloRoundPoint" + std::to_string(row) + "#")->text()->fontSize(), 50) << row;
    EXPECT_EQ(S("SoloTotalPoint" + std::to_string(row) + "#")->text()->fontSize(), 70) << row;
  }
  EXPECT_EQ(FlyingNumbers(), 0);

  Seconds(1.f);
  // Totals of 63, -5, 25 and -5: seats 1 and 3 are level, and the lower seat number goes first.
  EXPECT_EQ(RowsBySlot(), (std::vector<std::string>{"SoloPlayerProgress0#", "SoloPlayerProgress2#",
                                                    "SoloPlayerProgress1#", "SoloPlayerProgress3#"}));
  EXPECT_EQ(rate.asked, 1);
  EXPECT_TRUE(S("BtnGroup#")->MyCanvasGroup()->blocksRaycasts());
  EXPECT_EQ(TextOf("SoloScoreText1#"), "-5") << "the table shows the new totals";
  EXPECT_FALSE(S("WinPos#")->object()->activeSelf()) << "no picture mid-match";
}

TEST_F(SheetTest, BarsFollowTheLeadersPaceAndChangePictureAcrossZero) {
  // Round 2 of 5: before, the leader's 10 after one round; after, 6 after two.
  Present(GameMode::Normal, 2, 5, {10, 4, -2, 6}, {-15, 2, 5, 0});
  // The full bar is the leader's average per round over the whole match. Before this round that is
  // 10 / 1 * 5 = 50. Afterwards the totals are -5, 6, 3 and 6, so it is 6 / 2 * 5 = 15.
  EXPECT_EQ(sheet->GetGoalPoint(true), (std::pair{50.f, -50.f}));
  EXPECT_EQ(sheet->GetGoalPoint(false), (std::pair{15.f, -15.f}));
  // A bar shows the size of a total against that scale, whatever its sign: 10 / 50 = 0.2, and -2
  // gives 2 / 50 = 0.04. The sign shows in the picture instead, Progress4 for a total below zero
  // and the seat's own picture otherwise.
  EXPECT_FLOAT_EQ(Fill(0), 0.2f);
  EXPECT_FLOAT_EQ(Fill(2), 0.04f);
  EXPECT_EQ(Picture(0), "Progress0");
  EXPECT_EQ(Picture(2), "Progress4");

  // The count-up starts at 3.5 s. A bar whose total crosses zero first runs empty in its old
  // picture, then changes picture and fills again; these two waits fall on either side of the
  // change.
  Seconds(3.5f + 0.7f);
  EXPECT_LT(Fill(0), 0.05f) << "emptying first";
  EXPECT_EQ(Picture(0), "Progress0");
  Seconds(0.2f);
  EXPECT_EQ(Picture(0), "Progress4");
  EXPECT_EQ(Picture(2), "Progress2");
  Seconds(1.f);
  EXPECT_FLOAT_EQ(Fill(0), 5.f / 15.f);
  EXPECT_FLOAT_EQ(Fill(1), 6.f / 15.f);
  EXPECT_FLOAT_EQ(Fill(2), 3.f / 15.f);
  EXPECT_FLOAT_EQ(Fill(3), 6.f / 15.f);
  Seconds(4.f);
  sheet->CloseThisView();
  Seconds(0.5f);

  struct Case {
    const char* what;
    int roundId, roundNum;
    std::vector<int> before, points;
    float pre, post;
  };
  // `pre` divides by the rounds before this one, `post` includes it. All behind: -3 after one
  // round of seven gives 3 * 7 = 21, then -4 after two gives 4 / 2 * 7 = 14. With every total at 0
  // the match length takes the leader's place: 4 / 1 * 4 = 16, then 4 / 2 * 4 = 8. A length of 0
  // counts as 5, giving 25 and 12.5.
  const Case cases[] = {
      {"a first round starts from empty bars", 1, 5, {0, 0, 0, 0}, {3, 1, 0, 2}, 1.f, 15.f},
      {"nobody ahead: the match length stands in", 3, 5, {2, -2, 0, 0}, {-2, 2, 0, 0}, 5.f, 5.f / 3.f * 5.f},
      {"all behind: the leader's magnitude", 2, 7, {-3, -8, -6, -9}, {-1, 0, -2, -1}, 21.f, 14.f},
      {"a match length the dialogs do not offer scales by itself", 2, 4, {0, 0, 0, 0}, {0, 0, 0, 0}, 16.f, 8.f},
      {"no rounds at all: the default length stands in", 2, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, 25.f, 12.5f},
  };
  for (const Case& c : cases) {
    Present(GameMode::Normal, c.roundId, c.roundNum, c.before, c.points);
    EXPECT_FLOAT_EQ(sheet->GetGoalPoint(true).first, c.pre) << c.what;
    EXPECT_FLOAT_EQ(sheet->GetGoalPoint(false).first, c.post) << c.what;
    Seconds(9.f);
    // A scale of zero would make a fill infinite or not a number, so every bar is checked once it
    // has come to rest.
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(std::isfinite(Fill(row))) << c.what;
    sheet->CloseThisView();
    Seconds(0.5f);
  }
}

TEST_F(SheetTest, NilMarksShowTheSpadesNilBidders) {
  // Seat 1 bid zero and took nothing, so its nil is made; seat 2 bid zero but took 2 tricks, so it
  // is bust. Seats 0 and 3 bid tricks and get no mark.
  Present(GameMode::Spades, 1, 5, {}, {40, 50, -50, 30}, {4, 0, 0, 3}, {4, 0, 2, 3});
  EXPECT_FALSE(S("SoloNilImage0#")->object()->activeSelf());
  EXPECT_TRUE(S("SoloNilImage1#")->object()->activeSelf());
  EXPECT_EQ(SheetText("SoloNilText1#"), "Nil");
  EXPECT_EQ(S("SoloNilImage1#")->image()->sprite()->name(), "NilFlag0");
  EXPECT_EQ(SheetText("SoloNilText2#"), "Bust");
  EXPECT_EQ(S("SoloNilImage2#")->image()->sprite()->name(), "NilFlag1");
  EXPECT_FLOAT_EQ(S("SoloNilImage1#")->MyCanvasGroup()->alpha(), 0.f);
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(S("SoloNilImage1#")->MyCanvasGroup()->alpha(), 1.f) << "they fade in at the hand-over";

  Seconds(7.f);
  sheet->CloseThisView();
  Seconds(0.5f);
  // Zero bids again, but outside Spades, where they must leave no mark. This also checks that the
  // marks of the match before are gone.
  Present(GameMode::Normal, 1, 5, {}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0});
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(S("SoloNilImage" + std::to_string(i) + "#")->object()->activeSelf());
}

// ---------------------------------------------------------------------------
// The match's end

TEST_F(SheetTest, TheEndOfAMatchShowsTheWinTheLossOrTheTutorialPicture) {
  struct Case {
    const char* what;
    bool guide, lastStep;
    std::vector<int> points;
    bool winPos, lostEffect;
    const char* picture;
  };
  // In the guided game the player is behind, 1 to 5, after round 1 of 5, yet it ends the match and
  // shows the tutorial picture where a win would be. The lost case still has the win sprite
  // loaded, but its object stays hidden and the effect plays instead.
  const Case cases[] = {
      {"won", false, false, {5, 1, 2, 3}, true, false, "WIN_0"},
      {"lost", false, false, {1, 5, 2, 3}, false, true, "WIN_0"},
      {"the guided game", true, false, {1, 5, 2, 3}, true, false, "TutorialComplete_0"},
  };
  auto* effects = ParticleManager::Instance();
  for (const Case& c : cases) {
    guide.running = c.guide;
    guide.lastStep = c.lastStep;
    Present(GameMode::Normal, c.guide ? 1 : 5, 5, {}, c.points);
    EXPECT_EQ(SheetText("SoloNextText#"), "New Game") << c.what;
    EXPECT_EQ(sheet->winText->sprite()->name(), c.picture) << c.what;
    Seconds(6.1f);
    EXPECT_EQ(S("WinPos#")->object()->activeSelf(), c.winPos) << c.what;
    EXPECT_EQ(effects->endGamePS3.get()->activeSelf(), c.lostEffect) << c.what;
    // The picture came up by 6.1 s and the buttons wait 1.2 s for it, so they are still hidden at
    // 7.1 s and visible at 7.6 s.
    Seconds(1.f);
    EXPECT_FLOAT_EQ(S("BtnGroup#")->MyCanvasGroup()->alpha(), 0.f) << c.what << ": the picture shows for 1.2 s first";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(S("BtnGroup#")->MyCanvasGroup()->alpha(), 1.f) << c.what;
    sheet->CloseThisView();
    Seconds(0.5f);
    // The effect of a lost match would otherwise still be active when the next case expects none.
    effects->CloseAllEffect();
  }
  guide.running = false;

  // The guided game's last step closes it at the end of its sheet.
  guide.running = guide.lastStep = true;
  Present(GameMode::Normal, 1, 5, {}, {1, 5, 2, 3});
  Seconds(8.f);
  // Exactly one entry: the guided case above ran without its last step, so it must not have closed
  // the guide either.
  EXPECT_EQ(guide.calls, (Calls{"ClosePlayGuide 0"}));
  EXPECT_EQ(guide.step, 11);
  // The guide used here keeps its step in memory only, so the stored value shows that the game
  // saved the step itself.
  EXPECT_EQ(eng().prefs().getInt(GameData::guideStepIndexKey, 0), 11);
}

// ---------------------------------------------------------------------------
// Closing

TEST_F(SheetTest, ClosingLetsTheFlowDealAndAfterAMatchStartsAfresh) {
  // Totals of 1, 11, 3 and 4 put the rows out of seat order, so a standing that was kept can be
  // told from one that was reset.
  Present(GameMode::Normal, 4, 5, {0, 9, 0, 0}, {1, 2, 3, 4});
  Seconds(8.f);
  const auto standing = RowsBySlot();
  sheet->CloseThisView();
  // Closing works in two parts. The buttons go dead and the round's points, tricks and end flag
  // are cleared within the call; the flow starts the next round later, between 0.3 and 0.5 s.
  EXPECT_FALSE(S("BtnGroup#")->MyCanvasGroup()->blocksRaycasts());
  EXPECT_EQ(FinishGameManger::aTeamPoints, 0);
  EXPECT_FALSE(FinishGameManger::isRoundEnd);
  EXPECT_EQ(Player(1)->getCardTrick, 0);
  EXPECT_TRUE(flurry.calls.empty()) << "no game start mid-match";
  Seconds(0.3f);
  EXPECT_FALSE(fsm->isGame);
  Seconds(0.2f);
  EXPECT_TRUE(fsm->isGame);
  EXPECT_FALSE(fsm->endTurn);
  EXPECT_FALSE(sheet->object()->activeSelf());
  EXPECT_EQ(RowsBySlot(), standing) << "the rows keep the standing within a match";

  // Carries on from the totals of the round before. As the last round of five, it makes the close
  // log a game start and send the rows home.
  Present(GameMode::Normal, 5, 5, {1, 11, 3, 4}, {1, 2, 3, 4});
  Seconds(8.f);
  sheet->CloseThisView();
  EXPECT_EQ(flurry.calls, (Calls{"GameStart 0 5"}));
  Seconds(0.5f);
  EXPECT_EQ(RowsBySlot(), (std::vector<std::string>{"SoloPlayerProgress0#", "SoloPlayerProgress1#",
                                                    "SoloPlayerProgress2#", "SoloPlayerProgress3#"}));
}

// Closed by the back key before the hand-over, or during the count-up: the
// table gets its panels and labels back at once, nothing keeps flying, the
// guided game's last step is still taken, and no rating prompt follows.
TEST_F(SheetTest, AnEarlyCloseGivesTheTableBackAndLeavesNothingRunning) {
  guide.running = guide.lastStep = true;
  Present(GameMode::Normal, 1, 5, {}, {23, -15, 4, 0});
  const engine::Vec2 labelHome = engine::RectTransform::of(TableObject("SoloScoreText1#"))->anchoredPosition();
  // 1.2 s falls between the moment the sheet's totals take the labels and the hand-over that
  // returns them, so the close has something to give back.
  Seconds(1.2f);
  ASSERT_EQ(TableObject("SoloScoreText1#")->parent(), S("SoloTotalPoint1#")->object());
  UIViewController::Instance()->PopView();  // the back key
  // No frame is stepped between the pop and these checks: the return must happen inside the close,
  // not in an animation after it.
  for (const char* panel : {"OurPointPanel#", "TheirPointPanel#"})
    EXPECT_EQ(TableObject(panel)->parent(), TableObject("GamePointPanelRoot#")) << panel;
  EXPECT_EQ(TableObject("SoloScoreText1#")->parent(), TableObject("SoloPlayer1#"));
  EXPECT_EQ(engine::RectTransform::of(TableObject("SoloScoreText1#"))->anchoredPosition(), labelHome);
  EXPECT_EQ(engine::RectTransform::of(TableObject("SoloScoreText1#"))->localScale().x, 1.f);
  EXPECT_EQ(TextOf("SoloScoreText1#"), "-15");
  EXPECT_EQ(guide.calls, (Calls{"ClosePlayGuide 0"}));
  // Long enough for the whole presentation to have run, so a step left waiting after the close
  // would ask for a rating here.
  Seconds(9.f);
  EXPECT_EQ(rate.asked, 0);
  EXPECT_TRUE(fsm->isGame);

  Present(GameMode::Normal, 1, 5, {}, {23, -15, 4, 0});
  // 0.3 s into the count-up, when numbers are in flight. The assertion makes sure of that, or the
  // check for none after the close would prove nothing.
  Seconds(3.8f);
  ASSERT_GT(FlyingNumbers(), 0);
  sheet->CloseThisView();
  eng().step();
  EXPECT_EQ(FlyingNumbers(), 0);
  Seconds(9.f);
  EXPECT_EQ(rate.asked, 0);
}

TEST_F(SheetTest, RowsReturnToTheirSlotsInBothPanelsAndAResumeShowsTheStanding) {
  // Each panel gets a standing that differs from seat order: partners at 4 and 11, then seats at
  // 4, 11, 1 and 13. The partner rows keep theirs while the other panel is in use, so the revert
  // has to put both right.
  Present(GameMode::Part, 2, 5, {3, 9}, {1, 2});
  Seconds(8.f);
  sheet->CloseThisView();
  Seconds(0.5f);
  Present(GameMode::Normal, 2, 5, {3, 9, 1, 12}, {1, 2, 0, 1});
  Seconds(8.f);
  ASSERT_EQ(RowsBySlot(true), (std::vector<std::string>{"PlayerProgress1#", "PlayerProgress0#"}));
  ASSERT_EQ(RowsBySlot()[0], "SoloPlayerProgress3#");
  sheet->ModeChangeRevertProgress();
  EXPECT_EQ(RowsBySlot(true), (std::vector<std::string>{"PlayerProgress0#", "PlayerProgress1#"}));
  EXPECT_EQ(RowsBySlot(), (std::vector<std::string>{"SoloPlayerProgress0#", "SoloPlayerProgress1#",
                                                    "SoloPlayerProgress2#", "SoloPlayerProgress3#"}));

  // A resumed match shows the standing of its totals, from its second round on.
  FinishGameManger::roundId = 1;
  sheet->PlayLastGameProgress();
  EXPECT_EQ(RowsBySlot()[0], "SoloPlayerProgress0#");
  FinishGameManger::roundId = 2;
  sheet->PlayLastGameProgress();
  EXPECT_EQ(RowsBySlot(), (std::vector<std::string>{"SoloPlayerProgress3#", "SoloPlayerProgress1#",
                                                    "SoloPlayerProgress0#", "SoloPlayerProgress2#"}));
  // A row moved to another slot must also sit at that slot's origin, not keep an offset from its
  // old place.
  EXPECT_EQ(engine::RectTransform::of(S("SoloPlayerProgress3#")->object())->anchoredPosition(), (engine::Vec2{0.f, 0.f}));
}

TEST(PointSortInfo, TheLeaderFirstAndTiesToTheLowerIndex) {
  // Declared before the sheet so that it is destroyed after it. The sheet is never opened: the
  // sort works from the list it is given.
  engine::Engine e;
  struct Case {
    std::vector<int> totals, standing;
  };
  // The result lists seats by place, not places by seat: {5, 7, 7, 1} gives 1, 2, 0, 3, as seats 1
  // and 2 tie for the lead and seat 0 comes third.
  const Case cases[] = {
      {{5, 7, 7, 1}, {1, 2, 0, 3}},
      {{7, 2, 7, 7}, {0, 2, 3, 1}},
      {{-3, -1, -8}, {1, 0, 2}},
      {{0, 0}, {0, 1}},
  };
  PointModule sheet;
  for (const Case& c : cases) EXPECT_EQ(sheet.GetPointSortInfo(c.totals), c.standing);
}

// ---------------------------------------------------------------------------
// The round end that leads to the sheet

TEST_F(SheetTest, TheLastTrickFreezesTheTableAndStartsTheRoundEndEffects) {
  Emotions emotions;
  GameLinks::Set(&emotions);
  Seat(GameMode::Spades);
  RoundStartTable();
  // Turns the suit backgrounds on first, so that finding them hidden after the last trick shows a
  // change.
  GameConst::showSuit = true;
  table->SetCardSuitBg();
  // The tricks add up to the 13 of a full round. Seat 1 makes its nil and seat 2 breaks it with 2
  // tricks, so both outcomes are covered by one round end.
  const int bids[4] = {3, 0, 0, 4}, tricks[4] = {5, 0, 2, 6};
  for (int i = 0; i < 4; ++i) {
    Player(i)->bidNumber = bids[i];
    Player(i)->getCardTrick = tricks[i];
  }
  fsm->isGame = true;
  auto* finish = FinishGameManger::Instance();
  // The check goes by this count: 12 leaves everything as it was, 13 ends the round. Ending sets
  // it back to 0, so the second round end below has to set 13 again.
  GC().turnsCount = 12;
  finish->CheckRoundEnd();
  EXPECT_TRUE(fsm->isGame) << "not the last trick yet";
  EXPECT_EQ(emotions.played, 0);

  GC().turnsCount = 13;
  finish->CheckRoundEnd();
  EXPECT_FALSE(fsm->isGame);
  EXPECT_TRUE(FinishGameManger::isRoundEnd);
  EXPECT_TRUE(UIViewController::Instance()->roundEndAnimePlaying);
  EXPECT_EQ(GC().turnsCount, 0);
  EXPECT_TRUE(RoundManager::isAchieveGoal);
  EXPECT_EQ(emotions.played, 1);
  for (const char* suits : {"CardSuitBg1#", "CardSuitBg2#", "CardSuitBg3#"}) EXPECT_FALSE(TableObject(suits)->activeSelf());
  EXPECT_NE(TableObject("Player1#")->find("NilSuccessText"), nullptr) << "the nil made flies its 50";
  EXPECT_EQ(TableObject("Player2#")->find("NilSuccessText"), nullptr) << "the busted nil flies nothing";
  Seconds(0.05f);
  EXPECT_NE(KorvaneFrame::Tool::SystemDefine::gameCanvas()->find("RoundComplete"), nullptr);
  EXPECT_TRUE(ParticleManager::Instance()->flashStar.get()->activeSelf());

  // With the Spades scoring tip due, the tip comes first and makes the banner itself.
  for (engine::Object* o : KorvaneFrame::Tool::SystemDefine::gameCanvas()->children())
    if (o->name() == "RoundComplete") eng().destroy(o);
  // Lets the removal take effect before the next round end, so a banner found later could only be
  // a new one.
  eng().step();
  guide.tipDue = true;
  GC().turnsCount = 13;
  finish->CheckRoundEnd();
  // The tip comes between 0.4 and 0.6 s after the round end. The guide used here only logs it and
  // makes no banner, so finding none shows that the flow left the banner to the tip.
  Seconds(0.4f);
  EXPECT_TRUE(guide.calls.empty());
  Seconds(0.2f);
  EXPECT_EQ(guide.calls, (Calls{"Tip 7"}));
  EXPECT_EQ(KorvaneFrame::Tool::SystemDefine::gameCanvas()->find("RoundComplete"), nullptr);
}

// ---------------------------------------------------------------------------
// Screenshots

TEST_F(SheetShot, EachLayoutMidCountUpAndAtTheEndOfAMatch) {
  struct Case {
    const char* name;
    GameMode mode;
    std::vector<int> before, points, bids, tricks;
  };
  const Case cases[] = {
      {"seats", GameMode::Spades, {84, 40, 125, 12}, {42, -40, 50, 21}, {4, 4, 0, 2}, {6, 3, 0, 3}},
      {"three_players", GameMode::Gommeli, {12, 20, -6}, {9, -9, 4}, {9, 0, 0}, {9, 3, 4}},
      {"partners", GameMode::Part, {18, 7}, {8, -8}, {8, 0, 0, 0}, {5, 0, 3, 5}},
  };
  for (const Case& c : cases) {
    Present(c.mode, 3, 5, c.before, c.points, c.bids, c.tricks);
    // 0.75 s after the count-up starts, to catch the numbers and bars on their way.
    Seconds(3.5f + 0.75f);
    Shoot(std::string(c.name) + "_count_up.png");
    Seconds(5.f);
    sheet->CloseThisView();
    Seconds(0.5f);
    // The same numbers as round 5 of 5, so the two pictures of a layout differ by the match end
    // alone.
    Present(c.mode, 5, 5, c.before, c.points, c.bids, c.tricks);
    Seconds(8.f);
    Shoot(std::string(c.name) + "_match_end.png");
    sheet->CloseThisView();
    Seconds(0.5f);
    // Clears the match-end effects so that they don't show in the next layout's pictures.
    ParticleManager::Instance()->CloseAllEffect();
  }
}
