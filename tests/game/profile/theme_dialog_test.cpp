// The theme page over the settings dialog: which tables are locked, what a
// paid video unlocks and stores, what a pick changes on the table, on the
// settings dialog and on the cards in play, and that the current pick changes
// nothing at all. Screenshots show every table, face and back on a dealt table.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "game/core/ActionManager.h"
#include "game/core/CardList.h"
#include "game/core/GameConst.h"
#include "game/core/GameData.h"
#include "game/guide/TipsTextObj.h"
#include "game/profile/ChangeThemModule.h"
#include "game/profile/ProfileFixture.h"
#include "game/profile/SettingModule.h"
#include "game/table/CardController.h"
#include "game/table/CardView.h"

namespace {
using namespace Korvane::Quelt;
namespace fs = std::filesystem;

class ThemeDialog : public profiletest::ProfileTest {
 protected:
  explicit ThemeDialog(bool render = false) : ProfileTest(render) {}

  ChangeThemModule* OpenThemes() {
    settings = Open<SettingModule>("SettingBtn#", "SettingModule");
    EXPECT_NE(settings, nullptr);
    // The first frame reads the unlocks.
    auto* themes = Open<ChangeThemModule>("ThemeBtn", "ChangeThemModule");
    ads.calls.clear();  // the settings dialog's banner
    return themes;
  }
  static std::string Picture(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->texture()->name() : "<none>";
  }
  static std::string Picture(CardInstance* card) {
    auto* view = dynamic_cast<CardView*>(card->view);
    return view ? Picture(view->cardImage) : "<no view>";
  }
  std::string Widget(KorvaneFrame::UI::UIModuleBase* m, const std::string& name) {
    return Picture(m->FindWidget(name)->image());
  }
  bool Locked(ChangeThemModule* m, int theme) {
    const std::string n = std::to_string(theme);
    const bool cover = m->FindWidget("UnlockBg" + n + "#")->object()->activeSelf();
    EXPECT_EQ(cover, !m->FindWidget("Theme" + n + "#")->button()->interactable()) << "theme " << n;
    return cover;
  }
  std::string StoredUnlocks() { return eng().prefs().getString(GameData::unlockThemeKey, "<absent>"); }

  SettingModule* settings = nullptr;
};

TEST(ThemeUnlockText, OnlyThreeFlagsOfZeroOrOneAreRead) {
  using Flags = std::array<bool, 3>;
  const struct {
    const char* text;
    Flags flags;
    bool valid;
  } cases[] = {
      {"1;1;0", {true, true, false}, true},  {"0;0;1", {false, false, true}, true},
      {"1;1", {true, false, false}, false},  {"1;1;1;1", {true, false, false}, false},
      {"1;1;0;", {true, false, false}, false}, {"1;2;0", {true, false, false}, false},
      {"1; 1;0", {true, false, false}, false}, {"x", {true, false, false}, false},
  };
  for (const auto& c : cases) {
    bool valid = !c.valid;
    EXPECT_EQ(ChangeThemModule::ParseUnlockState(c.text, &valid), c.flags) << c.text;
    EXPECT_EQ(valid, c.valid) << c.text;
  }
  EXPECT_EQ(ChangeThemModule::UnlockStateText({true, false, true}), "1;0;1");
}

TEST_F(ThemeDialog, FirstRunLocksTheVideoTablesAndAPaidVideoUnlocksAtOnce) {
  ChangeThemModule* themes = OpenThemes();
  ASSERT_NE(themes, nullptr);
  EXPECT_TRUE(Locked(themes, 1));
  EXPECT_TRUE(Locked(themes, 2));
  EXPECT_EQ(StoredUnlocks(), "<absent>");

  // No video loaded: the toast over the dialogs, and only the pending reward changes.
  Tap("UnlockBg1#/WatchBtn");
  engine::Object* over = nullptr;
  EXPECT_EQ(ToastText(&over), "No video is available right now. Please try again later.");
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->name(), "UITipsRoot") << "over the dialogs, not the table";
  EXPECT_EQ(eng().findAllWithTag("TextAtt")[0]->getComponent<TipsTextObj>()->showTime, 3.5f);
  EXPECT_EQ(ads.reward, RewardType::UnLockTheme);
  EXPECT_TRUE(ads.calls.empty());

