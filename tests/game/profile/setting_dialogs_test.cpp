// The settings and mode dialogs over the table, opened by the table's buttons:
// each comes back out (Done, Back, the back key) with the tweens running, the
// table uncovered and its mask down; the switches follow the settings and
// save them; the language switch relabels the dialog and the table; the mode
// dialog starts from the running match's rules and forgets what Back leaves;
// the rules reader shows the current language's rules from the top; the back
// key's quit question closes with or without a sound, or quits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/locale/DeviceLocale.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "framework/GameScene.h"
#include "framework/assets/SpriteManger.h"
#include "framework/localization/LanguageService.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/CanvasSize.h"
#include "framework/widgets/ChildScroll.h"
#include "framework/widgets/WidgetComponents.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameDefine.h"
#include "game/core/GameFSM.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/profile/ProfileComponents.h"
#include "game/profile/RuleGameModeModule.h"
#include "game/profile/SettingModule.h"
#include "game/table/GameModule.h"
#include "game/table/TableComponents.h"
#include "game/profile/ProfileFixture.h"

using namespace Korvane::Quelt;
namespace fs = std::filesystem;

namespace {

using engine::AudioCall;

// Adds nothing of its own: the table, the ad and analytics recorders, the audio device and helpers
// such as Open, Tap, BackKey and Seconds are inherited from ProfileTest.
class SettingDialogs : public profiletest::ProfileTest {};

// ---------------------------------------------------------------------------
// Settings

TEST_F(SettingDialogs, SettingsComeBackOutByDoneAndByTheBackKey) {
  // Captured from the start, so that the count of warnings and errors at the end covers both legs.
  engine::Log::Capture log;
  // A probe for pausing: a 60-second tween with an empty setter, bound to the table. It cannot
  // finish during the short waits below, so isPaused() tells whether the dialog holds the table's
  // tweens.
  auto running = engine::Tweens::value(0.f, 1.f, 60.f, [](float) {})->setTarget(table);
  struct Leg {
    const char* exit;
    std::function<void(SettingModule&)> change;
    const char* saved;
  };
  // The second leg has to change another setting than the first, because the first has already
  // written its element to the file and the check before leaving would then fail. The suit switch
  // is set to 0 here, which means on.
  const Leg legs[] = {
      {"Done", [](SettingModule& m) { m.speedSlider->setValue(1.f); }, "<GameSpeed>True</GameSpeed>"},
      {"back key", [](SettingModule& m) { m.showSuitSlider->setValue(0.f); }, "<showSuit>True</showSuit>"},
  };
  for (const Leg& leg : legs) {
    SCOPED_TRACE(leg.exit);
    auto* setting = Open<SettingModule>("SettingBtn#", "SettingModule");
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(table->isLookingOther());
    EXPECT_TRUE(running->isPaused());
    EXPECT_EQ(OpenDialogs(), 1u);
    leg.change(*setting);
    // The element has to be missing before the exit, or finding it afterwards would prove nothing
    // about the save.
    EXPECT_EQ(SettingFile().find(leg.saved), std::string::npos) << "saved only on the way out";

    // Plays is a running count, so the exit's own sound is measured as a difference of one rather
    // than as a total.
    const int clicks = Plays("OpenView");
    // Wrapped in std::string because comparing two const char* would compare addresses, not text.
    if (std::string(leg.exit) == "Done") Tap("DoneBtn");
    else BackKey();
    // Saving, resuming the tweens and uncovering the table are checked before the fade is waited
    // out; just the switching off of the dialog object has to wait for it.
    EXPECT_NE(SettingFile().find(leg.saved), std::string::npos) << SettingFile();
    EXPECT_EQ(Plays("OpenView"), clicks + 1);
    EXPECT_FALSE(running->isPaused());
    EXPECT_FALSE(table->isLookingOther());
    EXPECT_EQ(OpenDialogs(), 0u);
    // The mask fades out in 0.4 s (0.2 s in quick game) and the dialog switches off.
    Seconds(0.45f);
    EXPECT_FALSE(setting->object()->activeSelf());
  }
  EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0);
}

TEST_F(SettingDialogs, OpeningShowsTheBannerOnceTheAdServiceIsUp) {
  for (bool published : {false, true}) {
    SCOPED_TRACE(published ? "published" : "not yet published");
    ads.published = published;
    // Drops what the previous pass recorded, so the comparison sees this opening alone.
    ads.calls.clear();
    Open<SettingModule>("SettingBtn#", "SettingModule");
    const std::vector<std::string> expected =
        published ? std::vector<std::string>{"banner", "banner shown"} : std::vector<std::string>{};
    EXPECT_EQ(ads.calls, expected);
    Tap("DoneBtn");
    // Lets the closing fade end, so that the next pass opens the dialog from its switched-off
    // state.
    Seconds(0.45f);
  }
}

