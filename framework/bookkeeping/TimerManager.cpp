#include "framework/bookkeeping/TimerManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/locale/Culture.h"

namespace {
engine::Prefs& prefs() { return engine::Engine::current().prefs(); }

// The clock holds the years 1678 to 2261 only; a stored mark outside these years is damage.
constexpr int kFirstYear = 1900, kLastYear = 2200;

// Every play time ends up as whole seconds in an int.
constexpr double kMaxSeconds = std::numeric_limits<int>::max();
// What is stored saturates below that: the largest float that is not above it
// (INT_MAX itself rounds up to 2^31 as a float, which the reader refuses).
constexpr float kMaxStoredSeconds = 2147483520.f;
static_assert(kMaxStoredSeconds <= kMaxSeconds);
float Stored(float seconds) { return std::min(seconds, kMaxStoredSeconds); }

// A stored play time; a negative one, or one beyond what an int holds, is
// damage and reads as 0.
float StoredSeconds(const char* key) {
  const float seconds = prefs().getFloat(key, 0.f);
  if (seconds >= 0.f && seconds <= kMaxSeconds) return seconds;
  engine::Log::warning(std::string("TimerManager: stored play time ") + std::to_string(seconds) + " under " + key +
                       " is out of range; read as 0");
  return 0.f;
}
}  // namespace

std::chrono::system_clock::time_point TimerManager::now() const { return engine::Engine::current().time().now(); }

float TimerManager::RoundHasSpendTime() const { return StoredSeconds(Key_Round_Has_Spend_Time); }
void TimerManager::RoundHasSpendTime(float seconds) { prefs().setFloat(Key_Round_Has_Spend_Time, Stored(seconds)); }
float TimerManager::GameHasSpendTime() const { return StoredSeconds(Key_Game_Has_Spend_Time); }
void TimerManager::GameHasSpendTime(float seconds) { prefs().setFloat(Key_Game_Has_Spend_Time, Stored(seconds)); }

void TimerManager::SetRecordedTime() { SetDate(Key_Round_Last_Recorded_Time, engine::DateTime::fromTimePoint(now())); }

void TimerManager::ClearRecordedTime() { prefs().deleteKey(Key_Round_Last_Recorded_Time); }

void TimerManager::SetDate(const std::string& key, const engine::DateTime& value) {
  prefs().setString(key, engine::Culture::invariant().generalDateTime(value));
}

engine::DateTime TimerManager::GetDate(const std::string& key) const {
  std::string text = prefs().getString(key);
  if (!text.empty()) {
    auto v = engine::Culture::invariant().parseDateTime(text);
    if (v && v->year >= kFirstYear && v->year <= kLastYear) return *v;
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
  const double total = elapsed + RoundHasSpendTime();
  // A mark centuries old is damage too: its span counts as nothing.
  if (total > kMaxSeconds) {
    engine::Log::warning("TimerManager: the span since the stored mark is out of range; counted as 0");
    return static_cast<int>(RoundHasSpendTime());
  }
  return static_cast<int>(total);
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
