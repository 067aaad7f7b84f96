// The avatar picker over the real table, opened by a tap on a head: usable
// avatars first with a ring on the one in use, locked ones with their progress
// and video button, the panel at the tapped seat (the right-hand seat of the
// three-player modes edits player 2); a choice swaps and redraws both heads; a
// locked picture and a missing video say so; a paid avatar video unlocks its
// cell at once and is stored before any focus event; a tap beside the panel
// closes the picker. With pictures of the picker and of a table of four
// different avatars.
#include "game/profile/ProfileFixture.h"

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/ActionManager.h"
#include "game/profile/HeadIconItem.h"
#include "game/profile/HeadModule.h"

using namespace profiletest;
using tabletest::artifact;

namespace {

struct FakeAds : IADClient {
  RewardType type = RewardType::Default;
  bool published = true;
  bool ready = false;
  int shows = 0;
  RewardType rewardType() const override { return type; }
  void SetRewardType(RewardType t) override { type = t; }
  bool HasInstance() const override { return published; }
  bool RewardVideoReady() const override { return ready; }
  void TryShowRewardVideo() override { ++shows; }
};

struct PickerTest : ProfileTest {
  explicit PickerTest(bool render = false) : ProfileTest(render) {}
  FakeAds ads;
  HeadModule* picker = nullptr;

  void SetUp() override {
    ProfileTest::SetUp();
    TableLinks::Set(static_cast<IADClient*>(&ads));
    NewMatch(GameMode::Normal);
  }
  // What the start of a match shows of the seats.
  void NewMatch(GameMode mode) {
    Seat(mode);
    RoundStartTable();
    table->SetAiHeadToken();
  }
  // A tap on the seat's head, then the panel's show.
  HeadModule* OpenOn(int seat) {
    Tap(W("HeadImage" + std::to_string(seat) + "#")->object());
    Seconds(0.4f);
    picker = dynamic_cast<HeadModule*>(ui().FindModule("HeadModule"));
    EXPECT_TRUE(picker && picker->object()->activeInHierarchy());
    return picker;
  }
  HeadIconItem* Cell(int avatar) { return picker->headItemList[static_cast<size_t>(avatar)]; }
  engine::Object* PartOf(int avatar, const char* part) { return Cell(avatar)->object()->find(part); }
  // The avatars of the cells in grid order.
  std::vector<int> Order() {
    std::vector<int> out;
    for (engine::Object* c : Cell(0)->object()->parent()->children()) out.push_back(c->getComponent<HeadIconItem>()->itemIndex);
    return out;
  }
  const engine::Sprite* Head(int seat) { return W("HeadImage" + std::to_string(seat) + "#")->image()->sprite().get(); }
  const engine::Sprite* Avatar(int k) { return table->headSprite[static_cast<size_t>(k)].get(); }
  bool Open() { return picker->object()->activeSelf(); }
  // Above the panel that opens at the left-hand seat.
  void TapBeside() { engine::InputInjector(eng()).tap(engine::Vec2{270.f, 150.f}); }
  void TapCloseButton() { Tap(picker->headView->object()->find("CloseBtn")); }
};

}  // namespace

