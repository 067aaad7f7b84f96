#pragma once
// One toast: the object made from the template "TipsTextObj" (tagged
// "TextAtt"). It rises to its place while it fades in, stays for showTime and
// fades out, on unscaled time, so it keeps its pace in quick game and under a
// tip window that stops the game's clock; then it destroys itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class TipsTextObj : public engine::Component {
 public:
  // The local height the toast rises to, and the times of its animation.
  static constexpr float kRestY = -50.f;
  static constexpr float kRiseTime = 1.3f, kFadeInTime = 1.f, kFadeOutTime = 0.5f;

  engine::CanvasGroup* myCanvasGroup = nullptr;
  engine::Text* tipText = nullptr;
  float showTime = 0.f;
  engine::Sequence::Ptr destroySeq;

  // The text of tipsKey, with extraInfo as {0} when there is one.
  void InitTips(float showTime, const std::string& tipsKey, const std::string& extraInfo);
  // A finished text.
  void InitCardSuitTips(float showTime, const std::string& cardSuitStr);

  // The template type "TipsTextObj": myCanvasGroup and tipText by path.
  static void RegisterType();

 protected:
  void onDestroy() override;

 private:
  void Show(float time, const std::string& text);
  bool ended_ = false;
};

}  // namespace Korvane::Quelt
