#pragma once
// The statistics screen: the module "StatisticModule" on UICanvas, opened by
// the settings dialog's statistics button. It shows one mode's record at a
// time under five mode tabs, starting on the running match's mode every time
// it opens (after reading the five files again, so that a game just finished
// shows). While it is open the settings dialog is switched off; closing it
// (a tap on the dimmed backdrop, the back key) brings the settings back.
//
// A number of 0 reads "-" (games, rounds, declarer rounds, best and average
// round score; "-" too for no game in the last five); the streaks and the
// shut-outs show their 0. Numbers follow the process's culture: "2(66.7%)",
// "2(66,7%)" in Turkish. The declarer row shows only in the modes that count
// declarers (Normal, Part, Gommeli).
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "framework/ui/UIModuleBase.h"
#include "game/core/GameTypes.h"

namespace engine {
class Image;
}

namespace Korvane::Quelt {

class StatisticModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  // The dimmed backdrop ("RankInfoMask#") and its colour while open.
  engine::Image* bgMaskImage = nullptr;
  engine::Color defaultColor{0.f, 0.f, 0.f, 0.4392157f};
  // The mode whose record is shown.
  GameMode selectMode = GameMode::Normal;

  void OpenModuleView() override;
  void CloseThisView() override;
  // Hides the panel; the backdrop fades after it and then the screen switches off.
  void CloseModuleViewAnime() override;
  // Bound in the template: the backdrop.
  virtual void ClickEmpty();
  // Fills the rows with the mode's record; nothing for a value outside the five modes.
  virtual void SetRankInfo(GameMode gameMode);
  // A mode's tab.
  void OnModeTabClick(GameMode mode);

 protected:
  void onCreate() override;
  void onEnable() override;

 private:
  void SetText(const char* widget, const std::string& text);
  engine::TweenPtr maskFade_;
};

}  // namespace Korvane::Quelt
