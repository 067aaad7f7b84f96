#pragma once
// The notice: the module "RuleAttentionModule" on UICanvas, a covering message
// with a continue button. Its title and its continue button are pictures of
// words in the current language, set once on its first frame; the continue
// picture is never wider than 340 units. While it shows, the table is dimmed
// and covered; Continue and the back key give the table back.
//
// Nothing in the game opens it yet; its message (the rules of the modes are
// under Settings, Rules) waits for a moment that calls for it.
#include "engine/core/WeakRef.h"
#include "framework/ui/UIModuleBase.h"

namespace Korvane::Quelt {

class GameModule;

class RuleAttentionModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  static constexpr float kContinueMaxWidth = 340.f;

  void OpenModuleView() override;
  void CloseThisView() override;
  virtual void SetLanguageImage();
  void OnBtnClick();

  static void RegisterType();

 protected:
  void onFirstFrame() override;

 private:
  GameModule* Table();

  engine::WeakRef<GameModule> _gameModule;
};

}  // namespace Korvane::Quelt
