#pragma once
// The long tip ("PlayGuideModule_LongTip", on UICanvas): a banner over the
// human's seat with a rule that names one or two suits by their symbols. It
// takes no touches and leaves the game running; the table puts it away on the
// human's next card. Nothing in the game's flow opens it today.
#include "framework/ui/UIModuleBase.h"
#include "game/core/GameTypes.h"

namespace engine {
class Text;
}

namespace Korvane::Quelt {

class LongTipPlayGuideModule : public KorvaneFrame::UI::UIModuleBase {
 public:
  static constexpr const char* kModuleName = "PlayGuideModule_LongTip";

  engine::Text* guideContentText = nullptr;
  bool hasInit = false;

  void OpenModuleView() override;
  // The language text of the key with the suits' symbols as {0} (and {1}).
  void SetGuideText(const std::string& tipsKey, CardSuit cardSuit);
  void SetGuideText(const std::string& tipsKey, CardSuit cardSuit0, CardSuit cardSuit1);
  static std::string GetSuitStr(CardSuit cardSuit);
  void CloseThisView() override;

  static void Register();

 private:
  void SetText(const std::string& tipsKey, std::initializer_list<std::string> symbols);
};

}  // namespace Korvane::Quelt
