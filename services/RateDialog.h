#pragma once
// The rating prompt, the module "RateDialog" on UICanvas: five stars pop in
// one after another and pulse (on unscaled time, so quick game does not hurry
// them) while the face pleads. Five stars open the app's store page; one to
// four turn the dialog into a feedback offer, whose button sends a support
// e-mail with a screenshot of this very frame. Cancel declines (for good at the
// third showing); the back key only closes it. RateStrategy decides when it
// shows.
//
// Every showing starts afresh (texts, buttons, stars, the intro and the face),
// and the dialog switches itself off when its view has finished hiding.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIModuleBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class EmotionAnime;

class RateDialog : public KorvaneFrame::UI::UIModuleBase {
 public:
  static constexpr const char* kScreenshotName = "EmailScreenCapture.jpg";
  static constexpr const char* kSupportTitle = "Support (Quelt)";

  // Set in the template.
  engine::Button* cancelBtn = nullptr;
  engine::Button* feedBackBtn = nullptr;
  std::array<engine::Button*, 5> starBtns{};
  engine::Image* divideImage = nullptr;
  std::array<engine::Image*, 5> starImags{};
  EmotionAnime* emotionAnime = nullptr;
  engine::CanvasGroup* starsCanvasGroup = nullptr;
  engine::Text* cancelText = nullptr;

  std::vector<engine::TweenPtr> allTween;
  int starCount = 0;

  void CloseThisView() override;

  void OnCancelBtnClick();
  void OnFeedBackBtnClick();
  // The star handler: the stars up to starCount filled, then the answer they give.
  void UpdateStarState();

  // The support e-mail's text: room for the player's words, then the device and app versions.
  static std::string SupportEmailBody();

  // "RateDialog" in the template registry:
  //   <RateDialog myUIView="." cancelBtn="..." feedBackBtn="..." starBtns="5 paths" divideImage="..."
  //               starImags="5 paths" emotionAnime="..." starsCanvasGroup="..." cancelText="..."/>
  static void RegisterType();

 protected:
  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;

 private:
  void PlayStarAnim();
  void StopStarAnim();
  void OpenReview();
  void CloseDialog();

  static engine::Routine _PlayStarAnim(engine::WeakRef<RateDialog> self);
  static engine::Routine OpenStorePage();
  static engine::Routine ScreenCaptureAndSendEmail();
  // --autoplay: once the stars can be tapped, the prompt is put away as the
  // back key would (nothing answered, nothing stored).
  static engine::Routine AutoDismiss(engine::WeakRef<RateDialog> self);

  engine::RoutineHandle starAnim_;
};

}  // namespace Korvane::Quelt
