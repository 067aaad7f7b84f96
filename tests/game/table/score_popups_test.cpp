// The score pop-ups and banners made from their templates on the table: the
// round-complete banner and its touch, the Spades nil numbers and where they
// land, the trump-broken banner's life, its tap rule and its delayed steps, and
// the count-up's flying numbers. Screenshots of the banners mid-animation go to
// test-artifacts/popups/.
#include "game/table/TableFixture.h"

#include <memory>

#include "engine/core/LookupError.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/UiTemplateLoader.h"
#include "game/core/GameFSM.h"
#include "game/table/BagPenaltyText.h"
#include "game/table/FlyText.h"
#include "game/table/NilFinesText.h"
#include "game/table/SpadesBrokenAnima.h"
#include "game/table/WinAnimation.h"

using namespace tabletest;

namespace {

// Trump-broken part of the guide only: a test flips trumpBrokenStep to put the game at that step
// and reads from trumpBrokenShown how often the step window was asked for.
struct FakeGuide : IGuideManager {
  bool trumpBrokenStep = false;
  int trumpBrokenShown = 0;
  bool IsTrumpBrokenGuide() const override { return trumpBrokenStep; }
  void ShowPlayGuide_TrumpBroken() override { ++trumpBrokenShown; }
};

// Runs without rendering unless a derived fixture asks for it, since most checks here read object
// state and need no picture.
struct PopupTest : TableTest {
  explicit PopupTest(bool render = false) : TableTest(render) {}

  FakeGuide guide;

  void SetUp() override {
    TableTest::SetUp();
    GameLinks::Set(&guide);
    fsm = std::make_unique<GameFSM>();
    // The round-complete banner raises endTurn on the state machine, and the tests read it back
    // through fsm, so the global instance must be this very object. A fresh one for each test
    // starts with no flag left over.
    GameFSM::instance = fsm.get();
  }

