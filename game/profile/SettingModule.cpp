/*
 * Fills the settings dialog from GameConst and the language service, and writes each switch back
 * and applies it as soon as it moves. The file is saved only in CloseThisView, which also resumes
 * the tweens, gives the table back and starts the fade. The end of that fade switches the dialog's
 * object off, so OpenModuleView first has to kill one that is still running. If the tutorial has
 * armed a guided game, closing goes on into RestartSequence.
 */
#include "game/profile/SettingModule.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/assets/SpriteManger.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UISprites.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/ChildScroll.h"
#include "game/core/GameConst.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/table/GameModule.h"
#include "game/table/RestartSequence.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::CanvasType;
using KorvaneFrame::UI::UIManager;

namespace {

constexpr float kMaskFadeTime = 0.4f;

struct StaticState {
  std::function<std::string()> privacyPage;
};
// Built on first call, so a provider can be set during start-up without depending on the order in
// which statics are initialised.
StaticState& Statics() {
  static StaticState s;
  return s;
}
engine::StaticReset gReset([] { Statics() = StaticState{}; });

std::string Text(const std::string& key) { return LanguageService::Instance()->GetStringByKey(key, "Not Found"); }

void PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}

// A handler can't decide a setting without its slider, so a missing one throws and names the
// field. SetValue skips a missing slider instead, since there is just nothing to show.
float ValueOf(const engine::Slider* slider, const char* what) {
  if (!slider) throw engine::LookupError(std::string("SettingModule: the template sets no ") + what);
  return slider->value();
}

void SetValue(engine::Slider* slider, float value) {
  if (slider) slider->setValue(value);
}

}  // namespace

GameModule* SettingModule::Table() { return GameModule::Find(_gameModule); }

// ---------------------------------------------------------------------------
// Opening

void SettingModule::onEnable() {
  // The last close faded the mask to alpha 0, so its colour is put back on each activation.
  if (bgMaskImage) bgMaskImage->setColor(defaultColor);
  // Setting the sliders below may raise their change handlers; with the flag down these return at
  // once, without a click, a stored setting or an analytics event. It must be raised again last,
  // or the switches would stay dead.
  playSound = false;
  InitThemeState();
  SetActiveStart();
  playSound = true;
}

void SettingModule::OpenModuleView() {
  // Opened again before the last fade-out ended: that fade must not switch the dialog off.
  if (maskFade_ && maskFade_->isActive()) {
    maskFade_->kill();
    // The killed fade leaves the mask partly clear, and the object is still active, so onEnable
    // can't be relied on to restore the colour.
    if (bgMaskImage) bgMaskImage->setColor(defaultColor);
  }
  maskFade_.reset();
  // Every opening starts at the top of the list, with Game Speed in sight.
  if (auto* list = object()->getComponentInChildren<ChildScroll>(true)) {
    // Movement left over from the last scroll would carry the list away from the top again.
    list->stopMovement();
    list->setVerticalNormalizedPosition(1.f);
  }
  UIModuleBase::OpenModuleView();
  // The banner shows under the dialog; before the ad service is up there is none to ask.
  IADClient& ads = TableLinks::adClient();
  if (ads.HasInstance()) {
    ads.TryShowBannerAd();
    ads.SetBannerADVisibility(true);
  }
}

void SettingModule::SetThemeLogo(int themeIndex) {
  if (themeLogoSprites.empty()) return;
  // With four logos, theme 4 or -1 is logged and shown as theme 0. Slot 0 exists here because an
  // empty list has already returned.
  if (themeIndex < 0 || themeIndex >= static_cast<int>(themeLogoSprites.size())) {
    engine::Log::warning("SettingModule: table theme " + std::to_string(themeIndex) + " has no logo; showing theme 0");
    themeIndex = 0;
  }
  if (auto* icon = FindWidget("IconImage#")->image()) icon->setSprite(themeLogoSprites[themeIndex]);
}

void SettingModule::InitThemeState() {
  SetThemeLogo(GameConst::gameThemeIndex);
  if (auto* face = FindWidget("CardImage#")->image())
    face->setSprite(KorvaneFrame::UI::UISprites::FromRecord(SpriteManger::GetCardFaceSprite("s14")));
  if (auto* back = FindWidget("CardBackImage#")->image())
    back->setSprite(KorvaneFrame::UI::UISprites::FromRecord(SpriteManger::GetCardBackSprite()));
}