TEST_F(SettingDialogs, PrivacyOpensOnlyAConfiguredWebPage) {
  Open<SettingModule>("SettingBtn#", "SettingModule");
  const struct {
    const char* page;
    const char* logged;
  } cases[] = {
      {"https://quelt.invalid/privacy?id=12345", "open URL https://quelt.invalid/…"},
      {"http://quelt.invalid/privacy", "open URL http://quelt.invalid/…"},
      {"file:///etc/passwd", "refused to open a non-web address"},
      {"https://quelt.invalid/p\n; rm -rf ~", "refused to open a non-web address"},
      {"", "no privacy page is configured"},
  };
  // An http or https page is opened. A file address, an https address with a line break in it and
  // an empty page are turned down, with one log entry for each tap.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // The lambda captures its own string by value, so the provider's text does not depend on this
    // loop variable once the iteration is over.
    const std::string page = c.page;
    SettingModule::SetPrivacyPageProvider([page] { return page; });
    // A new capture for each case, so the expected single entry can come from this tap and from no
    // earlier one.
    engine::Log::Capture log;
    Tap("PrivacyBtn");
    // Fatal on purpose: the following lines index the first entry.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_NE(log.entries()[0].text.find(c.logged), std::string::npos) << log.entries()[0].text;
    if (std::string(c.logged).rfind("open URL", 0) == 0) {
      EXPECT_EQ(log.entries()[0].text.find("privacy"), std::string::npos) << "the page itself is not logged";
    }
  }
}

// The tutorial replay's Yes re-arms the guided game and closes the settings:
// a restart into Normal at Junior, the length kept, without the new-game extras.
TEST_F(SettingDialogs, ClosingAfterTheReplayRestartsIntoTheGuidedGame) {
  fsm = std::make_unique<GameFSM>();
  // The instance is a plain pointer to what the fixture's unique_ptr owns, so fsm has to stay
  // alive as long as the game code may reach the state machine through it.
  GameFSM::instance = fsm.get();
  // Mode and level differ from the Normal and Junior of the guided game, so the restart is
  // visible. The length of 7 has to survive it.
  GameConst::gameMode = GameMode::Spades;
  GameConst::aiType = AiTpye::Senior;
  GameConst::roundNum = 7;
  GameConstThisGame::SetRuleThisGame();
  GameController::GetInstance()->SetRoundEndState();
  // Set to true so that the restart has something to clear; it is read back as false below.
  GameData::ShouldShowNewGameMode(true);
  auto running = engine::Tweens::value(0.f, 1.f, 60.f, [](float) {})->setTarget(table);

  // Closed without the replay: the match goes on.
  Open<SettingModule>("SettingBtn#", "SettingModule");
  Tap("DoneBtn");
  Seconds(0.5f);
  // Without a re-armed guide, closing leaves both the state machine's flag and the running match's
  // mode alone, even after the fade has ended.
  EXPECT_FALSE(fsm->gameModeHasChange);
  EXPECT_EQ(GameConstThisGame::gameMode, GameMode::Spades);

  Open<SettingModule>("SettingBtn#", "SettingModule");
  // Cleared after the opening, since opening can itself call the ad service. The empty lists below
  // then speak for the restart alone.
  ads.calls.clear();
  analytics.events.clear();
  guide.ReStartPlayGuide();
  Find<SettingModule>("SettingModule")->CloseThisView();
  // The new rules are in force as soon as the close call returns, and the file already holds the
  // new mode. The skip button and the state machine's flag follow later.
  EXPECT_EQ(GameConstThisGame::gameMode, GameMode::Normal);
  EXPECT_EQ(GameConstThisGame::aiTpye, AiTpye::Junior);
  EXPECT_EQ(GameConstThisGame::roundNum, 7);
  EXPECT_NE(SettingFile().find("<gameMode>N</gameMode>"), std::string::npos);
  EXPECT_FALSE(GameData::ShouldShowNewGameMode());
  EXPECT_FALSE(running->isPaused());
  EXPECT_TRUE(ads.calls.empty()) << "no interstitial";
  EXPECT_TRUE(analytics.events.empty()) << "no game-start event";
  // The delayed part is pinned between two moments: at 0.35 s neither the skip button nor the
  // changed-mode flag is there, and 0.1 s later, at 0.45 s, both are.
  Seconds(0.35f);
  EXPECT_EQ(Find<KorvaneFrame::UI::UIModuleBase>("SkipBtnModule"), nullptr);
  EXPECT_FALSE(fsm->gameModeHasChange);
  Seconds(0.1f);
  auto* skip = Find<KorvaneFrame::UI::UIModuleBase>("SkipBtnModule");
  // Fatal, because the next lines go through the pointer.
  ASSERT_NE(skip, nullptr);
  EXPECT_TRUE(skip->object()->activeInHierarchy());
  EXPECT_EQ(skip->object()->parent(), KorvaneFrame::Tool::SystemDefine::otherCanvas());
  EXPECT_TRUE(fsm->gameModeHasChange);
  EXPECT_TRUE(GameController::GetInstance()->roundEnd());
  EXPECT_FALSE(Find<SettingModule>("SettingModule")->object()->activeSelf()) << "faded out and off";
}

