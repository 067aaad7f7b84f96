#pragma once
// The human's bid dialog of Gommeli ("BidModule_Gommeli"): bids 8 to 16, or Pass;
// with nobody standing, 7 is the bid to beat. Sixteen cards a hand: bids above
// 13 are offered to the human, though no computer makes one.
#include "game/bidding/PassBidModule.h"

namespace Korvane::Quelt {

class BidModule_Gommeli : public PassBidModule {
 public:
  static constexpr const char* kModuleName = "BidModule_Gommeli";
  BidModule_Gommeli() : PassBidModule({kModuleName, 8, 16, 7, false}) {}
  static void OpenBidDialog(bool openAnyway) { BidModuleBase::OpenBidDialog(kModuleName, openAnyway); }
};

}  // namespace Korvane::Quelt
