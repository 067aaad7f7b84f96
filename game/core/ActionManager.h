#pragma once
// The rewarded video's pay-out event. The ad service raises it on the main
// thread when a video has paid; the avatar picker and the themes dialog
// subscribe once each and act when the pending reward type is theirs. It sits
// in the game core so that the profile layer can subscribe and the services
// layer can raise it without either including the other.
#include <functional>

#include "framework/tool/Event.h"

namespace Korvane::Quelt {

class ActionManager {
 public:
  using SendMessage = std::function<void()>;

  static inline KorvaneFrame::Tool::Event<> onVideoADReward;

  // Calls every subscriber in the order they subscribed; nothing without one.
  static void VideoADReward();
  static void Reset();
};

}  // namespace Korvane::Quelt