TEST_F(SettingDialogs, SwitchesTakeEffectAtOnce) {
  // Opening sets the switches from the settings, silently and without events.
  GameConst::quickGame = true;
  // Sound and suit switches run opposite to their settings: sound off reads as 1 and suits shown
  // reads as 0, while quick game reads as 1 directly. The four values checked after opening follow
  // from this.
  GameConst::soundsOpen = false;
  GameConst::showSuit = true;
  auto running = engine::Tweens::value(0.f, 1.f, 60.f, [](float) {})->setTarget(table);
  auto* setting = Open<SettingModule>("SettingBtn#", "SettingModule");
  ASSERT_NE(setting, nullptr);
  EXPECT_TRUE(analytics.events.empty());
  // Fatal, as the loop below relies on the tweens being held throughout.
  ASSERT_TRUE(running->isPaused());
  EXPECT_EQ(setting->speedSlider->value(), 1.f);
  EXPECT_EQ(setting->soundSlider->value(), 1.f);
  EXPECT_EQ(setting->showSuitSlider->value(), 0.f);
  EXPECT_EQ(setting->languageSlider->value(), 0.f);
  EXPECT_EQ(TextIn(setting, "OptionText_Speed#"), "Quick");
  EXPECT_EQ(TextIn(setting, "OptionText_Sound#"), "Off");
  EXPECT_EQ(TextIn(setting, "OptionText_ShowSuit#"), "On");
  EXPECT_EQ(TextIn(setting, "OptionText_Language#"), "English");
  // Placing the sliders on opening must not count as a player's change, so no click is played and
  // no event is logged.
  EXPECT_EQ(Plays("SwitchBtn"), 0);

  // The member pointer lets one table drive four different sliders. The cases run in order and
  // each must differ from the slider's current value to be a change: speed opens at 1, so it goes
  // to 0 first and then back to 1.
  struct Case {
    engine::Slider* SettingModule::*slider;
    float value;
    std::function<bool()> applied;
    const char* label;
    const char* text;
    // False just for the change that turns the sound off. The suit and language cases run after it
    // with the sound still off and nevertheless record a play, at volume 0.
    bool click;
    // The event carries the setting, not the slider's value: moving the sound slider to 0 turns
    // the sound on and logs "LogButtonSound 1".
    const char* event;
  };
  // The time scale changes at once although the dialog holds the tweens.
  const Case cases[] = {
      {&SettingModule::speedSlider, 0.f, [&] { return !GameConst::quickGame && eng().time().timeScale() == 1.f; },
       "OptionText_Speed#", "Normal", true, "LogButtonGameSpeed 0"},
      {&SettingModule::speedSlider, 1.f, [&] { return GameConst::quickGame && eng().time().timeScale() == 2.f; },
       "OptionText_Speed#", "Quick", true, "LogButtonGameSpeed 1"},
      {&SettingModule::soundSlider, 0.f, [] { return GameConst::soundsOpen && engine::Audio::volume() == 1.f; },
       "OptionText_Sound#", "On", true, "LogButtonSound 1"},
      {&SettingModule::soundSlider, 1.f, [] { return !GameConst::soundsOpen && engine::Audio::volume() == 0.f; },
       "OptionText_Sound#", "Off", false, "LogButtonSound 0"},
      {&SettingModule::showSuitSlider, 1.f,
       [&] { return !GameConst::showSuit && !table->FindWidget("CardSuitBg1#")->object()->activeSelf(); },
       "OptionText_ShowSuit#", "Off", true, "LogButtonShowSuit 0"},
      {&SettingModule::showSuitSlider, 0.f,
       [&] { return GameConst::showSuit && table->FindWidget("CardSuitBg3#")->object()->activeSelf(); },
       "OptionText_ShowSuit#", "On", true, "LogButtonShowSuit 1"},
      {&SettingModule::languageSlider, 1.f, [] { return LanguageService::Instance()->CurrentLanguage() == 1; },
       "OptionText_Language#", "Türkçe", true, "LogButtonLanguage 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.text);
    // Calls and events are emptied before the change, so exactly one event and at most one play
    // can belong to it.
    audio_->clearCalls();
    analytics.events.clear();
    (setting->*c.slider)->setValue(c.value);
    EXPECT_TRUE(c.applied());
    // Still paused after the change: switching the speed alters the time scale but must not
    // release the tweens the dialog holds.
    EXPECT_TRUE(running->isPaused());
    EXPECT_EQ(TextIn(setting, c.label), c.text);
    EXPECT_EQ(analytics.events, std::vector<std::string>{c.event});
    const auto plays = audio_->calls(AudioCall::Kind::Play);
    // The count is fatal when wrong, since plays[0] is read next.
    ASSERT_EQ(plays.size(), c.click ? 1u : 0u);
    if (!c.click) continue;
    EXPECT_EQ(plays[0].clip, "Sound/SwitchBtn");
    // Sound on: the click of the switch itself is heard at full volume.
    if (c.slider == &SettingModule::soundSlider) {
      // This holds only if the volume is raised before the click is played; the dialog was opened
      // with the sound off, so the opposite order would start the click at volume 0.
      EXPECT_EQ(plays[0].volume, 1.f);
    }
  }
}

// Every switch flips once for a tap on its knob, its middle or either half of
// its track, and a drag of the knob to the other end flips it once too; after
// each the knob sits at the right, on the lit track, exactly when the setting
// is on (Quick for the speed, Turkish for the language, whose track keeps one colour).
TEST_F(SettingDialogs, ATapAnywhereOnASwitchFlipsItOnceAndItsKnobShowsTheSetting) {
  auto* setting = Open<SettingModule>("SettingBtn#", "SettingModule");
  ASSERT_NE(setting, nullptr);
  const struct {
    engine::Slider* SettingModule::*slider;
    std::function<bool()> on;
    bool lit;
  } switches[] = {
      {&SettingModule::speedSlider, [] { return GameConst::quickGame; }, true},
      {&SettingModule::soundSlider, [] { return GameConst::soundsOpen; }, true},
      {&SettingModule::showSuitSlider, [] { return GameConst::showSuit; }, true},
      {&SettingModule::languageSlider, [] { return LanguageService::Instance()->CurrentLanguage() == 1; }, false},
  };
  // The first colour seen in each state becomes the reference for the later switches, so the test
  // demands that they agree without fixing the colours themselves.
  std::optional<engine::Color> litOn, litOff;
  for (const auto& sw : switches) {
    engine::Slider* slider = setting->*sw.slider;
    SCOPED_TRACE(slider->object()->name());
    engine::Vec3 c[4];
    engine::RectTransform::of(slider->object())->getWorldCorners(c);
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right. With a track from x =
    // 100 to x = 200 the width is 100, the half taps land at 120 and 180 and the middle one at
    // 150, at half the track's height.
    const float left = c[0].x, width = c[2].x - c[0].x, y = (c[0].y + c[1].y) / 2.f;
    engine::Object* knob = slider->handleRect()->object();
    // Worked out anew at each call, because the knob moves with every flip.
    auto knobRight = [&] { return engine::InputInjector::pointOf(knob).x > left + width / 2.f; };
    // Compares the knob with the setting and not with the slider's value: for sound and suits the
    // value 0 means on, and the knob still has to be at the right then.
    auto check = [&](const char* how) {
      SCOPED_TRACE(how);
      EXPECT_EQ(knobRight(), sw.on());
      const engine::Color track = slider->targetGraphic()->color();
      if (!sw.lit) return;
      // A reference to the optional, so that the assignment on the next line stores the colour for
      // the switches that follow.
      std::optional<engine::Color>& expected = sw.on() ? litOn : litOff;
      if (!expected) expected = track;
      EXPECT_EQ(track, *expected) << "every on/off switch looks the same in the same state";
    };
    check("as opened");
    const struct {
      const char* name;
      // A function rather than a stored point: the knob has moved by the time its spot is tapped,
      // and a position taken beforehand would miss it.
      std::function<engine::Vec2()> at;
    } spots[] = {
        {"knob", [&] { return engine::InputInjector::pointOf(knob); }},
        {"middle", [&] { return engine::Vec2{left + 0.5f * width, y}; }},
        {"left half", [&] { return engine::Vec2{left + 0.2f * width, y}; }},
        {"right half", [&] { return engine::Vec2{left + 0.8f * width, y}; }},
        {"knob again", [&] { return engine::InputInjector::pointOf(knob); }},
    };
    for (const auto& spot : spots) {
      // Five taps and one drag make six flips, so each switch ends as it was opened. The language
      // goes from English to Turkish after five and back to English with the drag.
      const bool before = sw.on();
      analytics.events.clear();
      engine::InputInjector(eng()).tap(spot.at());
      EXPECT_EQ(sw.on(), !before) << spot.name;
      EXPECT_EQ(analytics.events.size(), 1u) << spot.name << ": one change, one event";
      check(spot.name);
    }
    const bool before = sw.on();
    analytics.events.clear();
    const engine::Vec2 from = engine::InputInjector::pointOf(knob);
    // The target lies at the far side of the knob, 10% or 90% along the track. With the knob at
    // the right of a track from 100 to 200 the drag ends at x = 110.
    engine::InputInjector(eng()).drag(from, {knobRight() ? left + 0.1f * width : left + 0.9f * width, y}, 6);
    EXPECT_EQ(sw.on(), !before) << "dragged to the other end";
    EXPECT_EQ(analytics.events.size(), 1u);
    check("drag");
  }
  // Both are filled once a lit switch has been through both states, and both must be before they
  // are dereferenced.
  ASSERT_TRUE(litOn && litOff);
  EXPECT_NE(*litOn, *litOff);
}

// The list of settings opens at its top every time, whatever the last opening left.
TEST_F(SettingDialogs, ReopensAtTheTopOfItsList) {
  auto* setting = Open<SettingModule>("SettingBtn#", "SettingModule");
  ASSERT_NE(setting, nullptr);
  auto* list = setting->object()->getComponentInChildren<ChildScroll>();
  ASSERT_NE(list, nullptr);
  const engine::Vec2 at = engine::InputInjector::pointOf(list->object());
  // Dragging upwards by 300 moves the content up, which shows as a growing anchored y.
  engine::InputInjector(eng()).drag(at, {at.x, at.y + 300.f}, 10);
  Seconds(0.5f);
  // Fatal, because a list that never moved would make the check after reopening pass for nothing.
  ASSERT_GT(list->content()->anchoredPosition().y, 100.f) << "scrolled down";
  Tap("DoneBtn");
  Seconds(0.45f);
  // The returned pointer is not needed: the dialog was switched off, not destroyed, so list still
  // points into the same object.
  Open<SettingModule>("SettingBtn#", "SettingModule");
  EXPECT_NEAR(list->content()->anchoredPosition().y, 0.f, 0.5f);
  Seconds(0.5f);
  // A second look after half a second catches movement left over from the drag that would carry
  // the list away from its top.
  EXPECT_NEAR(list->content()->anchoredPosition().y, 0.f, 0.5f) << "and stays there";
}

TEST_F(SettingDialogs, LanguageSwitchRelabelsTheDialogAndTheTable) {
  Seat(GameMode::Spades);
  // Player 2 holds the winning bid, matching the bid of 4 in the table below.
  GameController::GetInstance()->trumpPlayerIndex = 2;
  // Player 1 passed, player 2 bid 4; players 0 and 3 bid nil, and player 0 has taken a trick.
  const struct {
    int player;
    bool pass;
    int bid, tricks;
  } bids[] = {{0, false, 0, 1}, {1, true, 0, 0}, {2, false, 4, 2}, {3, false, 0, 0}};
  // A bid of 0 is read together with the other two fields: player 0 with one trick is "Bust",
  // player 3 with none is "Nil", and player 1, also at 0, has passed and bid no nil.
  for (const auto& b : bids) {
    PlayerInfo* p = Player(b.player);
    p->hasBeenCallBid = true;
    p->isPassBid = b.pass;
    p->bidNumber = b.bid;
    p->getCardTrick = b.tricks;
  }
  table->SetShowBidBoard(false, false);
  auto bubble = [&](int seat) { return table->playerBidObjList[seat]->getComponentInChildren<engine::Text>(true); };
  // Written by hand in English, so that the switch has a word to translate, while the number next
  // to it must come through unchanged.
  bubble(1)->setText("Pass");
  bubble(2)->setText("4");
  table->SetGoalText();
  // The English labels are confirmed first, so the Turkish ones below are known to come from the
  // switch.
  ASSERT_EQ(table->FindWidget("CallNilText0#")->text()->text(), "Bust");
  ASSERT_EQ(table->FindWidget("CallNilText3#")->text()->text(), "Nil");

  auto* setting = Open<SettingModule>("SettingBtn#", "SettingModule");
  ASSERT_NE(setting, nullptr);
  setting->languageSlider->setValue(1.f);
  EXPECT_EQ(LanguageService::Instance()->CurrentLanguage(), 1);
  EXPECT_EQ(TextIn(setting, "OptionText_Language#"), "Türkçe");
  EXPECT_EQ(TextIn(setting, "OptionText_Sound#"), "Açık");
  EXPECT_EQ(TextIn(setting, "OptionText_Speed#"), "Normal");
  EXPECT_EQ(setting->object()->find("Panel/Title")->getComponent<engine::Text>()->text(), "Ayarlar");
  EXPECT_EQ(bubble(1)->text(), "Pas");
  EXPECT_EQ(bubble(2)->text(), "4");
  EXPECT_EQ(table->FindWidget("CallNilText0#")->text()->text(), "Battı");
  EXPECT_EQ(table->FindWidget("CallNilText3#")->text()->text(), "Sıfır");
  // The sprite array is indexed by the language, with 1 for Turkish.
  EXPECT_EQ(table->FindWidget("CallNilFlag0#")->image()->sprite(), table->nilSprite[1]);
  EXPECT_EQ(table->FindWidget("Goal#")->text()->text(), "El: 1/5");

  // Quick game in Turkish, as a player sees it.
  setting->speedSlider->setValue(1.f);
  EXPECT_EQ(TextIn(setting, "OptionText_Speed#"), "Hızlı");
  std::string why;
  // The renderer is made only now, as the checks above need no picture. The fixture's member owns
  // it and the engine receives a plain pointer, so it has to outlive the engine's use of it.
  backend_ = engine::SdlBackend::createHeadless(540, 960, &why);
  ASSERT_TRUE(backend_) << why;
  eng().setBackend(backend_.get());
  // One step draws a frame; without it the screenshot would have no drawn dialog to save.
  eng().step();
  fs::create_directories(QUELT_TEST_ARTIFACTS);
  EXPECT_TRUE(backend_->saveScreenshot(fs::path(QUELT_TEST_ARTIFACTS) / "settings_turkish_quick.png"));

  // Going back proves that the relabelling works in both directions and keeps the state: the speed
  // is still quick and now reads "Quick".
  setting->languageSlider->setValue(0.f);
  EXPECT_EQ(TextIn(setting, "OptionText_Speed#"), "Quick");
  EXPECT_EQ(bubble(1)->text(), "Pass");
  EXPECT_EQ(table->FindWidget("CallNilText3#")->text()->text(), "Nil");
}

// ---------------------------------------------------------------------------
// Game mode

TEST_F(SettingDialogs, ModeDialogStartsFromTheRunningMatchAndBackForgetsTheChoice) {
  engine::Log::Capture log;
  // Only the running match's rules are set; the stored ones in GameConst stay at Normal, so a
  // dialog that started from the wrong set would show another entry.
  GameConstThisGame::gameMode = GameMode::Spades;
  GameConstThisGame::roundNum = 7;
  GameConstThisGame::aiTpye = AiTpye::Mediate;
  auto* mode = Open<RuleGameModeModule>("GameMode#", "GameModeModule");
  ASSERT_NE(mode, nullptr);
  EXPECT_TRUE(table->gameModeMask->activeSelf());
  EXPECT_TRUE(table->isLookingOther());
  EXPECT_EQ(table->changeNumber, 1);
  // Index 3 stands for the 7 rounds of the running match.
  EXPECT_EQ(table->roundSelectIndex, 3);
  EXPECT_EQ(table->aiTypeNumber, 1);

  // Checks the whole picture of a choice: the chosen entry carries sprite 1 and the select colour,
  // its siblings sprite 0 and the default colour, and the frame hangs under the chosen mode's
  // object.
  auto shows = [&](int modeIndex, int level, int length) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(mode->modeSelectWidgtArr[i]->sprite(), mode->btnSprite[i == modeIndex ? 1 : 0]) << "mode " << i;
      EXPECT_EQ(mode->modeTextArr[i]->color(), i == modeIndex ? mode->SelectColor : mode->DefaultColor) << "mode " << i;
    }
    EXPECT_EQ(mode->FindWidget("SelectBox#")->object()->parent(), mode->modeSelectWidgtArr[modeIndex]->object());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mode->LevelPointArr[i]->sprite(), mode->pointSprite[i == level ? 1 : 0]);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(mode->RoundPointArr[i]->sprite(), mode->pointSprite[i == length ? 1 : 0]) << "length " << i;
      EXPECT_EQ(mode->RoundTextArr[i]->color(), i == length ? mode->SelectColor : mode->DefaultColor);
    }
  };
  shows(1, 1, 3);

  // A choice clicks once; the chosen entry again does nothing.
  audio_->clearCalls();
  Tap("SelectMode3");
  Tap("SelectMode3");
  Tap("AiSelectPanel/Level2");
  Tap("RoundSelectPanel/Round0");
  // Four taps give three clicks: one for the mode, one for the level and one for the length.
  EXPECT_EQ(Plays("SwitchBtn"), 3);
  shows(3, 2, 0);

  Tap("BackBtn#");
  // Exactly 1, because the calls were cleared after the dialog had opened, which leaves the sound
  // of going back.
  EXPECT_EQ(Plays("OpenView"), 1);
  EXPECT_FALSE(table->isLookingOther());
  EXPECT_FALSE(table->gameModeMask->activeSelf());
  EXPECT_EQ(OpenDialogs(), 0u);
  EXPECT_EQ(GameConst::gameMode, GameMode::Normal) << "nothing is stored";
  EXPECT_EQ(GameConstThisGame::gameMode, GameMode::Spades);

  // Opened again: the running match's rules, not the abandoned choice. A length
  // that is none of the six shows as 5 rounds; the back key leaves the same way.
  GameConstThisGame::roundNum = 4;
  Seconds(0.3f);
  mode = Open<RuleGameModeModule>("GameMode#", "GameModeModule");
  ASSERT_NE(mode, nullptr);
  // The abandoned choice was (3, 2, 0). Mode and level come from the match again, and 4 rounds,
  // having no entry, fall to index 2.
  shows(1, 1, 2);
  BackKey();
  EXPECT_FALSE(table->isLookingOther());
  EXPECT_FALSE(table->gameModeMask->activeSelf());
  EXPECT_EQ(OpenDialogs(), 0u);
  EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Rules and quit

