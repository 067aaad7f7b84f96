#pragma once
// Play time of the current round and match in seconds, counting only the time
// in which the app has focus. A span runs from a mark (round start or regained
// focus) to its fold into the round time (lost focus, destruction or the round's
// end); everything lives in the preference store and so survives restarts.
#include <string>

#include "engine/locale/DateTime.h"
#include "framework/tool/SingletonMono.h"

class TimerManager : public qxUtil::SingletonMono<TimerManager> {
 public:
  static constexpr const char* Key_Round_Has_Spend_Time = "Key_Round_Has_Spend_Time";
  static constexpr const char* Key_Game_Has_Spend_Time = "Key_Game_Has_Spend_Time";
  static constexpr const char* Key_Round_Last_Recorded_Time = "Key_Round_Recorded_Time";

  float RoundHasSpendTime() const;
  void RoundHasSpendTime(float seconds);
  float GameHasSpendTime() const;
  void GameHasSpendTime(float seconds);

  // The mark: set to now when a round starts, deleted once folded.
  void SetRecordedTime();
  void ClearRecordedTime();
  // A local date and time under a key, as "MM/dd/yyyy HH:mm:ss" of the invariant
  // culture. Reading an absent, empty or unreadable value gives now.
  void SetDate(const std::string& key, const engine::DateTime& value);
  engine::DateTime GetDate(const std::string& key) const;

  // The round's play time including the running span, in whole seconds.
  int GetRoundHasSpendTime() const;
  void UpdateTimerState();
  void OnRoundEnd();
  void RevertToRound();
  void RevertToGame();
  // Minutes with one decimal in the process culture. The round text includes
  // the running span, so the round end reports the time actually played.
  std::string GetRoundTimeStr() const;
  std::string GetGameTimeStr() const;

 protected:
  void onFocus(bool focused) override;
  void DestroyFunc() override;

 private:
  std::chrono::system_clock::time_point now() const;
};