TEST_F(PickerTest, OpensOnTheHumanWithTheUsableAvatarsFirstAndTheOneInUseRinged) {
  OpenOn(0);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 4, 8, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}));
  // The grid follows the order: avatar 4 stands in the third place.
  EXPECT_EQ(engine::RectTransform::of(Cell(4)->object())->anchoredPosition(), (engine::Vec2{82.f, -63.f}));
  EXPECT_EQ(Cell(0)->myState, HeadIconState::Used);
  EXPECT_EQ(Cell(0)->ringProgressImage->sprite(), Cell(0)->ringSprite[1]);
  for (int k : {1, 4, 8}) {
    EXPECT_EQ(Cell(k)->myState, HeadIconState::Unlocked) << k;
    EXPECT_EQ(Cell(k)->ringProgressImage->sprite(), Cell(k)->ringSprite[0]) << k;
    EXPECT_FALSE(PartOf(k, "AdBtn")->activeSelf()) << k;
  }
  for (int k : {2, 9, 15}) {
    EXPECT_EQ(Cell(k)->myState, HeadIconState::Locked) << k;
    EXPECT_EQ(Cell(k)->ringProgressImage->fillAmount(), 0.f) << k;
    EXPECT_EQ(Cell(k)->headMaskImage->fillAmount(), 1.f) << k;
    EXPECT_TRUE(PartOf(k, "AdBtn")->activeInHierarchy()) << k;
    EXPECT_TRUE(PartOf(k, "HeadMask")->activeInHierarchy()) << k;
  }
  // Next to the human's seat, with its arrow only.
  EXPECT_EQ(picker->headView->object()->parent(), picker->FindWidget("Player0#")->object());
  EXPECT_EQ(picker->headView->restPosition(), (engine::Vec3{0.f, 430.f, 0.f}));
  EXPECT_TRUE(picker->headView->isVisible());
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(picker->arrowList[seat]->enabled(), seat == 0) << seat;
  EXPECT_EQ(OpenDialogs(), 1u);
}

TEST_F(PickerTest, TheRightHandSeatOfAThreePlayerMatchEditsPlayerTwoAndBothHeadsChange) {
  NewMatch(GameMode::Gommeli);
  OpenOn(3);
  EXPECT_EQ(picker->OpenPlayerID(), 2);
  EXPECT_EQ(Cell(8)->myState, HeadIconState::Used);
  EXPECT_EQ(picker->headView->object()->parent(), picker->FindWidget("Player3#")->object());
  EXPECT_EQ(picker->headView->restPosition(), (engine::Vec3{-515.f, -22.f, 0.f}));
  EXPECT_TRUE(picker->arrowList[3]->enabled());

  // Player 1's avatar: the two exchange theirs, on the table at once.
  const int clicks = Plays("CommonBtnClick");
  Tap(PartOf(4, "Head"));
  EXPECT_EQ(Plays("CommonBtnClick"), clicks + 1);
  EXPECT_EQ(HeadInfoManger::PlayerHeadIndex, (std::array<int, 4>{0, 8, 4, 1}));
  EXPECT_EQ(eng().prefs().getString(HeadInfoManger::CurHeadItemIndexKey), "0,8,4,1");
  EXPECT_EQ(Head(3), Avatar(4));
  EXPECT_EQ(Head(1), Avatar(8));
  EXPECT_EQ(Head(0), Avatar(0));
  EXPECT_EQ(Cell(4)->myState, HeadIconState::Used);
  EXPECT_EQ(Cell(8)->myState, HeadIconState::Unlocked);
  EXPECT_EQ(Cell(8)->ringProgressImage->sprite(), Cell(8)->ringSprite[0]);
  EXPECT_TRUE(Open()) << "the panel stays open";

  // The one in use again: no sound, nothing changes.
  Tap(PartOf(4, "Head"));
  EXPECT_EQ(Plays("CommonBtnClick"), clicks + 1);
  EXPECT_EQ(HeadInfoManger::PlayerHeadIndex, (std::array<int, 4>{0, 8, 4, 1}));
}

TEST_F(PickerTest, ALockedAvatarSaysHowToUnlockAndWhenThereIsNoVideo) {
  OpenOn(0);
  engine::Object* parent = nullptr;
  Tap(PartOf(6, "Head"));  // the cover over the picture takes the tap
  EXPECT_EQ(ToastText(&parent), "Watch videos to unlock this avatar.");
  EXPECT_EQ(parent, picker->tipsTrans->object());
  EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);

  struct Case {
    bool published, ready;
    int shows;
    const char* toast;
  } cases[] = {
      {true, false, 0, "No video is available right now. Please try again later."},
      {false, true, 0, "No video is available right now. Please try again later."},
      {true, true, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.published) + std::to_string(c.ready));
    DropToasts();
    ads = FakeAds{};
    ads.published = c.published;
    ads.ready = c.ready;
    Tap(PartOf(6, "AdBtn"));
    EXPECT_EQ(ads.type, RewardType::HeadChange);
    EXPECT_EQ(ads.shows, c.shows);
    EXPECT_EQ(ToastText(), c.toast);
    EXPECT_EQ(picker->adClickIndex, 6);
    EXPECT_EQ(Cell(6)->myState, HeadIconState::Locked);
  }
}

