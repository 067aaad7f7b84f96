// The guide's state across runs and its one-shot tip gate: what a start makes
// of the stored keys, what the end, the refusal and the replay of the guided
// game store, and when a tip shows, is dropped or waits.
#include "game/guide/GuideFixture.h"

#include <functional>
#include <optional>

#include "engine/ui/Text.h"
#include "framework/ui/UIWidget.h"
#include "game/core/GameData.h"

using namespace guidetest;

namespace {

using Keys = std::vector<std::pair<std::string, std::optional<int>>>;

// One row of the table: the keys in the store before, the call under test, then the state expected
// in memory and in the store. The two may differ: the end of the guided game leaves step 2 in
// memory and 1 stored.
struct StateCase {
  const char* name;
  // Shares its type with the expected keys, but here each entry needs a number, because the loop
  // reads it without asking whether there is one.
  Keys stored;
  std::function<void()> happen;
  bool on, tips;
  int step;
  Keys after;  // nullopt: the key is absent
  // Last and with a default, so that just the rows about an unfinished guided round have to name
  // it.
  bool resumes = true;  // the resume flag, raised before, stays
};

}  // namespace

TEST_F(GuideTest, StartsEndsAndReplaysKeepTheirKeys) {
  const std::string play = GameData::playGuideKey, step = GameData::guideStepIndexKey, tips = GameData::playTipGuideKey;
  const std::string dropTip = GuideManager::GetTipGuideKey(GuideTipType::DropBiggerCard);
  const std::string partTip = GuideManager::GetTipGuideKey(GuideTipType::PartOpenHandCards);
  const StateCase cases[] = {
      {"a new player waits at the entrance", {}, [] { GuideManager::InitGuideState(true); }, true, true, 1,
       {{tips, 1}, {play, std::nullopt}, {step, std::nullopt}}},
      {"a player who left during step 6 starts again at the entrance",
       {{step, 6}, {tips, 1}, {GameData::isTurnOverKey, 0}}, [] { GuideManager::InitGuideState(false); }, true, true,
       1, {{step, 1}, {tips, 1}, {play, std::nullopt}, {GameData::isTurnOverKey, 1}}, false},
      {"a replay left unfinished starts again at the entrance", {{step, 2}, {tips, 1}},
       [] { GuideManager::InitGuideState(false); }, true, true, 1, {{step, 1}}, false},
      {"a player who finished it sees no guide, tips on", {{play, 1}, {step, 1}, {tips, 1}},
       [] { GuideManager::InitGuideState(false); }, false, true, 1, {{play, 1}}},
      {"a player who declined it has no tips", {{play, 1}, {step, 1}}, [] { GuideManager::InitGuideState(false); },
       false, false, 1, {{tips, std::nullopt}}},
      {"the score sheet's end of the guided game: 2 in memory, 1 stored, tips kept", {{tips, 1}},
       [] {
         // A step far from both expected results, so neither the 2 in memory nor the 1 in the
         // store can be a leftover.
         GuideManager::playGuideStepIndex = 11;
         GuideManager::ClosePlayGuide(false);
       },
       false, true, 2, {{play, 1}, {step, 1}, {tips, 1}}},
      {"the entrance's No switches the tips off", {{tips, 1}},
       [] { GuideManager::ClosePlayGuide(true); }, false, false, 1, {{play, 1}, {step, 1}, {tips, std::nullopt}}},
      {"a replay starts at the bid with every tip unshown", {{play, 1}, {step, 1}, {dropTip, 1}, {partTip, 1}},
       [] {
         // Declining first switches the tips off and stores the guide as done, so the replay has
         // to undo both as well as forget the tips already shown.
         GuideManager::ClosePlayGuide(true);
         GuideManager::ReStartPlayGuide();
       },
       true, true, 2, {{play, std::nullopt}, {step, 2}, {tips, 1}, {dropTip, std::nullopt}, {partTip, std::nullopt}}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both resets are needed: one clears the stored keys, the other the guide's static members,
    // which would otherwise carry over from the row before.
    Prefs().deleteAll();
    GuideManager::Reset();
    // Raised for every row, so a lowered flag can only be the work of the call under test.
    GameData::isPlayingLastGame(true);
    for (const auto& [key, value] : c.stored) Prefs().setInt(key, *value);
    c.happen();
    EXPECT_EQ(GuideManager::shouldShowPlayGuide, c.on);
    EXPECT_EQ(GuideManager::shouldShowTipGuide, c.tips);
    EXPECT_EQ(GuideManager::playGuideStepIndex, c.step);
    // The entrance needs both conditions. A player who declined is at step 1 with the guide off,
    // and a replay has it on but is at step 2; neither is at the entrance.
    EXPECT_EQ(GuideManager::IsGuideEntrance(), c.on && c.step == 1);
    EXPECT_EQ(GameData::isPlayingLastGame(), c.resumes) << "an unfinished guided round is not resumed";
    for (const auto& [key, value] : c.after) {
      SCOPED_TRACE(key);
      // Presence is checked apart from the value, because an absent key is a result of its own and
      // reading it would just give the default.
      EXPECT_EQ(Prefs().hasKey(key), value.has_value());
      if (value) {
        EXPECT_EQ(Prefs().getInt(key, -1), *value);
      }
    }
  }
}

TEST_F(GuideTest, ATipShowsOnceWhenNoTipWindowIsUpAndTipsAreOn) {
  GuideManager::InitGuideState(true);
  // Looks the window up at each call and does not check for null, so it may be used only once the
  // tip window has been loaded.
  auto text = [this] { return ui().FindModule("PlayGuideModule_Tip")->FindWidget("ContentText#")->text()->text(); };

  // Asking does not mark the tip as shown: this one is still unmarked below and appears later.
  ASSERT_TRUE(GuideManager::ShouldShowThisTipGuide(GuideTipType::DropBiggerCard));
  GuideManager::ShowPlayGuide_Tip(GuideTipType::PartOpenHandCards, "");
  // Gives the opening animation time to end, since Window returns null while the view is
  // animating.
  Seconds(0.5f);
  ASSERT_NE(Window("PlayGuideModule_Tip"), nullptr);
  EXPECT_EQ(text(), LanguageService::Instance()->GetStringByKey("PartOpenHandCards", "Not Found"));
  EXPECT_TRUE(Prefs().hasKey(GuideManager::GetTipGuideKey(GuideTipType::PartOpenHandCards)));

  // Two more tips while the window is up are dropped, unmarked, and each shows at its next occasion.
  for (GuideTipType t : {GuideTipType::DropBiggerCard, GuideTipType::SpadesSelectNil}) {
    // The first of these was due a moment ago; the open window alone makes the answer false now.
    EXPECT_FALSE(GuideManager::ShouldShowThisTipGuide(t));
    GuideManager::ShowPlayGuide_Tip(t, "");
    EXPECT_FALSE(Prefs().hasKey(GuideManager::GetTipGuideKey(t)));
  }
  EXPECT_EQ(text(), LanguageService::Instance()->GetStringByKey("PartOpenHandCards", "Not Found"));
  TapAt(Centre());
  Seconds(0.5f);
  EXPECT_FALSE(Shown("PlayGuideModule_Tip")) << "a touch anywhere closes the tip";
  EXPECT_EQ(eng().time().timeScale(), 1.f);
  // The window has to be closed in each round, or the second tip would be dropped like the ones
  // above.
  for (GuideTipType t : {GuideTipType::DropBiggerCard, GuideTipType::SpadesSelectNil}) {
    GuideManager::ShowPlayGuide_Tip(t, "");
    Seconds(0.5f);
    EXPECT_NE(Window("PlayGuideModule_Tip"), nullptr);
    EXPECT_EQ(text(), LanguageService::Instance()->GetStringByKey(GuideManager::TipName(t), "Not Found"));
    BackKey();
    Seconds(0.5f);
    EXPECT_FALSE(Shown("PlayGuideModule_Tip")) << "and so does the back key";
  }

  struct Gate {
    const char* name;
    std::function<void()> before;
    GuideTipType tip;
    bool due;
  };
  // The rows depend on what came before: the first needs PartOpenHandCards to have been shown
  // earlier in this test.
  const Gate gates[] = {
      {"shown once already", [] {}, GuideTipType::PartOpenHandCards, false},
      {"never shown", [] {}, GuideTipType::FixedModePoints, true},
      {"tips off", [] { GuideManager::shouldShowTipGuide = false; }, GuideTipType::FixedModePoints, false},
      {"holds the game back, due all the same", [] {}, GuideTipType::ForeLeaveCards, true},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.name);
    // Switched on again for each row, because the row with tips off would otherwise decide the one
    // after it.
    GuideManager::shouldShowTipGuide = true;
    g.before();
    EXPECT_EQ(GuideManager::ShouldShowThisTipGuide(g.tip), g.due);
  }

  // Once all fourteen have been shown, tips are off for good.
  GuideManager::shouldShowTipGuide = true;
  // The cast relies on the tip types being numbered from 0 to kTipCount - 1 without gaps.
  for (int i = 0; i < GuideManager::kTipCount; ++i) GuideManager::SetHasShowThisTip(static_cast<GuideTipType>(i));
  GuideManager::CheckGuideTip();
  EXPECT_FALSE(GuideManager::shouldShowTipGuide);
  EXPECT_FALSE(Prefs().hasKey(GameData::playTipGuideKey));
  // The exact text matters because it is the key in the player's store: under another one, tips
  // already seen would count as unshown.
  EXPECT_EQ(GuideManager::GetTipGuideKey(GuideTipType::FirstNilBusted), "TipGuide_Key_FirstNilBusted_0");
}
