#pragma once
// Placeholder: one decision snapshot of the running round. The capture of the
// table state comes with the decision snapshots themselves.
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class CancelInit {
 public:
  CancelType cancelType = CancelType::CallBid;
  void SetPro() {}
};

}  // namespace Korvane::Quelt