TEST_F(PickerTest, APaidAvatarVideoUnlocksTheCellAtOnceAndIsStoredBeforeAnyFocus) {
  OpenOn(0);
  ads.ready = true;
  Tap(PartOf(9, "AdBtn"));
  ASSERT_EQ(ads.shows, 1);

  // A theme video's pay-out is not the picker's.
  ads.type = RewardType::UnLockTheme;
  ActionManager::VideoADReward();
  EXPECT_EQ(Cell(9)->myState, HeadIconState::Locked);
  EXPECT_FALSE(eng().prefs().hasKey(HeadInfoManger::HeadIconInfoKey));

  ads.type = RewardType::HeadChange;
  ActionManager::VideoADReward();
  eng().step();
  EXPECT_EQ(Cell(9)->myState, HeadIconState::Unlocked);
  EXPECT_EQ(Cell(9)->ringProgressImage->fillAmount(), 1.f);
  EXPECT_FALSE(PartOf(9, "AdBtn")->activeSelf());
  EXPECT_FALSE(PartOf(9, "HeadMask")->activeSelf());
  EXPECT_EQ(eng().prefs().getString(HeadInfoManger::HeadIconInfoKey), "1,1,0,0,1,0,0,0,1,1,0,0,0,0,0,0");
  EXPECT_EQ(Order()[4], 2) << "it joins the usable ones at the next opening";

  // Usable now: chosen with a tap, and first among the usable ones after avatar 8 next time.
  Tap(PartOf(9, "Head"));
  EXPECT_EQ(HeadInfoManger::CurItemIndex(), 9);
  EXPECT_EQ(Head(0), Avatar(9));
  BackKey();
  OpenOn(0);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 4, 8, 9, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(Cell(9)->myState, HeadIconState::Used);
}

TEST_F(PickerTest, ATapBesideThePanelClosesThePickerOnceThePanelHasGone) {
  struct Case {
    const char* what;
    void (PickerTest::*close)();
    float wait;
  } cases[] = {
      {"a tap beside it", &PickerTest::TapBeside, 0.3f},
      {"the corner button", &PickerTest::TapCloseButton, 0.f},
      {"the back key", &PickerTest::BackKey, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenOn(1);
    EXPECT_EQ(OpenDialogs(), 1u);
    (this->*c.close)();
    Seconds(c.wait);
    EXPECT_FALSE(Open());
    EXPECT_EQ(OpenDialogs(), 0u);
  }
  // The table takes taps again: the next head opens the picker there.
  OpenOn(2);
  EXPECT_TRUE(picker->arrowList[2]->enabled());
  EXPECT_EQ(picker->headView->restPosition(), (engine::Vec3{0.f, -455.f, 0.f}));
}

struct PickerPictures : PickerTest {
  PickerPictures() : PickerTest(true) {}
};

TEST_F(PickerPictures, ThePickerWithLockedCellsAndATableOfFourDifferentAvatars) {
  HeadInfoManger::hasWatchAdCount[11] = 1;
  HeadInfoManger::UpdateHeadItemIndex(1, 11);
  table->SetAiHeadToken();
  eng().step();
  for (int seat = 0; seat < 4; ++seat)
    for (int other = seat + 1; other < 4; ++other) EXPECT_NE(Head(seat), Head(other)) << seat << " " << other;
  EXPECT_EQ(Head(1), Avatar(11));
  EXPECT_TRUE(backend_->saveScreenshot(artifact("table_four_avatars_540x960.png")));

  OpenOn(1);
  Tap(PartOf(3, "Head"));
  Seconds(1.2f);
  EXPECT_TRUE(backend_->saveScreenshot(artifact("avatar_picker_locked_540x960.png")));
}
