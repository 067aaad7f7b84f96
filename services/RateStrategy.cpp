/*
 * Offers the rating prompt when enough rounds have been played for the next showing.
 * TryShowRateDialog gathers the counts, asks ShouldShowRateDialog and loads the dialog; the
 * showing count and the final answer live in the engine's preferences.
 */
#include "services/RateStrategy.h"

#include "engine/core/Engine.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameLinks.h"

namespace Korvane::Quelt {

RateStrategy& RateStrategy::Link() {
  static RateStrategy link;
  return link;
}

void RateStrategy::TryShowRateDialog() {
  const int gameCount = GameLinks::playerAchievement().GetAllRoundCount();
  const int showCount = GetShowRateCount();
  if (!ShouldShowRateDialog(gameCount, showCount)) return;
  SetShowRateCount(showCount + 1);
  KorvaneFrame::UI::UIManager::GetInstance()->LoadModule("RateDialog", KorvaneFrame::UI::CanvasType::UICanvas);
}

bool RateStrategy::ShouldShowRateDialog(int gameCount, int showCount) {
  // Each count has its own threshold, so showings are never skipped: with 12 rounds and none shown
  // yet, three successive calls each show one. From a count of 3 on, nothing matches.
  const bool due = (gameCount >= 2 && showCount == 0) || (gameCount >= 5 && showCount == 1) ||
                   (gameCount >= 10 && showCount == 2);
  return due && !GetHasRated();
}

int RateStrategy::GetShowRateCount() { return engine::Engine::current().prefs().getInt(showRateDialogCountKey, 0); }

void RateStrategy::SetShowRateCount(int showCount) {
  engine::Engine::current().prefs().setInt(showRateDialogCountKey, showCount);
}

// Only the key's presence matters; the stored 1 is not read.
bool RateStrategy::GetHasRated() { return engine::Engine::current().prefs().hasKey(hasRateAppKey); }

void RateStrategy::SetHasRated() { engine::Engine::current().prefs().setInt(hasRateAppKey, 1); }

}  // namespace Korvane::Quelt
