#pragma once
// The human's bid dialog of Part ("BidModule_Part"): bids 8 to 13, or Pass;
// with nobody standing, 7 is the bid to beat.
#include "game/bidding/PassBidModule.h"

namespace Korvane::Quelt {

class BidModule_Part : public PassBidModule {
 public:
  static constexpr const char* kModuleName = "BidModule_Part";
  BidModule_Part() : PassBidModule({kModuleName, 8, 13, 7, false}) {}
  static void OpenBidDialog(bool openAnyway) { BidModuleBase::OpenBidDialog(kModuleName, openAnyway); }
};

}  // namespace Korvane::Quelt
