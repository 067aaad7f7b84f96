#include "framework/bookkeeping/TimerManager.h"

#include "engine/core/Log.h"
#include "engine/locale/Culture.h"

namespace {
engine::Prefs& prefs() { return engine::Engine::current().prefs(); }
}  // namespace

std::chrono::system_clock::time_point TimerManager::now() const { return engine::Engine::current().time().now(); }

float TimerManager::RoundHasSpendTime() const { return prefs().getFloat(Key_Round_Has_Spend_Time, 0.f); }
void TimerManager::RoundHasSpendTime(float seconds) { prefs().setFloat(Key_Round_Has_Spend_Time, seconds); }
float TimerManager::GameHasSpendTime() const { return prefs().getFloat(Key_Game_Has_Spend_Time, 0.f); }
void TimerManager::GameHasSpendTime(float seconds) { prefs().setFloat(Key_Game_Has_Spend_Time, seconds); }

void TimerManager::SetRecordedTime() { SetDate(Key_Round_Last_Recorded_Time, engine::DateTime::fromTimePoint(now())); }

void TimerManager::ClearRecordedTime() { prefs().deleteKey(Key_Round_Last_Recorded_Time); }

void TimerManager::SetDate(const std::string& key, const engine::DateTime& value) {
  prefs().setString(key, engine::Culture::invariant().generalDateTime(value));
}

engine::DateTime TimerManager::GetDate(const std::string& key) const {
  std::string text = prefs().getString(key);
  if (!text.empty()) {
    if (auto v = engine::Culture::invariant().parseDateTime(text)) return *v;
    // A damaged mark must not add time: it counts as now.
    engine::Log::warning("TimerManager: stored date '" + text + "' under " + key + " is unreadable; taken as now");
  }
  return engine::DateTime::fromTimePoint(now());
}

int TimerManager::GetRoundHasSpendTime() const {
  auto current = now();
  auto mark = GetDate(Key_Round_Last_Recorded_Time).toTimePoint();
  double elapsed = std::chrono::duration<double>(current - mark).count();
  if (elapsed < 0) elapsed = 0;  // clock set back
  return static_cast<int>(elapsed + RoundHasSpendTime());
}

void TimerManager::UpdateTimerState() {
  if (!prefs().hasKey(Key_Round_Last_Recorded_Time)) return;
  RoundHasSpendTime(static_cast<float>(GetRoundHasSpendTime()));
  ClearRecordedTime();
}

void TimerManager::OnRoundEnd() {
  UpdateTimerState();
  GameHasSpendTime(GameHasSpendTime() + RoundHasSpendTime());
}

void TimerManager::RevertToRound() {
  ClearRecordedTime();
  RoundHasSpendTime(0.f);
}

void TimerManager::RevertToGame() {
  ClearRecordedTime();
  RoundHasSpendTime(0.f);
  GameHasSpendTime(0.f);
}

std::string TimerManager::GetRoundTimeStr() const {
  return engine::Culture::current().format("{0:f1}", static_cast<float>(GetRoundHasSpendTime()) / 60.f);
}

std::string TimerManager::GetGameTimeStr() const {
  return engine::Culture::current().format("{0:f1}", GameHasSpendTime() / 60.f);
}

void TimerManager::onFocus(bool focused) {
  if (focused) SetRecordedTime();
  else UpdateTimerState();
}

void TimerManager::DestroyFunc() { UpdateTimerState(); }
