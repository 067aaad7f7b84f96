/*
 * Keeps one raw pointer per service in a single static and hands out references, so that callers
 * need no null test. The getters pass their slot through orStandIn, the Set overloads write it,
 * and Reset empties them together. The pointers are not owned: whoever registers a link has to
 * clear its slot before it is destroyed.
 */
#include "game/table/TableLinks.h"

#include "engine/core/StaticResets.h"

namespace Korvane::Quelt {
namespace {

struct Slots {
  IHeadInfoManger* headInfoManger = nullptr;
  ITipsManager* tipsManager = nullptr;
  IADClient* adClient = nullptr;
  IChangeThemModule* changeThemModule = nullptr;
  IRateStrategy* rateStrategy = nullptr;
  IRewardSwapModule* rewardSwapModule = nullptr;
};

Slots& slots() {
  static Slots s;
  return s;
}

engine::StaticReset gReset([] { TableLinks::Reset(); });

template <class T>
T& orStandIn(T* registered) {
  static T standIn;
  return registered ? *registered : standIn;
}

}  // namespace

IHeadInfoManger& TableLinks::headInfoManger() { return orStandIn(slots().headInfoManger); }
ITipsManager& TableLinks::tipsManager() { return orStandIn(slots().tipsManager); }
IADClient& TableLinks::adClient() { return orStandIn(slots().adClient); }
IChangeThemModule& TableLinks::changeThemModule() { return orStandIn(slots().changeThemModule); }
IRateStrategy& TableLinks::rateStrategy() { return orStandIn(slots().rateStrategy); }
IRewardSwapModule& TableLinks::rewardSwapModule() { return orStandIn(slots().rewardSwapModule); }

// The overloads differ only in pointer type, so a bare nullptr is ambiguous; clearing a slot takes
// a typed null pointer.
void TableLinks::Set(IHeadInfoManger* link) { slots().headInfoManger = link; }
void TableLinks::Set(ITipsManager* link) { slots().tipsManager = link; }
void TableLinks::Set(IADClient* link) { slots().adClient = link; }
void TableLinks::Set(IChangeThemModule* link) { slots().changeThemModule = link; }
void TableLinks::Set(IRateStrategy* link) { slots().rateStrategy = link; }
void TableLinks::Set(IRewardSwapModule* link) { slots().rewardSwapModule = link; }

void TableLinks::Reset() { slots() = Slots{}; }

}  // namespace Korvane::Quelt
