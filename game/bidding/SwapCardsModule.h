#pragma once
// The human declarer's kitty exchange ("SwapCardsModule", Gommeli and Fixed).
// He taps four cards of his hand (the card input and his SimpleAI keep them
// lifted, in tapping order; a fifth is refused) and confirms: kitty card i
// takes the hand slot of the i-th card tapped, the four buried cards count as
// out of play, the exchange's animation runs (SimpleAI.SwapCardsAnimIE), the
// buried cards go to the deck, the dialog hides, and 0.2 s later the human
// leads the first trick. Opening writes the round's only snapshot. Auto-play
// buries the four cards the human seat's computer rule picks.
#include <array>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/tool/CoroutineHandler.h"
#include "game/bidding/DecisionDialog.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Korvane::Quelt {

class CardInstance;

class SwapCardsModule : public DecisionDialog {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  using CoroutineHandler = KorvaneFrame::Tool::Extend::CoroutineHandler;
  static constexpr const char* kModuleName = "SwapCardsModule";

  // Set in the template: the confirm button, and its faces [0] waiting, [1] ready or pressed.
  engine::RectTransform* SwapCards = nullptr;
  std::vector<SpritePtr> BtnSprites;
  // The confirm has been pressed.
  bool isOnClick = false;
  // The running exchange animation.
  std::shared_ptr<CoroutineHandler> swapCardAinmCor;

  void OpenModuleView() override;
  // Bound to the end of the view's show animation: the instruction fades in.
  void OpenFinished();
  // The confirm button's handler.
  void OnClickSwapCards();
  // The end of the confirm button's press: it is gone until the next opening.
  void BtnAnimFinished();
  void CloseThisView() override;
  // Bound to the end of the view's hide animation.
  void CloseFinished();
  static void AddSwapCardState();

  engine::Button* ConfirmButton() const;

 protected:
  void onCreate() override;
  void onUpdate() override;
  void AutoAnswer() override;

 private:
  // The confirm button's state and face, and the instruction, as the selection stands.
  void RefreshConfirm();
  // The animation's end: the kitty is the human's, the buried cards in the deck, the dialog closes.
  void Settle(const std::vector<CardInstance*>& buried, const std::array<CardInstance*, 4>& kitty);

  engine::CanvasGroup* tipsGroup_ = nullptr;
  engine::TweenPtr pressTween_;
  // This opening's close has begun (a hide of the view that the dialog did not ask for starts no play).
  bool closing_ = false;
};

}  // namespace Korvane::Quelt