  ads.videoReady = true;
  Tap("UnlockBg2#/WatchBtn");
  EXPECT_EQ(ads.calls, std::vector<std::string>{"video"});
  // A video paid for an avatar unlocks nothing here.
  ads.reward = RewardType::HeadChange;
  ActionManager::VideoADReward();
  EXPECT_TRUE(Locked(themes, 2));
  ads.reward = RewardType::UnLockTheme;
  ActionManager::VideoADReward();
  EXPECT_FALSE(Locked(themes, 2));
  EXPECT_TRUE(Locked(themes, 1));
  EXPECT_EQ(StoredUnlocks(), "1;0;1") << "stored when paid, not only at the next focus return";
  EXPECT_EQ(GameConst::gameThemeIndex, 0) << "unlocked, not chosen";

  // The table's focus return after a theme video stores the same again.
  eng().prefs().deleteKey(GameData::unlockThemeKey);
  eng().setFocus(false);
  eng().step();
  eng().setFocus(true);
  eng().step();
  EXPECT_EQ(StoredUnlocks(), "1;0;1");
}

TEST_F(ThemeDialog, StoredUnlocksAreReadOnceAndDamagedOnesGiveTheFreeTableOnly) {
  engine::Log::Capture log;
  eng().prefs().setString(GameData::unlockThemeKey, "1;1;7");
  ChangeThemModule* themes = OpenThemes();
  ASSERT_NE(themes, nullptr);
  EXPECT_TRUE(Locked(themes, 1));
  EXPECT_TRUE(Locked(themes, 2));
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "1;1;7"), 1);

  // Read once a run: a later change of the store does not reach the open dialog.
  eng().prefs().setString(GameData::unlockThemeKey, "1;1;1");
  Tap("BackBtn");
  Seconds(0.4f);
  themes = Open<ChangeThemModule>("ThemeBtn", "ChangeThemModule");
  EXPECT_TRUE(Locked(themes, 1));
}

TEST_F(ThemeDialog, APickShowsEverywhereAtOnceAndTheCurrentOneDoesNothing) {
  eng().prefs().setString(GameData::unlockThemeKey, "1;1;1");
  ChangeThemModule* themes = OpenThemes();
  ASSERT_NE(themes, nullptr);
  EXPECT_EQ(themes->FindWidget("ThemeSelectImage#")->object()->parent()->name(), "Theme0#");

  struct Pick {
    const char* button;
    const char* frame;
    const char* event;
    const char* saved;
    std::function<void()> shows;
  };
  const Pick picks[] = {
      {"Theme2#", "ThemeSelectImage#", "LogStyleBackground 2", "<gameThemeIndex>2</gameThemeIndex>",
       [&] {
         EXPECT_EQ(Widget(table, "TableBG#"), "Art/Tables/BGImage2");
         EXPECT_EQ(Widget(themes, "BgImage#"), "Art/Tables/BGImage2");
         EXPECT_EQ(Widget(settings, "IconImage#"), "Art/Tables/ThemeLogo2");
       }},
      {"CardBG1#", "CardSelectImage#", "LogStyleCardDeck 1", "<CardFaceIndex>1</CardFaceIndex>",
       [&] { EXPECT_EQ(Widget(settings, "CardImage#"), "Art/Cards/Festive/s14"); }},
      {"CardBack1#", "CardBackSelectImage#", "LogStyleCardBack 1", "<cardBackIndex>1</cardBackIndex>",
       [&] { EXPECT_EQ(Widget(settings, "CardBackImage#"), "Art/Backs/Back_Christmas"); }},
  };
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.button);
    analytics.events.clear();
    const int clicks = Plays("CommonBtnClick");
    Tap(p.button);
    EXPECT_EQ(Plays("CommonBtnClick"), clicks + 1);
    p.shows();
    EXPECT_EQ(themes->FindWidget(p.frame)->object()->parent()->name(), p.button);
    EXPECT_EQ(analytics.events, std::vector<std::string>{p.event});
    EXPECT_NE(SettingFile().find(p.saved), std::string::npos) << SettingFile();

    // The same again: no sound, no event, no file.
    fs::remove(dataDir_ / "GameSetting.xml");
    Tap(p.button);
    EXPECT_EQ(Plays("CommonBtnClick"), clicks + 1);
    EXPECT_EQ(analytics.events.size(), 1u);
    EXPECT_FALSE(fs::exists(dataDir_ / "GameSetting.xml"));
  }
  // Back to the settings dialog, which shows the picks when it opens again too.
  Tap("BackBtn");
  Seconds(0.4f);
  EXPECT_TRUE(Shown(settings));
  EXPECT_EQ(Widget(settings, "IconImage#"), "Art/Tables/ThemeLogo2");
}