  // The new object belongs to the scene and usually destroys itself when its animation ends. A
  // test that outlasts the animation must hold weak() and not this raw pointer.
  engine::Object* Spawn(const std::string& name, engine::Object* parent) {
    return AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>(name)->instantiate(parent);
  }
  engine::Object* GameCanvas() { return KorvaneFrame::Tool::SystemDefine::gameCanvas(); }
  // The trump-broken banner as the table makes it: the first trump of a Normal round with hearts trump.
  engine::WeakRef<engine::Object> TrumpBroken(bool dressTable = false) {
    Seat(GameMode::Normal);
    if (dressTable) RoundStartTable();
    // The banner takes its suit from the declarer, so the suit goes to player 0 and
    // trumpPlayerIndex names him before CheckTrumpBroken runs. The sprite names ending in Heart
    // depend on this pair.
    Player(0)->trumpSuit = CardSuit::Heart;
    GC().trumpPlayerIndex = 0;
    GC().trumpBroken = true;
    // Plays the banner only while GC().hasPlaySBAnima is false and then sets it. A test that wants
    // a second banner must clear the flag first, or the lookup below finds nothing.
    table->CheckTrumpBroken();
    engine::Object* banner = table->object()->find("SBroke");
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one. A missing banner is therefore passed on as an empty
    // reference.
    EXPECT_NE(banner, nullptr);
    return banner ? banner->weak() : engine::WeakRef<engine::Object>();
  }
  static std::string SpriteOf(engine::Object* banner, const char* path) {
    // A missing image or sprite gives an empty name, which fails the comparison with a readable
    // message. The path itself must exist, as the found object is used directly.
    auto* image = banner->find(path)->getComponent<engine::Image>();
    return image && image->sprite() ? image->sprite()->name() : "";
  }
};

struct PopupShot : PopupTest {
  PopupShot() : PopupTest(true) {}
  void Shoot(const std::string& name) {
    std::filesystem::create_directories(artifact("popups"));
    EXPECT_TRUE(backend_->saveScreenshot(artifact("popups/" + name)));
  }
};

// ---------------------------------------------------------------------------
// Round-complete banner

TEST_F(PopupTest, RoundCompleteRaisesEndTurnWhenDoneOrAtTheFirstTouch) {
  // Untouched it plays 3.33 s.
  engine::WeakRef<engine::Object> banner = Spawn("RoundComplete", GameCanvas())->weak();
  // The two waits bracket the 3.33 s: at 3.2 s nothing has ended, at 3.4 s the flag is up and the
  // object is gone.
  Seconds(3.2f);
  EXPECT_FALSE(fsm->endTurn);
  EXPECT_TRUE(banner);
  Seconds(0.2f);
  EXPECT_TRUE(fsm->endTurn);
  EXPECT_FALSE(banner);

  // A touch in the middle of the drop ends it in that frame.
  fsm->endTurn = false;
  banner = Spawn("RoundComplete", GameCanvas())->weak();
  Seconds(0.2f);
  // Without this check a banner that ended early by itself would pass for one ended by the touch.
  ASSERT_FALSE(fsm->endTurn);
  // No step follows the press, so flag and destruction must both have happened by the time press
  // returns.
  engine::InputInjector(eng()).press(engine::Vec2{100.f, 100.f});
  EXPECT_TRUE(fsm->endTurn);
  EXPECT_FALSE(banner);

  // Killed with every tween by a new round's start, it goes without raising endTurn.
  fsm->endTurn = false;
  banner = Spawn("RoundComplete", GameCanvas())->weak();
  Seconds(0.5f);
  // Killing the tweens must still remove the banner, but as a cancellation: a raised endTurn here
  // would end a turn in the round that has just begun.
  engine::Tweens::killAll();
  eng().step();
  EXPECT_FALSE(banner);
  EXPECT_FALSE(fsm->endTurn);
}

// ---------------------------------------------------------------------------
// Spades nil numbers

TEST_F(PopupTest, NilMadePointsLandOnTheBiddersScore) {
  // The played round is Spades in each case; only GameConst::gameMode varies. In Spades the number
  // flies to the bidder's own solo score, in Part to his side's total, so player 2 lands on the
  // same total as player 0 would.
  struct Case {
    GameMode settingsMode;
    int player;
    const char* label;
    bool reparented;
  };
  const Case cases[] = {
      {GameMode::Spades, 1, "SoloScoreText1#", false},
      {GameMode::Spades, 0, "SoloScoreText0#", false},
      {GameMode::Part, 1, "TheirCurScore#", true},
      {GameMode::Part, 2, "OurCurScore#", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Seat(GameMode::Spades);
    // Set after Seat so that this value stands, whatever mode Seat has put in place.
    GameConst::gameMode = c.settingsMode;
    engine::Object* label = W(c.label)->object();
    engine::Object* obj = Spawn("NilSuccessText", W("Player" + std::to_string(c.player) + "#")->object());
    auto* nil = obj->getComponent<BagPenaltyText>();
    ASSERT_NE(nil, nullptr);
    engine::WeakRef<engine::Object> weak = obj->weak();
    engine::Vec3 landed{}, target = engine::RectTransform::of(label)->position();
    engine::Object* parent = nullptr;
    int calls = 0;
    // Place and parent are recorded inside the callback because the object is destroyed right
    // after it. By the time of the checks below, nil and obj no longer point to anything.
    nil->InitAndShowAnime(50, c.player, [&] {
      ++calls;
      landed = nil->myRect->position();
      parent = obj->parent();
    });
    EXPECT_EQ(nil->nilText->text(), "50");
    Seconds(0.99f);
    EXPECT_NEAR(nil->myCanvasGroup->alpha(), 1.f, 0.05f) << "faded in over the seat";
    Seconds(0.55f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(weak);
    if (c.reparented) {
      EXPECT_EQ(parent, label);
      // Once moved under the label, the number aims 40 units below the label's origin in the
      // label's own space. The matrix turns that into a world position, so the canvas scale is
      // included.
      target = engine::RectTransform::of(label)->localToWorld().point({0.f, -40.f, 0.f});
    }
    EXPECT_NEAR(landed.x, target.x, 1.f);
    EXPECT_NEAR(landed.y, target.y, 1.f);
  }
}

TEST_F(PopupTest, NilBustedFineShowsAboveTheNilBadgeAfterTheCollection) {
  Seat(GameMode::Spades);
  engine::Object* obj = Spawn("nilFinesText", W("Player3#")->object());
  auto* fine = obj->getComponent<NilFinesText>();
  ASSERT_NE(fine, nullptr);
  engine::WeakRef<engine::Object> weak = obj->weak();
  int calls = 0;
  fine->InitAndShowAnime(-50, 3, [&] { ++calls; });
  // The move from the seat to the nil badge happens inside InitAndShowAnime, before any frame
  // runs, so the offset of 40 is measured from the badge.
  EXPECT_EQ(obj->parent(), W("CallNilFlag3#")->object());
  EXPECT_EQ(fine->myRect->anchoredPosition(), engine::Vec2(0.f, 40.f));
  EXPECT_EQ(fine->nilText->text(), "-50");
  // Sampled at 1.4 s, still hidden; at 2.5 s, fully shown; and at 3 s, finished and destroyed.
  Seconds(1.4f);
  EXPECT_FLOAT_EQ(fine->myCanvasGroup->alpha(), 0.f) << "hidden while the trick is collected";
  Seconds(1.1f);
  EXPECT_NEAR(fine->myCanvasGroup->alpha(), 1.f, 0.05f);
  Seconds(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(weak);
}

// ---------------------------------------------------------------------------
// Trump-broken banner

TEST_F(PopupTest, TrumpBrokenBannerShowsTheTrumpBreaksAndHidesItself) {
  engine::Log::Capture log;
  engine::WeakRef<engine::Object> banner = TrumpBroken();
  ASSERT_TRUE(banner);
  eng().step();
  auto* anima = banner->getComponent<SpadesBrokenAnima>();
  // On a canvas 1206 high the banner sits at 724; extra height raises it by half. A height of 1306
  // would give 724 + 50 = 774.
  EXPECT_EQ(anima->myRect->anchoredPosition(),
            engine::Vec2(0.f, 724.f + (CanvasSize::Height - 1206.f) * 0.5f));
  EXPECT_EQ(SpriteOf(banner.get(), "SuitPicture/Full"), "BGFull_Heart");
  EXPECT_EQ(SpriteOf(banner.get(), "SuitPicture/Broke"), "BGBroke_Heart");
  EXPECT_EQ(SpriteOf(banner.get(), "Caption/Left"), "LeftFullText_Heart_0");
  EXPECT_EQ(SpriteOf(banner.get(), "Caption/Right"), "RightFullText_Heart_0");
  EXPECT_EQ(anima->viewList.size(), 4u);
  // The same two caption images change sprite from the full to the broken lettering within this
  // time, while the broken picture becomes opaque.
  Seconds(0.8f);
  EXPECT_EQ(SpriteOf(banner.get(), "Caption/Left"), "LeftBrokeText_Heart_0");
  EXPECT_EQ(SpriteOf(banner.get(), "Caption/Right"), "RightBrokeText_Heart_0");
  EXPECT_NEAR(anima->brokenImage->color().a, 1.f, 0.01f);
  Seconds(0.8f);
  EXPECT_FALSE(banner) << "gone with its hide, before its 2.4 s run out";
  EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0);
}

TEST_F(PopupTest, TrumpBrokenBannerAtTheGuideStepOpensTheStepAndLivesItsFullTime) {
  guide.trumpBrokenStep = true;
  engine::WeakRef<engine::Object> banner = TrumpBroken();
  Seconds(2.35f);
  EXPECT_EQ(guide.trumpBrokenShown, 1);
  EXPECT_TRUE(banner) << "the step window stands instead of the hide";
  Seconds(0.1f);
  EXPECT_FALSE(banner) << "destroyed 2.4 s after its creation";

  // In the human's turn his taps hurry the step, once: neither a later tap nor
  // the pending fade opens it again.
  fsm->isPlayerTurn = true;
  // Without clearing this, CheckTrumpBroken would take the banner as already played in this round
  // and make none.
  GC().hasPlaySBAnima = false;
  guide.trumpBrokenShown = 0;
  banner = TrumpBroken();
  Seconds(0.2f);
  // The first tap opens the step early. The second comes while the original fade is still pending,
  // so a count of one proves that both later triggers are ignored.
  for (int tap = 0; tap < 2; ++tap) {
    engine::InputInjector(eng()).tap(engine::Vec2{270.f, 200.f});
    Seconds(0.2f);
  }
  Seconds(1.5f);
  EXPECT_EQ(guide.trumpBrokenShown, 1);
}

TEST_F(PopupTest, TrumpBrokenBannerHurriesOnATapOnlyInTheHumansTurn) {
  for (const bool humansTurn : {false, true}) {
    SCOPED_TRACE(humansTurn ? "human's turn" : "computer's turn");
    fsm->isPlayerTurn = humansTurn;
    GC().hasPlaySBAnima = false;
    engine::WeakRef<engine::Object> banner = TrumpBroken();
    Seconds(0.2f);
    engine::InputInjector(eng()).tap(engine::Vec2{270.f, 200.f});
    Seconds(0.4f);
    // About 0.6 s after creation: the tap has removed the banner in the human's turn, while in the
    // computer's turn it had no effect and the banner plays on to its usual end.
    EXPECT_EQ(static_cast<bool>(banner), !humansTurn);
    Seconds(1.5f);
    EXPECT_FALSE(banner);
  }
}

TEST_F(PopupTest, TrumpBrokenBannerDelayedStepsDoNothingOnceItIsGone) {
  // At the guide step the fade would open the step window: a visible trace.
  guide.trumpBrokenStep = true;
  engine::Log::Capture log;
  engine::WeakRef<engine::Object> banner = TrumpBroken();
  Seconds(0.45f);  // the picture's show has ended: ChangeImage's steps are pending
  ASSERT_TRUE(banner);
  engine::Tweens::killAll();  // a new round's start
  eng().step();
  ASSERT_FALSE(banner);
  // Runs to about 1.95 s after creation, past the 1.6 s by which an undisturbed banner has already
  // hidden, so a pending step that still acted would have shown itself.
  Seconds(1.5f);
  EXPECT_EQ(guide.trumpBrokenShown, 0);
  EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0);
}

// ---------------------------------------------------------------------------
// Flying numbers of the count-up

TEST_F(PopupTest, FlyingNumbersCountTheTotalUpAndSettleTheFontSizes) {
  // An addition of 23 is split by 23 / 10 = 2 into nine steps of 2 and a last one of 5, so 40
  // climbs to 58 and then 63. For -15 the division truncates towards zero to -1, which leaves -6
  // for the last. The small addition of 4 flies as one number.
  struct Case {
    int lastPoint, addPoint;
    std::vector<std::string> steps;
    std::vector<std::string> totals;
  };
  const Case cases[] = {
      {40, 23, {"+2", "+2", "+2", "+2", "+2", "+2", "+2", "+2", "+2", "+5"},
       {"42", "44", "46", "48", "50", "52", "54", "56", "58", "63"}},
      {10, -15, {"-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-6"},
       {"9", "8", "7", "6", "5", "4", "3", "2", "1", "-5"}},
      {0, 4, {"+4"}, {"4"}},
  };
  auto makeText = [&](const char* name) {
    engine::Object* o = eng().createObject(name, GameCanvas());
    engine::RectTransform::ensure(o)->setSizeDelta({200.f, 80.f});
    auto* t = o->addComponent<engine::Text>();
    t->setFontSize(60);
    return t;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.addPoint);
    engine::Text* from = makeText("RoundPoint");
    engine::Text* to = makeText("TotalPoint");
    const int count = static_cast<int>(c.steps.size());
    const int step = count == 1 ? c.addPoint : c.addPoint / 10;
    std::vector<engine::WeakRef<engine::Object>> numbers;
    int running = c.lastPoint;
    for (int k = 0; k < count; ++k) {
      // The last number takes whatever the equal steps leave over, so the running total ends
      // exactly on lastPoint + addPoint.
      const int value = k == count - 1 ? c.addPoint - step * (count - 1) : step;
      running += value;
      engine::Object* o = Spawn("FlyTextObj", to->object());
      auto* fly = o->getComponent<FlyText>();
      ASSERT_NE(fly, nullptr);
      // All numbers start in the same frame; the index k staggers them, and the last argument
      // marks the one that settles the final font sizes.
      fly->FlyAnime(from, to, running, value, k, k == count - 1);
      EXPECT_EQ(fly->stepText->text(), c.steps[k]);
      numbers.push_back(o->weak());
    }
    // Each slides onto the total's centre in 0.15 s and lands 0.2 s after its
    // start, 0.15 s after the one before.
    Seconds(0.19f);
    // At 0.19 s the first number has finished its slide but not yet landed, so it still exists and
    // rests on the centre. At 0.25 s it has landed, and the second, due at 0.35 s, has not.
    ASSERT_TRUE(numbers[0]);
    EXPECT_EQ(engine::RectTransform::of(numbers[0].get())->anchoredPosition(), engine::Vec2(0.f, 0.f));
    Seconds(0.06f);
    EXPECT_EQ(to->text(), c.totals[0]);
    if (count > 1) {
      EXPECT_EQ(from->fontSize(), 59);
      EXPECT_EQ(to->fontSize(), 61);
    }
    // With ten numbers the last lands at 0.2 + 9 * 0.15 = 1.55 s, and this wait reaches 1.75 s.
    Seconds(0.15f * static_cast<float>(count));
    EXPECT_EQ(to->text(), c.totals.back());
    // Each landing before the last moves the sizes by one from 60, but the last sets 50 and 70
    // outright: the case with a single number ends on them too.
    EXPECT_EQ(from->fontSize(), 50);
    EXPECT_EQ(to->fontSize(), 70);
    for (auto& n : numbers) EXPECT_FALSE(n);
    eng().destroy(from->object());
    eng().destroy(to->object());
  }
}

// ---------------------------------------------------------------------------
// Picture switch

TEST_F(PopupTest, WinPictureSwitchShowsTheChosenSpriteAtItsSize) {
  auto tpl = engine::UiTemplate::parse(
      R"(<Object name="Win"><WinAnimation centerImage="Centre" centerSprites="0_en/WIN_0 0_en/FINISHED_0"/>
           <Object name="Centre"><Image/></Object></Object>)",
      "Win");
  auto* win = tpl->instantiate(GameCanvas())->getComponent<WinAnimation>();
  ASSERT_NE(win, nullptr);
  win->SetCenterImage(1);
  EXPECT_EQ(win->centerImage->sprite()->name(), "FINISHED_0");
  EXPECT_EQ(win->centerImage->rectTransform()->sizeDelta(), engine::Vec2(420.f, 110.f));
  // Two sprites are listed, so index 2 is the first one past the end. It must throw and not read
  // beyond the list.
  EXPECT_THROW(win->SetCenterImage(2), engine::LookupError);
}

