#pragma once
// Placeholder: the loading screen. It runs the parts of the start-up sequence
// that exist (the new-game flag, today's round count, the strategy file and
// the losing streak, the settings file) and 0.5 s later lets the flow deal.
// The resume flag is not read: resuming needs the decision snapshots. The
// screen itself, the dates, the culture, the preloads and the analytics come
// with the start-up sequence.
#include "engine/core/Component.h"

namespace Korvane::Quelt {

class LobbyModule : public engine::Component {
 public:
  static void GameInit();
  void StartGame();

 protected:
  void onCreate() override;
  void onFirstFrame() override;
};

}  // namespace Korvane::Quelt