TEST_F(SettingDialogs, RulesOpenInTheCurrentLanguageFromTheTop) {
  auto* setting = Open<SettingModule>("SettingBtn#", "SettingModule");
  ASSERT_NE(setting, nullptr);
  // Turkish comes second, when the rules dialog has already been shown once in English, so its
  // text has to be fetched again on opening.
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    setting->languageSlider->setValue(static_cast<float>(language));
    Tap("RuleBtn");
    Seconds(0.4f);
    auto* rules = ui().FindModule("BasicRulesModule");
    ASSERT_TRUE(rules && Shown(rules));
    auto* content = rules->FindWidget("RulesContent#");
    EXPECT_EQ(content->text()->text(), LanguageService::Instance()->GetBasicRulesStr());
    EXPECT_GT(content->text()->text().size(), 2000u) << "the whole rules text";
    // In the second pass this also proves a reset, since the first pass left the content at 900.
    EXPECT_EQ(content->rectTransform()->localPosition().y, 0.f);
    // The content must be at least as tall as its text, or the end of the rules could not be
    // scrolled into view.
    EXPECT_GE(content->rectTransform()->sizeDelta().y, content->text()->preferredHeight());
    // Scrolled down, then closed by the back key over the settings dialog.
    content->rectTransform()->setLocalPosition({0.f, 900.f, 0.f});
    const int clicks = Plays("OpenView");
    BackKey();
    Seconds(0.4f);
    EXPECT_EQ(Plays("OpenView"), clicks + 1);
    EXPECT_FALSE(Shown(rules));
    // One press closes just the top dialog and leaves the settings beneath it open.
    EXPECT_TRUE(setting->object()->activeInHierarchy());
  }
}

