#pragma once
// The theme page: the module "ChangeThemModule" on UICanvas, opened from the
// settings dialog. Three table themes (0 free; 1 and 2 each unlocked by one
// rewarded video), two card faces and two card backs. A pick shows at once on
// the table, on the settings dialog and on the cards in play, and is saved in
// the settings file; picking the current one does nothing at all.
//
// The unlock flags are read from the preference "unlockTheme_Key_0" ("1;0;0")
// on the dialog's first frame, once a run; from then on the list in memory is
// the truth. A paid video unlocks its theme at once and stores the flags at
// once; the table's focus return stores them again.
#include <array>
#include <string>

#include "engine/core/WeakRef.h"
#include "framework/ui/UIModuleBase.h"
#include "game/table/IChangeThemModule.h"

namespace Korvane::Quelt {

class GameModule;
class SettingModule;

class ChangeThemModule : public KorvaneFrame::UI::UIModuleBase, public IChangeThemModule {
 public:
  static constexpr int kThemeCount = 3;
  static constexpr int kCardFaceCount = 2;
  static constexpr int kCardBackCount = 2;

  std::array<bool, kThemeCount> themeUnlockStateList{true, false, false};
  // The theme whose unlock video was asked for last.
  int themeClickIndex = 0;

  void OpenModuleView() override;
  void CloseThisView() override;

  // Handlers bound in the template.
  void OnThemeChangeBtnClick(int index);
  void OnUnlockThemeClick(int index);
  void OnCardFaceBtnClick(int index);
  void OnCardBackBtnClick(int index);
  void OnBackBtnClick();

  // The rewarded video paid: unlocks the theme asked for, when the video was for a theme.
  void OnUnlockThemeReward();
  void SaveThemeUnlock() override;
  void InitThemeState();

  // The stored flags: "1" or "0" per theme, joined by ";". Anything but exactly
  // three such parts gives the defaults (theme 0 alone) and clears *valid.
  static std::array<bool, kThemeCount> ParseUnlockState(const std::string& text, bool* valid = nullptr);
  static std::string UnlockStateText(const std::array<bool, kThemeCount>& flags);

  static void RegisterType();

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onDestroy() override;

 private:
  GameModule* Table();
  SettingModule* Settings() const;
  // The content clears the banner; the background still reaches the bottom.
  void OnBannerAdShow();
  void ShowNoAdTips();
  // The gold frame onto the chosen button.
  void MoveFrame(const std::string& frame, const std::string& button);

  engine::WeakRef<GameModule> _gameModule;
  int rewardSubscription_ = 0;
};

}  // namespace Korvane::Quelt
