#pragma once
// The skip question of the guided game ("SkipGuideModule", on OtherCanvas),
// opened by the skip button; its dim (bgMask) covers the game. Yes, while the
// table's mode actions are usable, ends the guided game (stored as done, the
// tips left as they are) and throws the round away through the shared restart:
// an ordinary Normal match at Junior, the length kept, dealt 0.4 s later, with
// every window of the round and of the guide closed, the spotlight removed and
// the game's time scale given back (a step or tip window may have stopped it).
// No, or the back key, lets the guided game go on. Its fades run on unscaled
// time, so they end even when the game stood still under a window.
#include <array>

#include "engine/tween/Tween.h"
#include "framework/ui/UIModuleBase.h"
#include "game/guide/GuideWindow.h"

namespace engine {
class Image;
}

namespace Korvane::Quelt {

class GameModule;

class SkipGuideModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  static constexpr const char* kModuleName = "SkipGuideModule";
  static constexpr float kMaskAlpha = 0.5f;
  static constexpr float kNoFadeTime = 0.4f;
  static constexpr float kYesFadeTime = 0.2f;
  // Closed without animation by the skip, in this order (the round's dialogs,
  // the guide's windows, the score sheet).
  static constexpr std::array<const char*, 12> kClosedModules = {
      "BidModule_Normal",      "SelectTrumpSuitModule", "PlayGuide_FirstBid",   "PlayGuide_FirstScore",
      "PlayGuide_SelectTrump", "PlayGuide_FirstDrop",   "PlayGuide_FirstWinner", "PlayGuide_TrumpBroken",
      "PlayGuide_FirstTrump",  "PlayGuide_FollowSuit",  "PlayGuideModule_Tip",   "PointModule"};

  // The dimming background, the template's "bgMask".
  engine::Image* bgMask = nullptr;

  void OpenModuleView() override;
  // Bound in the template.
  void OnYesBtnClick();
  void OnNOBtnClick();
  // The back key: No.
  void CloseThisView() override;

  static void Register();

 protected:
  void onCreate() override;

 private:
  GameModule* gameModule() { return GuideWindow::Table(_gameModule); }
  // The view out, the dim faded away in `seconds` of real time, then the dialog off.
  void FadeOut(float seconds);
  static void CloseGuideWindows();

  engine::WeakRef<GameModule> _gameModule;
  bool answered_ = true;
  engine::TweenPtr maskFade_;
  int fadeGeneration_ = 0;
};

}  // namespace Korvane::Quelt
