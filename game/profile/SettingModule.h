#pragma once
// The settings dialog: the module "SettingModule" on UICanvas, opened by the
// table's setting button (which raises GameModule.isLookingOther and pauses
// every tween). Four two-position switches (game speed, sound, suit hints,
// language) take effect at once; the current table theme, card face and card
// back are shown; the rules, statistics, themes and tutorial buttons open their
// dialogs over this one. Done and the back key save the settings file, resume
// the tweens, give the table back and fade the dialog out.
//
// Opening asks for the banner ad and shows it. Each switch sends its
// analytics event. The privacy button opens the configured privacy page (a
// web address, which the services name through SetPrivacyPageProvider). When
// the tutorial replay has just armed the guided game, closing restarts the
// match as a fresh guided game (GoToNewGuide).
//
// Switches (slider value 0 / 1): speed Normal / Quick, sound On / Off, suit
// hints On / Off, language English / Turkish.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "framework/ui/UIModuleBase.h"

namespace engine {
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace Korvane::Quelt {

class GameModule;

class SettingModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  // Set in the template.
  engine::Slider* speedSlider = nullptr;
  engine::Slider* soundSlider = nullptr;
  engine::Slider* showSuitSlider = nullptr;
  engine::Slider* languageSlider = nullptr;
  engine::Image* bgMaskImage = nullptr;
  // The small logo of each table theme, by theme index.
  std::vector<SpritePtr> themeLogoSprites;
  engine::Color defaultColor{0.f, 0.f, 0.f, 0.4392157f};
  // The switch handlers act only while raised; lowered while the switches are set from the settings.
  bool playSound = false;

  void OpenModuleView() override;
  void CloseThisView() override;
  void CloseModuleViewAnime() override;

  // Handlers bound in the template.
  void OnDoneBtnClick();
  void OnSpeedValueChange();
  void OnSoundValueChange();
  void OnShowSuitChange();
  void OnLanguageChange();
  void OnTutorialClick();
  void OnRuleClick();
  void OnStatisticBtnClick();
  void OnChangeThemeClick();
  void OnPrivacyPolicyClick();

  // The theme dialog shows its pick here.
  void SetThemeLogo(int themeIndex);
  void InitThemeState();
  void SetActiveStart();
  // The shared restart, into a Normal guided game at Junior.
  void GoToNewGuide();

  // The privacy page's address; none until the services name it (the button then only warns).
  static void SetPrivacyPageProvider(std::function<std::string()> provider);

 protected:
  // The activation steps: each opening, and again when the statistics screen gives the dialog back.
  void onEnable() override;

 private:
  // The table, found on first use and kept; null when there is none.
  GameModule* Table();
  // The speed, sound and suit-hint labels from the settings.
  void SetSwitchLabels();
  // The language slider and its label from the current language.
  void SetLanguageSwitch();
  // The table texts the bidding wrote by code, in the new language.
  void RelabelTableTexts();

  engine::WeakRef<GameModule> _gameModule;
  engine::TweenPtr maskFade_;
};

}  // namespace Korvane::Quelt