// ---------------------------------------------------------------------------
// Pictures for people to look at

TEST_F(PopupShot, BannersMidAnimation) {
  engine::WeakRef<engine::Object> banner = TrumpBroken(true);
  Seconds(0.75f);  // the crack is in, the caption reads BROKEN
  ASSERT_TRUE(banner);
  Shoot("trump_broken_hearts.png");
  // Reaches 1.75 s, when the banner has hidden itself, so that it does not stand in the next
  // picture.
  Seconds(1.f);

  Spawn("RoundComplete", GameCanvas());
  Seconds(0.36f);  // squashed on the bounce
  Shoot("round_complete_bounce.png");
  Seconds(0.6f);
  Shoot("round_complete.png");
  Seconds(3.f);

  Seat(GameMode::Spades);
  GameConst::gameMode = GameMode::Spades;
  RoundStartTable();
  // Seat 1 made his nil; seats 2 (under the top bar) and 3 have just taken a trick on theirs.
  for (int i = 0; i < 4; ++i) Player(i)->bidNumber = i == 0 ? 4 : 0;
  // Bids and tricks must be in place before SetShowBidBoard, which chooses the nil marks from
  // them: a bid of 0 with one trick reads Bust, without a trick Nil.
  Player(2)->getCardTrick = 1;
  Player(3)->getCardTrick = 1;
  table->SetShowBidBoard(false, false);
  Spawn("NilSuccessText", W("Player1#")->object())->getComponent<BagPenaltyText>()->InitAndShowAnime(50, 1, nullptr);
  for (int seat : {2, 3})
    Spawn("nilFinesText", W("Player" + std::to_string(seat) + "#")->object())
        ->getComponent<NilFinesText>()
        ->InitAndShowAnime(-50, seat, nullptr);
  // At 1.2 s the points have faded in and are on their way to the score, while the fines are still
  // hidden. At 2.5 s the points are gone and the fines fully shown, so each picture holds one kind
  // of number.
  Seconds(1.2f);
  Shoot("nil_points_flying.png");
  Seconds(1.3f);
  Shoot("nil_fine_shown.png");
}

}  // namespace
