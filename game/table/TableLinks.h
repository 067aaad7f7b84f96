#pragma once
// Where the table screen reaches the layers above and beside it: the avatars,
// the toasts, the ad client, the rating prompt, the theme dialog and the 3-5-8
// exchange dialog live in the profile, guide, services and bidding layers,
// which the table may not include. Each registers itself here at
// start-up; an empty slot answers with a stand-in whose every call does
// nothing. Slots are cleared on every new Engine.
#include "game/table/IADClient.h"
#include "game/table/IChangeThemModule.h"
#include "game/table/IHeadInfoManger.h"
#include "game/table/IRateStrategy.h"
#include "game/table/IRewardSwapModule.h"
#include "game/table/ITipsManager.h"

namespace Korvane::Quelt {

class TableLinks {
 public:
  static IHeadInfoManger& headInfoManger();
  static ITipsManager& tipsManager();
  static IADClient& adClient();
  static IChangeThemModule& changeThemModule();
  static IRateStrategy& rateStrategy();
  static IRewardSwapModule& rewardSwapModule();

  static void Set(IHeadInfoManger* link);
  static void Set(ITipsManager* link);
  static void Set(IADClient* link);
  static void Set(IChangeThemModule* link);
  static void Set(IRateStrategy* link);
  static void Set(IRewardSwapModule* link);

  static void Reset();
};

}  // namespace Korvane::Quelt
