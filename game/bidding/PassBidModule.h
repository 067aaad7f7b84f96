#pragma once
// The human's bid dialog of the modes with a pass (Normal, Part, Gommeli): one
// button per bid of the mode's range and "Pass#". Only bids above the standing
// bid are usable: the highest bid of the seats that have not passed, the
// human's own earlier bid included, or the mode's floor when nobody stands. A
// number makes the human the holder of the highest bid; either answer pops in
// his bubble, whose end lets the bidding go on, and the dialog closes.
//
// The three modes differ only in their range, floor and guided-game handling
// (BidModule_Normal, BidModule_Part, BidModule_Gommeli).
#include <string>

#include "game/bidding/BidModuleBase.h"

namespace Korvane::Quelt {

class PassBidModule : public BidModuleBase {
 public:
  struct Range {
    const char* moduleName;
    int first, last;  // the number buttons
    int floor;        // the standing bid when nobody stands
    bool guided;      // taps wait for the guided game's first-bid window
  };

  void OpenModuleView() override;
  // Bound to the end of the view's show animation.
  void OpenFinished();

  // The tap handlers of a number button and of "Pass#".
  void ChooseNumber(int n);
  void ChoosePass();

  void InitBidState();
  virtual void BackToWhite();
  virtual void SetChooseButtonBright();

  int FirstNumber() const override { return range_.first; }
  int LastNumber() const override { return range_.last; }
  // The bid to beat.
  int StandingBid() const;

 protected:
  explicit PassBidModule(const Range& range) : BidModuleBase(range.moduleName), range_(range) {}
  void onFirstFrame() override;
  bool LockedInGuidedGame() const override { return range_.guided; }
  void AutoAnswer() override;

 private:
  // The answer: bubble, dialog closed.
  void Answer(PlayerInfo* human);

  Range range_;
};

}  // namespace Korvane::Quelt
