#pragma once
// What the bidding adds before its templates load: the template types of the
// human's bid dialogs ("BidModule_Normal", "BidModule_Part",
// "BidModule_Gommeli", "BidModule_Spades"), of the trump dialog
// ("SelectTrumpSuitModule") and of the kitty and 3-5-8 exchange dialogs
// ("SwapCardsModule", "RewardSwapModule"), with their handler methods. Template parts are
// attributes named after the fields, holding paths or sprite lists. Call once
// per engine, after the framework's components; calling again does no harm.
namespace Korvane::Quelt {

class BiddingComponents {
 public:
  static void Register();
};

}  // namespace Korvane::Quelt
