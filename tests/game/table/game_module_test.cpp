// The table screen: caption, trick counters and score texts by mode, seat
// colours and the three-player seats, the buttons and when they refuse, the
// idle card hint, the rewarded-video hand-off, and the stored indexes that
// must not reach a sprite lookup unchecked.
#include "game/table/TableFixture.h"

#include <array>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/FinishGameManger.h"
#include "game/table/AnimationManager.h"
#include "game/table/TableLinks.h"

using namespace tabletest;

namespace {

struct FakeGuide : IGuideManager {
  bool on = false, firstTrump = false;
  int firstTrumpShown = 0;
  bool shouldShowPlayGuide() const override { return on; }
  bool IsFirstTrumpGuide() const override { return firstTrump; }
  void ShowPlayGuide_FirstTrump() override { ++firstTrumpShown; }
};

struct FakeTips : ITipsManager {
  struct Call {
    float showTime;
    std::string key;
  };
  std::vector<Call> calls;
  void ShowNormalTips(float showTime, const std::string& key, const std::string&, bool gameTips) override {
    EXPECT_TRUE(gameTips);
    calls.push_back({showTime, key});
  }
};

struct FakeHeads : IHeadInfoManger {
  std::array<int, 4> index{0, 1, 2, 3};
  int saved = 0;
  int PlayerHeadIndex(int playerID) const override { return index[playerID]; }
  void SaveWatchCount() override { ++saved; }
};

struct FakeAd : IADClient {
  RewardType paid = RewardType::Default;
  RewardType rewardType() const override { return paid; }
};

struct FakeTheme : IChangeThemModule {
  int saved = 0;
  void SaveThemeUnlock() override { ++saved; }
};

struct GameModuleTest : TableTest {
  FakeGuide guide;
  FakeTips tips;
  FakeHeads heads;
  FakeAd ad;
  FakeTheme theme;

  void SetUp() override {
    RegisterDialogStandIns();
    TableTest::SetUp();
    GameLinks::Set(&guide);
    TableLinks::Set(&tips);
    TableLinks::Set(&heads);
    TableLinks::Set(&ad);
    TableLinks::Set(&theme);
  }
  void TearDown() override {
    FinishGameManger::roundId = 0;
    TableTest::TearDown();
  }

  void Click(const std::string& button) { W(button)->button()->onClick().invoke(); }
  const engine::Sprite* SpriteOf(const std::string& widget) { return W(widget)->image()->sprite().get(); }
};

}  // namespace

TEST_F(GameModuleTest, CaptionShowsTheRoundOrTheTutorial) {
  FinishGameManger::roundId = 2;
  GameConstThisGame::roundNum = 5;
  table->SetGoalText();
  EXPECT_EQ(TextOf("Goal#"), "Round: 3/5");
  guide.on = true;
  table->SetGoalText();
  EXPECT_EQ(TextOf("Goal#"), "Tutorial");
}