TEST_F(SettingDialogs, TheNoticeSpeaksTheLanguageAndGivesTheTableBack) {
  LanguageService::Instance()->CurrentLanguage(1);
  // The language was set directly and not by the switch, so the word sprites are loaded for it
  // here, before the notice opens.
  SpriteManger::InitLanguageSprite();
  ui().LoadModule("RuleAttentionModule", KorvaneFrame::UI::CanvasType::UICanvas);
  Seconds(0.4f);
  auto* notice = Find<KorvaneFrame::UI::UIModuleBase>("RuleAttentionModule");
  ASSERT_TRUE(Shown(notice));
  EXPECT_EQ(Plays("OpenView"), 1);
  EXPECT_TRUE(table->isLookingOther());
  EXPECT_TRUE(table->gameModeMask->activeSelf());
  for (const char* widget : {"AttentionTitle#", "ContinueImage#"}) {
    engine::Image* image = notice->FindWidget(widget)->image();
    EXPECT_NE(image->sprite()->texture()->name().find("Art/Words/tu/"), std::string::npos) << widget;
  }
  EXPECT_LE(notice->FindWidget("ContinueImage#")->rectTransform()->sizeDelta().x, 340.f);
  // The button comes first because the notice is already open from above; the key pass has to load
  // it again. The pointer taken earlier is still used for both.
  for (bool byKey : {false, true}) {
    if (byKey) {
      ui().LoadModule("RuleAttentionModule", KorvaneFrame::UI::CanvasType::UICanvas);
      Seconds(0.4f);
      BackKey();
    } else {
      Tap("ContinueBtn");
    }
    Seconds(0.4f);
    EXPECT_FALSE(Shown(notice));
    EXPECT_FALSE(table->isLookingOther());
    EXPECT_FALSE(table->gameModeMask->activeSelf());
    EXPECT_EQ(OpenDialogs(), 0u);
  }
  // Two openings and two closings with one sound each make four.
  EXPECT_EQ(Plays("OpenView"), 4);
}

