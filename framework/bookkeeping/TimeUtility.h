#pragma once
// Fixed spans of time, kept for the game's own arithmetic on dates.
#include <chrono>

namespace Korvane::Quelt {

class TimeUtility {
 public:
  static constexpr std::chrono::seconds OneSecond{1};
  static constexpr std::chrono::seconds OneMinute{60};
  static constexpr std::chrono::seconds OneHour{60 * 60};
  static constexpr std::chrono::seconds OneDay{24 * 60 * 60};
};

}  // namespace Korvane::Quelt
