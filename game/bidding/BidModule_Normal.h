#pragma once
// The human's bid dialog of Normal ("BidModule_Normal"): bids 5 to 13, or Pass;
// with nobody standing, 4 is the bid to beat. During the guided game its taps
// wait for the first-bid window, and bidding 5 closes that window.
#include "game/bidding/PassBidModule.h"

namespace Korvane::Quelt {

class BidModule_Normal : public PassBidModule {
 public:
  static constexpr const char* kModuleName = "BidModule_Normal";
  BidModule_Normal() : PassBidModule({kModuleName, 5, 13, 4, true}) {}
  static void OpenBidDialog(bool openAnyway) { BidModuleBase::OpenBidDialog(kModuleName, openAnyway); }
};

}  // namespace Korvane::Quelt