TEST_F(SettingDialogs, RulesAndThemesSitAboveTheBannerOverAFullBackground) {
  // Set before any dialog opens. The root's lower inset of 116 is this 96 plus 20 more.
  ads.bannerHeight = 96.f;
  Open<SettingModule>("SettingBtn#", "SettingModule");
  const struct {
    const char* button;
    const char* module;
    const char* background;
  } dialogs[] = {{"RuleBtn", "BasicRulesModule", "MaskBg#"}, {"ThemeBtn", "ChangeThemModule", "BgImage#"}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.module);
    auto* m = Open<KorvaneFrame::UI::UIModuleBase>(d.button, d.module);
    ASSERT_NE(m, nullptr);
    auto* root = engine::RectTransform::of(m->object());
    EXPECT_EQ(root->offsetMin(), engine::Vec2(0.f, 116.f));
    EXPECT_EQ(root->offsetMax(), engine::Vec2(0.f, 0.f));
    // The background reaches down by the same 116 by which the root was raised, so it covers the
    // strip behind the banner.
    EXPECT_EQ(m->FindWidget(d.background)->rectTransform()->offsetMin().y, -116.f);
    // Returns to the settings dialog, where the next pass finds its button.
    BackKey();
    Seconds(0.4f);
  }
}

TEST_F(SettingDialogs, QuitQuestionByTheBackKey) {
  // No dialog open: the back key asks; No closes with the sound, the back key without, Yes quits.
  BackKey();
  Seconds(0.4f);
  auto* quit = ui().FindModule("QuitGameModule");
  ASSERT_TRUE(quit && Shown(quit));
  int clicks = Plays("OpenView");
  Tap("NoBtn");
  Seconds(0.4f);
  EXPECT_EQ(Plays("OpenView"), clicks + 1);
  EXPECT_FALSE(Shown(quit));

  BackKey();
  Seconds(0.4f);
  ASSERT_TRUE(Shown(quit));
  // Read again after reopening, so that a sound made by the opening is not mistaken for one made
  // by the closing.
  clicks = Plays("OpenView");
  BackKey();
  Seconds(0.4f);
  EXPECT_EQ(Plays("OpenView"), clicks);
  EXPECT_FALSE(Shown(quit));

  BackKey();
  Seconds(0.4f);
  // Two dismissals and a third opening must not have requested the quit; only the tap on Yes that
  // follows does.
  EXPECT_FALSE(eng().quitRequested());
  Tap("YesBtn");
  EXPECT_TRUE(eng().quitRequested());
}