TEST_F(GameModuleTest, TrickCountersByMode) {
  struct Tricks {
    int player, bid, tricks;
  };
  struct Case {
    GameMode mode;
    int declarer;
    std::vector<Tricks> tricks;
    std::vector<std::pair<std::string, std::string>> counters;  // widget -> text
  };
  const Case cases[] = {
      // The declarer against his bid, a defender against one trick.
      {GameMode::Normal, 1, {{1, 6, 4}, {0, 0, 0}}, {{"ShowBid1#", "4/6"}, {"ShowBid0#", "0/1"}}},
      // Player 2 sits at the right-hand seat.
      {GameMode::Gommeli, 2, {{2, 7, 3}, {1, 0, 2}}, {{"ShowBid3#", "3/7"}, {"ShowBid1#", "2/1"}}},
      // The count starts at minus the seat's target: 5 to make, 2 taken.
      {GameMode::Fixed, 0, {{1, -5, -3}, {0, -8, -8}}, {{"ShowBid1#", "-3"}, {"ShowBid0#", "-8"}}},
      // The declarer counts his partner's tricks with his own.
      {GameMode::Part, 0, {{0, 7, 3}, {2, 0, 2}, {1, 0, 1}}, {{"ShowBid0#", "5/7"}, {"ShowBid2#", "2/1"}, {"ShowBid1#", "1/1"}}},
      {GameMode::Spades, 0, {{0, 4, 2}, {3, 0, 1}, {1, 0, 0}}, {{"ShowBid0#", "2/4"}, {"ShowBid3#", "1/0"}, {"ShowBid1#", "0/0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Seat(c.mode);
    table->SetPlayerInitState();
    GC().trumpPlayerIndex = c.declarer;
    for (const Tricks& t : c.tricks) {
      Player(t.player)->bidNumber = t.bid;
      Player(t.player)->getCardTrick = t.tricks;
    }
    table->SetShowBidBoard(true, false);
    for (const auto& [widget, text] : c.counters) {
      EXPECT_EQ(TextOf(widget), text) << widget;
      EXPECT_EQ(W(widget)->text()->color(), engine::Color::white());
    }
  }
  // Spades: a nil bidder with a trick is bust, one without has made it so far;
  // a bidder of tricks shows no mark.
  EXPECT_TRUE(W("CallNilFlag3#")->image()->enabled());
  EXPECT_EQ(SpriteOf("CallNilFlag3#"), table->nilSprite[1].get());
  EXPECT_EQ(TextOf("CallNilText3#"), "Bust");
  EXPECT_EQ(SpriteOf("CallNilFlag1#"), table->nilSprite[0].get());
  EXPECT_EQ(TextOf("CallNilText1#"), "Nil");
  EXPECT_FALSE(W("CallNilFlag0#")->image()->enabled());
  EXPECT_EQ(TextOf("CallNilText0#"), "");
}

TEST_F(GameModuleTest, ScoreTextsAndPanelPlaceByMode) {
  GC().aTeamLastPoints = 12;
  GC().bTeamLastPoints = 7;
  GC().cTeamLastPoints = 3;
  GC().dTeamLastPoints = -4;
  auto theirPanel = [this] { return W("TheirPointPanel#")->rectTransform()->anchoredPosition(); };

  GameConstThisGame::gameMode = GameMode::Normal;
  table->SetScoreText();
  EXPECT_EQ(TextOf("SoloScoreText0#"), "12");
  EXPECT_EQ(TextOf("SoloScoreText3#"), "-4");
  EXPECT_EQ(theirPanel(), engine::Vec2(-40.f, -145.f));

  GameConstThisGame::gameMode = GameMode::Part;
  table->SetScoreText();
  EXPECT_EQ(TextOf("OurCurScore#"), "12");
  EXPECT_EQ(TextOf("TheirCurScore#"), "7");
  // The lower right, 830 above the bottom, on any screen height.
  EXPECT_EQ(theirPanel(), engine::Vec2(-40.f, 830.f - CanvasSize::Height));

  GameConstThisGame::gameMode = GameMode::Fixed;
  table->SetScoreText();
  EXPECT_EQ(TextOf("ThreeScoreText0#"), "12");
  EXPECT_EQ(TextOf("ThreeScoreText2#"), "3");
  EXPECT_EQ(theirPanel(), engine::Vec2(-40.f, -145.f));
}

TEST_F(GameModuleTest, SeatColoursByMode) {
  Seat(GameMode::Normal);
  table->SetTieColor();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(SpriteOf("Tie" + std::to_string(i) + "#"), table->tieSprite[i].get());

  Seat(GameMode::Part);
  table->SetTieColor();
  EXPECT_EQ(SpriteOf("Tie0#"), table->tieSprite[0].get());
  EXPECT_EQ(SpriteOf("Tie2#"), table->tieSprite[0].get());
  EXPECT_EQ(SpriteOf("Tie1#"), table->tieSprite[1].get());
  EXPECT_EQ(SpriteOf("Tie3#"), table->tieSprite[1].get());

  Seat(GameMode::Gommeli);
  table->SetTieColor();
  EXPECT_EQ(SpriteOf("Tie3#"), table->tieSprite[3].get());
  EXPECT_EQ(SpriteOf("Tie1#"), table->tieSprite[1].get());
  EXPECT_EQ(SpriteOf("Tie2#"), table->tieSprite[0].get()) << "the empty seat keeps what it showed";
}

TEST_F(GameModuleTest, ThreePlayerSeatsPutPlayerTwoOnTheRight) {
  Seat(GameMode::Gommeli);
  EXPECT_EQ(Player(2)->seatNumber, SeatNumber::Three);
  EXPECT_EQ(Player(2)->handCardsArea, W("Player3HandCard#")->object());
  EXPECT_EQ(Player(2)->tokenPos, table->WidgetWorldPosition("PlayerCallBid3#"));
  heads.index = {5, 6, 7, 8};
  const engine::Sprite* seat2Before = SpriteOf("HeadImage2#");
  table->SetAiHeadToken();
  EXPECT_EQ(SpriteOf("HeadImage3#"), table->headSprite[7].get());
  EXPECT_EQ(SpriteOf("ThreeAnimeHead2#"), table->headSprite[7].get());
  EXPECT_EQ(SpriteOf("HeadImage1#"), table->headSprite[6].get());
  EXPECT_EQ(SpriteOf("HeadImage2#"), seat2Before);

  // The right-hand seat's avatar opens the avatar dialog for player 2.
  table->ClickOpenHeadPanel(3);
  EXPECT_EQ(table->HeadChangePlayerIndex, 2);
  table->ClickOpenHeadPanel(1);
  EXPECT_EQ(table->HeadChangePlayerIndex, 1);
  Seat(GameMode::Normal);
  table->ClickOpenHeadPanel(3);
  EXPECT_EQ(table->HeadChangePlayerIndex, 3);
  table->SetAiHeadToken();
  EXPECT_EQ(SpriteOf("AnimeHead2#"), table->headSprite[7].get());
  EXPECT_EQ(SpriteOf("SoloAnimeHead3#"), table->headSprite[8].get());
}

TEST_F(GameModuleTest, ButtonsRefuseDuringTheRoundEndAndBeforeTheBidding) {
  auto* views = UIViewController::Instance();
  engine::Log::Capture log;
  auto paused = engine::Tweens::value(0.f, 1.f, 10.f, [](float) {});
  eng().step();

  // The last trick's round-end animation: nothing opens.
  views->roundEndAnimePlaying = true;
  Click("SettingBtn#");
  table->SetGameModeBtnState(true, false);
  Click("GameMode#");
  table->ClickOpenHeadPanel(1);
  EXPECT_FALSE(table->isLookingOther());
  EXPECT_FALSE(table->gameModeMask->activeSelf());
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(paused->isPaused());
  views->roundEndAnimePlaying = false;

  // Between the round start and the bidding the mode button does nothing.
  table->SetGameModeBtnState(false, false);
  Click("GameMode#");
  EXPECT_FALSE(table->gameModeMask->activeSelf());
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

  // Otherwise the dialogs load by name.
  auto opened = [&](const char* name) {
    auto* m = ui().FindModule(name);
    return m && m->object()->activeInHierarchy();
  };
  Click("SettingBtn#");
  EXPECT_TRUE(table->isLookingOther());
  EXPECT_TRUE(paused->isPaused());
  EXPECT_TRUE(opened("SettingModule"));
  table->isLookingOther(false);
  table->SetGameModeBtnState(true, false);
  Click("GameMode#");
  EXPECT_TRUE(table->gameModeMask->activeSelf());
  EXPECT_TRUE(table->isLookingOther());
  EXPECT_TRUE(opened("GameModeModule"));
  table->ClickOpenHeadPanel(0);
  EXPECT_TRUE(opened("HeadModule"));

  // The guided game: a refused toast, no dialog, the avatar untouched.
  guide.on = true;
  table->HeadChangePlayerIndex = 1;
  const int errors = log.count(engine::LogLevel::Error);
  Click("SettingBtn#");
  Click("GameMode#");
  table->ClickOpenHeadPanel(3);
  EXPECT_EQ(log.count(engine::LogLevel::Error), errors);
  EXPECT_EQ(table->HeadChangePlayerIndex, 1);
  ASSERT_EQ(tips.calls.size(), 2u);
  EXPECT_EQ(tips.calls[0].key, "ButtonUnavailable");
  EXPECT_EQ(tips.calls[0].showTime, 2.5f);
  // The buttons hide during the guided game.
  table->UpdateBtnState();
  EXPECT_FALSE(W("SettingBtn#")->object()->activeSelf());
  EXPECT_FALSE(W("GameMode#")->object()->activeSelf());
  engine::Tweens::playAll();
}

TEST_F(GameModuleTest, IdleHintAfterFifteenScaledSeconds) {
  table->DropCardTip();
  Seconds(14.8f);
  EXPECT_TRUE(tips.calls.empty());
  Seconds(0.4f);
  ASSERT_EQ(tips.calls.size(), 1u);
  EXPECT_EQ(tips.calls[0].key, "CardPlayingHint");
  EXPECT_EQ(tips.calls[0].showTime, 3.5f);

  // A card played first: no hint.
  tips.calls.clear();
  table->DropCardTip();
  Seconds(5.f);
  table->StopDropCardTip();
  Seconds(20.f);
  EXPECT_TRUE(tips.calls.empty());

  // Quick game: 45 s on the clock that runs twice as fast, 22.5 s of real time.
  GameConst::quickGame = true;
  eng().time().setTimeScale(2.f);
  table->DropCardTip();
  Seconds(22.2f);
  EXPECT_TRUE(tips.calls.empty());
  Seconds(0.6f);
  EXPECT_EQ(tips.calls.size(), 1u);
  eng().time().setTimeScale(1.f);
  GameConst::quickGame = false;

  // A dialog open over the table when the hint is due (the avatar picker): no toast round its edges.
  tips.calls.clear();
  auto* views = UIViewController::Instance();
  views->PushView(table);
  table->DropCardTip();
  Seconds(15.2f);
  EXPECT_TRUE(tips.calls.empty());
  views->PopViewOnly();
}

TEST_F(GameModuleTest, StoppingAFiredHintLeavesOtherCallsAlone) {
  table->DropCardTip();
  Seconds(15.2f);
  ASSERT_EQ(tips.calls.size(), 1u);
  // The hint's entry is free again and the next call may take it.
  int later = 0;
  DelayManager::DelayCallBack(1.f, [&later] { ++later; });
  table->StopDropCardTip();
  Seconds(1.2f);
  EXPECT_EQ(later, 1);
}

TEST_F(GameModuleTest, RewardedVideoPaysOffWhenFocusReturns) {
  auto regain = [this] {
    eng().setFocus(false);
    eng().step();
    eng().setFocus(true);
    eng().step();
  };
  ad.paid = RewardType::UnLockTheme;
  regain();
  EXPECT_EQ(theme.saved, 1);
  EXPECT_EQ(heads.saved, 0);
  ad.paid = RewardType::HeadChange;
  regain();
  EXPECT_EQ(theme.saved, 1);
  EXPECT_EQ(heads.saved, 1);
  // The reward type is not reset: a later return saves again; losing focus saves nothing.
  regain();
  EXPECT_EQ(heads.saved, 2);
  ad.paid = RewardType::Default;
  regain();
  EXPECT_EQ(heads.saved, 2);
  EXPECT_EQ(theme.saved, 1);
}

TEST_F(GameModuleTest, StoredIndexesOutOfRangeFallBackToTheFirst) {
  engine::Log::Capture log;
  GameConst::gameThemeIndex = 9;
  table->SetGameTable();
  EXPECT_EQ(SpriteOf("TableBG#")->name(), "BGImage0");
  GameConst::gameThemeIndex = 2;
  table->SetGameTable();
  EXPECT_EQ(SpriteOf("TableBG#")->name(), "BGImage2");

  table->UpdateHeadImage(0, 42);
  EXPECT_EQ(SpriteOf("HeadImage0#"), table->headSprite[0].get());
  table->UpdateHeadImage(1, -1);
  EXPECT_EQ(SpriteOf("SoloAnimeHead1#"), table->headSprite[0].get());
  table->UpdateHeadImage(2, 15);
  EXPECT_EQ(SpriteOf("ThreeAnimeHead2#"), table->headSprite[15].get());
  Seat(GameMode::Normal);
  heads.index = {3, 99, 3, 3};
  table->SetAiHeadToken();
  EXPECT_EQ(SpriteOf("HeadImage1#"), table->headSprite[0].get());
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 4);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(GameModuleTest, DragOffsetFollowsTheMeasuredCanvas) {
  EXPECT_EQ(GameModule::dragOffset, engine::Vec2(CanvasSize::Width * 0.5f, -300.f));
  // A canvas measured wider than the reference: the next opening of the table follows it.
  CanvasSize::Width = 1200.f;
  table->object()->setActive(false);
  ui().OpenModule("GameModule");
  EXPECT_EQ(GameModule::dragOffset, engine::Vec2(600.f, -300.f));
}

TEST_F(GameModuleTest, LayoutOfAResumedRoundByMode) {
  auto y = [this](const char* w) { return W(w)->rectTransform()->anchoredPosition().y; };
  Seat(GameMode::Gommeli);
  table->PlayLastGameInit();
  for (const char* w : {"Player1#", "Player1HandCard#", "PlayerRoot1#", "Player3#", "Player3HandCard#", "PlayerRoot3#"})
    EXPECT_EQ(y(w), 390.f) << w;
  EXPECT_EQ(W("Player2#")->MyCanvasGroup()->alpha(), 0.f);
  EXPECT_FALSE(W("Player2#")->MyCanvasGroup()->blocksRaycasts());
  EXPECT_EQ(W("TheirPointPanel_Left#")->MyCanvasGroup()->alpha(), 1.f);
  // The badge places follow the seats.
  EXPECT_EQ(Player(2)->tokenPos, table->WidgetWorldPosition("PlayerCallBid3#"));

  Seat(GameMode::Normal);
  table->PlayLastGameInit();
  EXPECT_EQ(y("Player3HandCard#"), 230.f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(table->playerWidgetList[i]->MyCanvasGroup()->alpha(), 1.f);
    EXPECT_TRUE(table->playerWidgetList[i]->MyCanvasGroup()->blocksRaycasts());
  }
}

TEST_F(GameModuleTest, BidBadgesGoHomeAndRecordTheirPlaces) {
  const auto& places = AnimationManager::GetInstance()->bidPosList;
  ASSERT_EQ(places.size(), 4u);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(places[i], W("PlayerCallBid" + std::to_string(i) + "#")->rectTransform()->localPosition());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(W("PlayerCallBid" + std::to_string(i) + "#")->object()->activeSelf());

  // The trump animation left the suit image under the logo, enlarged.
  auto* image = W("PlayerBidImage2#")->rectTransform();
  image->object()->setParent(W("TableLogo#")->object());
  image->setLocalScale({3.2f, 3.2f, 1.f});
  W("PlayerCallBid2#")->object()->setActive(true);
  table->SetShowBidBoardInit();
  EXPECT_EQ(image->object()->parent(), W("PlayerCallBid2#")->object());
  EXPECT_EQ(image->anchoredPosition(), W("PlayerBidText2#")->rectTransform()->anchoredPosition());
  EXPECT_EQ(image->localScale(), engine::Vec3(1.f, 1.f, 1.f));
  EXPECT_FALSE(W("PlayerCallBid2#")->object()->activeSelf());
}

TEST_F(GameModuleTest, SuitPanelsAndTrumpBanner) {
  GameConst::showSuit = false;
  table->SetCardSuitBg();
  for (int s = 1; s <= 3; ++s) EXPECT_FALSE(W("CardSuitBg" + std::to_string(s) + "#")->object()->activeSelf());
  GameConst::showSuit = true;
  table->SetCardSuitBg();
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(W("CardSuitBg" + std::to_string(s) + "#")->object()->activeSelf());

  // The banner plays once a round, after trump is broken, never in Part.
  Seat(GameMode::Normal);
  engine::Log::Capture log;
  table->CheckTrumpBroken();
  EXPECT_FALSE(GC().hasPlaySBAnima);
  GC().trumpBroken = true;
  GameConstThisGame::gameMode = GameMode::Part;
  table->CheckTrumpBroken();
  EXPECT_FALSE(GC().hasPlaySBAnima);
  GameConstThisGame::gameMode = GameMode::Normal;
  guide.firstTrump = true;
  table->CheckTrumpBroken();
  EXPECT_TRUE(GC().hasPlaySBAnima);
  EXPECT_EQ(guide.firstTrumpShown, 1);
  table->CheckTrumpBroken();
  EXPECT_EQ(guide.firstTrumpShown, 1);
  // At the first-trump step the banner follows the step window on the delay service.
  EXPECT_EQ(table->object()->find("SBroke"), nullptr);
  Seconds(0.1f);
  EXPECT_NE(table->object()->find("SBroke"), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0);
}
