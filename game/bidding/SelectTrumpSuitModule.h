#pragma once
// The human declarer's trump choice ("SelectTrumpSuitModule"): four suit
// buttons, bound in the template with their CardSuit. A pick becomes the
// human's trump and the table's suit order (the hands are renumbered and laid
// out again); the panel hides, the dimmer fades in 0.3 s, and the trump then
// flies to the table's emblem (AnimationManager.SelectTrumpSuitAnim). Opening
// writes the round's only snapshot, so a round interrupted here resumes here.
#include "engine/tween/Tween.h"
#include "game/bidding/DecisionDialog.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace Korvane::Quelt {

class SelectTrumpSuitModule : public DecisionDialog {
 public:
  static constexpr const char* kModuleName = "SelectTrumpSuitModule";

  // Set in the template: the dimmer, and the button the guided game spotlights.
  engine::Image* bgMask = nullptr;
  engine::Object* guideSelectBtn = nullptr;

  void OpenModuleView() override;
  // Bound to the end of the panel's show animation.
  void OpenFinish();
  // The suit buttons' handler.
  void OnClickTrumpSuit(int cardSuitIndex);
  static void AddSelectTrumpState();

  // The button of a suit ("SpadeBtn#", "HeartBtn#", "DiamondBtn#", "ClubBtn#").
  engine::Button* SuitButton(CardSuit suit) const;

 protected:
  void onCreate() override;
  bool LockedInGuidedGame() const override { return true; }
  void AutoAnswer() override;

 private:
  float maskAlpha_ = 1.f;
  engine::TweenPtr maskFade_;
};

}  // namespace Korvane::Quelt
