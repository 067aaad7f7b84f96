#pragma once
// The human's Spades bid ("BidModule_Spades"): fourteen numbers, nil (0) to
// 13, all usable whatever the others bid, and a confirm button "Bid#". A pick
// writes the human's bid, lights its button and frames it with the one
// "WhiteEdge" the dialog owns, and makes "Bid#" usable; picks may change until
// the confirmation, which pops the human's bubble and closes the dialog.
// Picking nil asks for the one-shot nil tip.
#include "engine/core/WeakRef.h"
#include "game/bidding/BidModuleBase.h"

namespace engine {
class Object;
}

namespace Korvane::Quelt {

class BidModule_Spades : public BidModuleBase {
 public:
  static constexpr const char* kModuleName = "BidModule_Spades";
  BidModule_Spades() : BidModuleBase(kModuleName) {}
  static void OpenBidDialog(bool openAnyway) { BidModuleBase::OpenBidDialog(kModuleName, openAnyway); }

  void OpenModuleView() override;
  void InitBidState();
  // The tap handlers of a number and of "Bid#".
  void PickNumber(int n);
  void OnBidBtnClick();

  virtual void SetChooseButtonBright();
  virtual void BackToWhite();
  virtual void UpdateBidBtnState(bool interactable);

  int FirstNumber() const override { return 0; }
  int LastNumber() const override { return 13; }
  // The frame of the chosen number; null while nothing is chosen.
  engine::Object* Edge() const { return edge_.get(); }

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void AutoAnswer() override;

 private:
  engine::WeakRef<engine::Object> edge_;
};

}  // namespace Korvane::Quelt