void SettingModule::SetActiveStart() {
  SetValue(speedSlider, GameConst::quickGame ? 1.f : 0.f);
  // Sound and suit hints run the opposite way from speed: a true setting is position 0.
  // OnSoundValueChange and OnShowSuitChange test for the same end, so the two sides must change
  // together.
  SetValue(soundSlider, GameConst::soundsOpen ? 0.f : 1.f);
  SetValue(showSuitSlider, GameConst::showSuit ? 0.f : 1.f);
  SetLanguageSwitch();
  SetSwitchLabels();
}

void SettingModule::SetSwitchLabels() {
  auto label = [this](const char* widget, const char* key) {
    if (auto* t = FindWidget(widget)->text()) t->setText(Text(key));
  };
  label("OptionText_Speed#", GameConst::quickGame ? "Quick" : "Normal");
  label("OptionText_Sound#", GameConst::soundsOpen ? "ON" : "OFF");
  label("OptionText_ShowSuit#", GameConst::showSuit ? "ON" : "OFF");
}

void SettingModule::SetLanguageSwitch() {
  // Language 1 is Turkish; any other number is shown as English, with the slider at 0.
  const bool turkish = LanguageService::Instance()->CurrentLanguage() == 1;
  SetValue(languageSlider, turkish ? 1.f : 0.f);
  if (auto* t = FindWidget("OptionText_Language#")->text()) t->setText(Text(turkish ? "Language_Turkey" : "Language_English"));
}

// ---------------------------------------------------------------------------
// Switches

void SettingModule::OnSpeedValueChange() {
  if (!playSound) return;
  PlaySound(SoundType::SwitchBtn);
  // The exact comparison relies on the slider resting at 0 or 1; a value short of 1 would count as
  // Normal.
  GameConst::quickGame = ValueOf(speedSlider, "speedSlider") == 1.f;
  // At once, even while the dialog holds the tweens.
  engine().time().setTimeScale(GameConst::quickGame ? 2.f : 1.f);
  if (auto* t = FindWidget("OptionText_Speed#")->text()) t->setText(Text(GameConst::quickGame ? "Quick" : "Normal"));
  GameLinks::flurryManager().LogButtonGameSpeed(GameConst::quickGame);
}

void SettingModule::OnSoundValueChange() {
  if (!playSound) return;
  GameConst::soundsOpen = ValueOf(soundSlider, "soundSlider") == 0.f;
  if (GameConst::soundsOpen) {
    // The volume goes up before the click, which would otherwise play at volume 0. Switching the
    // sound off plays no click.
    GameLinks::framework().SetListenerVolume(1.f);
    PlaySound(SoundType::SwitchBtn);
  } else {
    GameLinks::framework().SetListenerVolume(0.f);
  }
  if (auto* t = FindWidget("OptionText_Sound#")->text()) t->setText(Text(GameConst::soundsOpen ? "ON" : "OFF"));
  GameLinks::flurryManager().LogButtonSound(GameConst::soundsOpen);
}

void SettingModule::OnShowSuitChange() {
  if (!playSound) return;
  PlaySound(SoundType::SwitchBtn);
  GameConst::showSuit = ValueOf(showSuitSlider, "showSuitSlider") == 0.f;
  // Comes after showSuit is stored, so that the table can redraw from the new value.
  if (GameModule* table = Table()) table->SetCardSuitBg();
  if (auto* t = FindWidget("OptionText_ShowSuit#")->text()) t->setText(Text(GameConst::showSuit ? "ON" : "OFF"));
  GameLinks::flurryManager().LogButtonShowSuit(GameConst::showSuit);
}

void SettingModule::OnLanguageChange() {
  if (!playSound) return;
  PlaySound(SoundType::SwitchBtn);
  // Stores the choice, reloads the texts and relabels every language label.
  LanguageService::Instance()->CurrentLanguage(static_cast<int>(ValueOf(languageSlider, "languageSlider")));
  SetLanguageSwitch();
  // The other switch labels are written by code and would stay in the old language.
  SetSwitchLabels();
  // The language must be stored before this point: the word pictures, the event and the table
  // texts that follow are all meant for the new one.
  SpriteManger::InitLanguageSprite();
  GameLinks::flurryManager().LogButtonLanguage(LanguageService::Instance()->CurrentLanguage());
  RelabelTableTexts();
  if (GameModule* table = Table()) table->SetGoalText();
}

