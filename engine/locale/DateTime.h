#pragma once
// A calendar date and time of day in local time, to the second. The game stores
// dates as culture-formatted text, so this is the value those texts stand for.
#include <chrono>
#include <compare>

namespace engine {

struct DateTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;

  // Local time of a clock reading; fractions of a second are dropped.
  static DateTime fromTimePoint(std::chrono::system_clock::time_point t);
  // The clock reading of this local time (the first one, when a clock change repeats an hour).
  std::chrono::system_clock::time_point toTimePoint() const;
  DateTime date() const { return {year, month, day, 0, 0, 0}; }
  bool valid() const;

  static int daysInMonth(int year, int month);

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