TEST_F(ThemeDialog, CardPicksRedrawTheCardsInPlayOnly) {
  // Gommeli: the kitty lies face down on the table; player 1 has played into the trick.
  DealRound(GameMode::Gommeli, CardSuit::Heart, 0);
  CardInstance* trick = Player(1)->cardsInHand[0];
  SetTrick(1, trick->name());
  const auto& kitty = CardController::GetInstance()->leaveCards;
  ASSERT_NE(kitty[0], nullptr);
  CardInstance* human = Player(0)->cardsInHand[0];
  CardInstance* computer = Player(2)->cardsInHand[0];
  // A card outside the hands, the trick and the kitty keeps what it shows.
  CardInstance* stray = kitty[3];
  CardController::GetInstance()->leaveCards[3] = nullptr;
  ASSERT_EQ(Picture(kitty[0]), "Art/Backs/Back_Normal");

  ChangeThemModule* themes = OpenThemes();
  ASSERT_NE(themes, nullptr);
  themes->OnCardBackBtnClick(1);
  for (CardInstance* c : {kitty[0], kitty[2], computer}) EXPECT_EQ(Picture(c), "Art/Backs/Back_Christmas") << c->name();
  EXPECT_EQ(Picture(stray), "Art/Backs/Back_Normal");
  EXPECT_EQ(Picture(human), "Art/Cards/Classic/" + human->name());

  themes->OnCardFaceBtnClick(1);
  for (CardInstance* c : {human, trick}) EXPECT_EQ(Picture(c), "Art/Cards/Festive/" + c->name());
  EXPECT_EQ(Picture(computer), "Art/Backs/Back_Christmas");
  CardController::GetInstance()->leaveCards[3] = stray;
}

class ThemeScreens : public ThemeDialog {
 protected:
  ThemeScreens() : ThemeDialog(true) {}
};

// Every table, face and back on a dealt Normal table, once each; and the page itself.
TEST_F(ThemeScreens, EveryTableFaceAndBackOnTheTable) {
  eng().prefs().setString(GameData::unlockThemeKey, "1;1;0");
  DealRound(GameMode::Normal, CardSuit::Spade, 0);
  SetTrick(1, Player(1)->cardsInHand[2]->name() + " " + Player(2)->cardsInHand[4]->name());
  ChangeThemModule* themes = OpenThemes();
  ASSERT_NE(themes, nullptr);
  fs::create_directories(tabletest::artifact("themes"));
  EXPECT_TRUE(backend_->saveScreenshot(tabletest::artifact("themes/theme_page.png")));
  // The third table's video.
  themes->OnUnlockThemeClick(2);
  ActionManager::VideoADReward();
  const struct {
    int theme, face, back;
  } looks[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 1}};
  for (const auto& l : looks) {
    themes->OnThemeChangeBtnClick(l.theme);
    themes->OnCardFaceBtnClick(l.face);
    themes->OnCardBackBtnClick(l.back);
    eng().step();
    const std::string name = "table" + std::to_string(l.theme) + "_face" + std::to_string(l.face) + "_back" +
                             std::to_string(l.back) + ".png";
    // The table alone: the dialogs step aside for the picture.
    themes->object()->setActive(false);
    settings->object()->setActive(false);
    eng().step();
    EXPECT_TRUE(backend_->saveScreenshot(tabletest::artifact("themes/" + name)));
    settings->object()->setActive(true);
    themes->object()->setActive(true);
  }
}

}  // namespace