// Rewrites the bid bubbles and nil flags without touching bids or tricks. The bubble is picked by
// seat, the flag by position in playerInfos: a player at index 2 in seat 0 has bubble 0 and the
// widgets CallNilFlag2# and CallNilText2#.
void SettingModule::RelabelTableTexts() {
  GameModule* table = Table();
  if (!table) return;
  const auto& players = PlayerController::GetInstance()->playerInfos;
  for (size_t i = 0; i < players.size(); ++i) {
    PlayerInfo* p = players[i];
    if (!p) continue;
    const int seat = static_cast<int>(p->seatNumber);
    // A player who has not called yet has no text to translate, and the seat is checked before it
    // is used as an index.
    if (p->hasBeenCallBid && seat >= 0 && seat < static_cast<int>(table->playerBidObjList.size()))
      if (auto* bubble = table->playerBidObjList[seat]->getComponentInChildren<engine::Text>(true))
        bubble->setText(p->isPassBid ? Text("Pass") : std::to_string(p->bidNumber));
    if (p->bidNumber != 0) continue;
    const std::string n = std::to_string(i);
    engine::Image* flag = table->FindWidget("CallNilFlag" + n + "#")->image();
    // A bid number of 0 is not enough on its own: the flag must be showing too, or there is
    // nothing to relabel.
    if (!flag || !flag->enabled()) continue;
    // A single trick breaks the nil: 0 tricks give "Nil" with sprite 0, 1 or more give "Bust" with
    // sprite 1.
    const bool bust = p->getCardTrick > 0;
    if (auto* t = table->FindWidget("CallNilText" + n + "#")->text()) t->setText(Text(bust ? "Bust" : "Nil"));
    const size_t s = bust ? 1 : 0;
    if (s < table->nilSprite.size()) flag->setSprite(table->nilSprite[s]);
  }
}

// ---------------------------------------------------------------------------
// Buttons

void SettingModule::OnTutorialClick() { UIManager::GetInstance()->LoadModule("RewatchGuideModule", CanvasType::UICanvas); }
void SettingModule::OnRuleClick() { UIManager::GetInstance()->LoadModule("BasicRulesModule", CanvasType::UICanvas); }
void SettingModule::OnStatisticBtnClick() { UIManager::GetInstance()->LoadModule("StatisticModule", CanvasType::UICanvas); }
void SettingModule::OnChangeThemeClick() { UIManager::GetInstance()->LoadModule("ChangeThemModule", CanvasType::UICanvas); }
void SettingModule::OnDoneBtnClick() { CloseThisView(); }

void SettingModule::OnPrivacyPolicyClick() {
  // The provider is asked on each click, so a changed address takes effect without reopening the
  // dialog. No provider and an empty answer end alike, in a warning.
  const std::string page = Statics().privacyPage ? Statics().privacyPage() : std::string();
  if (page.empty()) {
    engine::Log::warning("SettingModule: no privacy page is configured");
    return;
  }
  // The engine opens web addresses only, and without a shell.
  engine().openURL(page);
}

void SettingModule::SetPrivacyPageProvider(std::function<std::string()> provider) {
  Statics().privacyPage = std::move(provider);
}

// ---------------------------------------------------------------------------
// Closing

void SettingModule::CloseThisView() {
  GameConst::SaveGameSetting();
  PlaySound(SoundType::OpenView);
  // The table's setting button paused every tween, so they are set going again before the table is
  // given back and the fade begins.
  engine::Tweens::playAll();
  if (GameModule* table = Table()) table->isLookingOther(false);
  CloseModuleViewAnime();
  // The tutorial replay has just armed a fresh guided game.
  if (GameLinks::guideManager().shouldShowPlayGuide()) GoToNewGuide();
}

// The restart into the guided game: Normal at Junior, the match length kept,
// no interstitial, no game-start event, the play time left running; the skip
// button comes with the new deal.
void SettingModule::GoToNewGuide() {
  // Leaving roundNum unset is what keeps the running match length; RuleGameModeModule::NewGamePlan
  // does the same for an index out of range.
  RestartSequence::Plan plan;
  plan.gameMode = static_cast<int>(GameMode::Normal);
  plan.aiType = static_cast<int>(AiTpye::Junior);
  plan.closeDialogsBeforeMask = false;
  plan.beforeStop = [] { engine::Tweens::playAll(); };
  plan.beforeDeal = [] { UIManager::GetInstance()->LoadModule("SkipBtnModule", CanvasType::OtherCanvas); };
  RestartSequence::Run(plan);
}

void SettingModule::CloseModuleViewAnime() {
  if (bgMaskImage) {
    // The dialog may be gone before the 0.4 seconds are over; the weak reference then yields null
    // and the callback does nothing.
    engine::WeakRef<SettingModule> self = weakAs(this);
    maskFade_ = engine::UiTweens::fade(bgMaskImage, 0.f, kMaskFadeTime)->onComplete([self] {
      if (SettingModule* m = self.get()) m->object()->setActive(false);
    });
  } else {
    // Without a mask there is no fade whose end could switch the object off, so it goes off now.
    object()->setActive(false);
  }
  UIModuleBase::CloseModuleViewAnime();
}

}  // namespace Korvane::Quelt
