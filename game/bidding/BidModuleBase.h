#pragma once
// What the human's bid dialogs of every mode share: a number button for every
// bid of the mode's range ("{n}#"), opened at the human's bidding turn (except
// while a round is being resumed, unless the loop insists), the round's first
// decision snapshot, the human's hand turned face up, the idle hint (a toast
// "BidTips" after 30 s, 90 s in quick game, unless a choice is pending), and
// the closing: the view hides and 0.4 s later the dialog switches off, which
// drops a hint still pending. Auto-play bids by the human seat's computer rule.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/tool/DelayManager.h"
#include "game/bidding/DecisionDialog.h"

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Korvane::Quelt {

class BidModuleBase : public DecisionDialog {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  // Set in the template: the hint's anchor; the number faces [0] usable, [1]
  // chosen, [2] unusable; the confirm faces [0] usable, [1] unusable.
  engine::RectTransform* tipsTrans = nullptr;
  std::vector<SpritePtr> numSprites;
  std::vector<SpritePtr> bidSprites;
  DelayManager::Handle delayFun;
  engine::Object* chooseBidBoard = nullptr;
  // A pick waits for its confirmation: no idle hint.
  bool isClickBid = false;

  // Loads and opens the dialog of that name on UICanvas, unless a round is being resumed and not openAnyway.
  static void OpenBidDialog(const std::string& moduleName, bool openAnyway);
  static void AddChooseBidState();

  void CloseThisView() override;
  void CloseModuleViewAnime() override;

  void ShowTips();
  void DestroyTips();

  // The bids the dialog offers, and the button of one.
  virtual int FirstNumber() const = 0;
  virtual int LastNumber() const = 0;
  engine::Button* NumberButton(int n) const;
  engine::Image* NumberImage(int n) const;
  void SetNumberFace(int n, int spriteIndex);

 protected:
  explicit BidModuleBase(std::string moduleName) : moduleName_(std::move(moduleName)) {}
  void onCreate() override;
  void onDisable() override;
  // The opening's shared tail: the idle hint's wait, the view's show, the hand face up.
  void FinishOpening();
  // Binds, once in the dialog's life, every number button to onNumber(n) and
  // the other button ("Pass#", "Bid#") to onOther.
  void BindButtons(std::function<void(int)> onNumber, const std::string& other, std::function<void()> onOther);
  const std::string& ModuleName() const { return moduleName_; }

 private:
  std::string moduleName_;
  bool handlersBound_ = false;
};

}  // namespace Korvane::Quelt
