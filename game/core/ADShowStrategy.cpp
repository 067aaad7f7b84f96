#include "game/core/ADShowStrategy.h"

#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/locale/Culture.h"
#include "game/core/GameData.h"
#include "game/core/GameLinks.h"

namespace Korvane::Quelt {
namespace {
engine::DateTime Now() { return engine::DateTime::fromTimePoint(engine::Engine::current().time().now()); }
}  // namespace

// The five tests in their order; the first that fails answers false. The draw
// passes when it does not exceed the probability, so a strategy passes with
// (showProbability + 1) chances in 100.
bool ADShowStrategy::ShouldShowAD() const {
  auto& e = engine::Engine::current();
  const int draw = e.random().range(0, 100);
  if (draw > showProbability) return false;
  if (GameLinks::playerAchievement().GetAllRoundCount() < notShowRoundCount) return false;
  if (e.prefs().getInt(showRateDialogCountKey, 0) == 0) return false;
  const auto last = LastShowInterstitalTime().toTimePoint();
  const double seconds = std::chrono::duration<double>(e.time().now() - last).count();
  if (seconds < showTimeRange) return false;
  return GameData::todayRoundCount() >= everyDayNotShowRoundCount;
}

// An unreadable stored time counts as absent, so the interval starts again now.
engine::DateTime ADShowStrategy::LastShowInterstitalTime() {
  const std::string text = engine::Engine::current().prefs().getString(lastShowInterstitalTimeKey);
  if (text.empty()) return Now();
  if (auto parsed = engine::Culture::enUS().parseDateTime(text); parsed && parsed->valid()) return *parsed;
  engine::Log::warning("the stored time of the last interstitial \"" + text + "\" cannot be read; counting from now");
  return Now();
}

void ADShowStrategy::LastShowInterstitalTime(const engine::DateTime& value) {
  engine::Engine::current().prefs().setString(lastShowInterstitalTimeKey, engine::Culture::enUS().generalDateTime(value));
}

}  // namespace Korvane::Quelt
