#pragma once
// The three interstitial strategies of the strategy file, one per occasion.
#include <optional>
#include <string>

#include "game/core/ADShowStrategy.h"

namespace Korvane::Quelt {

struct StrategyConfig {
  ADShowStrategy nextRoundFullADStrategy;  // after a round that does not end the match
  ADShowStrategy newGameFullAdStrategy;    // after the last round of a match
  ADShowStrategy gameModeFullADStrategy;   // a new game from the set-up dialogs

  // Reads the JSON text leniently: members are matched by name, missing ones
  // stay 0 and unknown ones are ignored. Nothing when the text is not a JSON
  // object; *why then says what is wrong.
  static std::optional<StrategyConfig> FromJson(const std::string& text, std::string* why = nullptr);
  bool operator==(const StrategyConfig&) const = default;
};

}  // namespace Korvane::Quelt
