/*
 * Converts between clock readings and local calendar fields through the C library's time
 * functions, and checks that the fields name a real date and time.
 */
#include "engine/locale/DateTime.h"

#include <ctime>

namespace engine {

DateTime DateTime::fromTimePoint(std::chrono::system_clock::time_point t) {
  // Floors before converting, so a time before 1970 also drops to the earlier second: half a
  // second before the epoch becomes -1, not 0.
  std::time_t secs = std::chrono::system_clock::to_time_t(
      std::chrono::floor<std::chrono::seconds>(t));
  std::tm tm{};
  localtime_r(&secs, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::chrono::system_clock::time_point DateTime::toTimePoint() const {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // -1 lets mktime work out whether daylight saving applies; 0 would claim standard time and shift
  // summer times by the offset.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

int DateTime::daysInMonth(int y, int m) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A bad month gives 0 days, which also keeps the table index in range.
  if (m < 1 || m > 12) return 0;
  // So February has 28 days in 1900 but 29 in 2000.
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

bool DateTime::valid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

}  // namespace engine
