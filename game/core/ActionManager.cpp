/*
 * Passes the video pay-out event on to its subscribers and registers a reset that drops them all.
 */
#include "game/core/ActionManager.h"

#include "engine/core/StaticResets.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { ActionManager::Reset(); });
}

void ActionManager::VideoADReward() {
  if (onVideoADReward.empty()) return;
  onVideoADReward.invoke();
}

void ActionManager::Reset() { onVideoADReward.clear(); }

}  // namespace Korvane::Quelt
