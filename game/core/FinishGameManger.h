#pragma once
// Placeholder: the round end and the score sheet's opening. It counts the
// round and hands over to the score sheet, and after the last trick lowers
// isGame and raises endTurn one second later, where the round-complete banner
// will. Scoring, records and the banner come with round scoring itself.
#include "framework/tool/SingletonMono.h"

namespace Korvane::Quelt {

class FinishGameManger : public qxUtil::SingletonMono<FinishGameManger> {
 public:
  static inline int roundId = 0;

  void ShowPointModule();
  void CheckRoundEnd();
  static bool IsLastTrickIn();
};

}  // namespace Korvane::Quelt
