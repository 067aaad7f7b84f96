#pragma once
// How numbers, dates and letter case are written for a culture. The game knows
// three: the invariant culture (a first start and stored time marks), English
// (United States) and Turkish (Turkey). Every number or date the game shows or
// stores as text goes through one of these, so that "2.5" and "2,5" never mix.
//
// Composite formats follow the usual brace form: "{0}", "{1:N1}", "{0:f1}",
// "{0}/{1}", with "{{" and "}}" for literal braces. Number specifiers: F/f and
// N/n with a count of decimals (default 2), D/d with a minimum count of digits,
// G or none for the shortest text that reads back to the same number. Rounding
// is half away from zero on the exact value.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/locale/DateTime.h"

namespace engine {

class Culture {
 public:
  enum class Id { Invariant, EnUS, TrTR };
  using Arg = std::variant<long long, double, float, std::string>;

  static const Culture& invariant();
  static const Culture& enUS();
  static const Culture& trTR();
  static const Culture& byId(Id id);

  // The process's culture: the device's until the game sets one. A new Engine
  // puts it back to the device's.
  static const Culture& current();
  static void setCurrent(const Culture& culture);

  Id id() const { return id_; }
  // "" for the invariant culture, else "en-US" or "tr-TR".
  const std::string& name() const { return name_; }
  char decimalSeparator() const { return decimal_; }
  char groupSeparator() const { return group_; }
  const std::string& shortDatePattern() const { return shortDate_; }
  const std::string& longTimePattern() const { return longTime_; }

  // Composite formatting with this culture's number rules.
  std::string formatArgs(std::string_view pattern, const std::vector<Arg>& args) const;
  template <class... A>
  std::string format(std::string_view pattern, const A&... args) const {
    return formatArgs(pattern, {toArg(args)...});
  }
  // One value with one specifier ("N1", "f1", "D2", "").
  std::string formatValue(const Arg& value, std::string_view spec) const;
  // A number as this culture writes it (optional minus, digits, group
  // separators, one decimal separator); nothing for anything else.
  std::optional<double> parseNumber(std::string_view text) const;

  // Dates by a custom pattern (d, dd, M, MM, yyyy, H, HH, h, hh, m, mm, s, ss, tt).
  std::string formatDate(const DateTime& value, std::string_view pattern) const;
  std::string shortDate(const DateTime& value) const { return formatDate(value, shortDate_); }
  // The general date and time: short date, a blank, long time.
  std::string generalDateTime(const DateTime& value) const;
  std::optional<DateTime> parseDate(std::string_view text, std::string_view pattern) const;
  std::optional<DateTime> parseShortDate(std::string_view text) const { return parseDate(text, shortDate_); }
  // The general form, or the short date alone (time 00:00:00).
  std::optional<DateTime> parseDateTime(std::string_view text) const;

  // Upper case of UTF-8 text by this culture's rules: Turkish maps i to İ and
  // keeps ı's partner I; the others map both i and ı to I.
  std::string toUpper(std::string_view text) const;

 private:
  Culture(Id id, std::string name, char decimal, char group, std::string shortDate, std::string longTime);

  static Arg toArg(int v) { return static_cast<long long>(v); }
  static Arg toArg(long v) { return static_cast<long long>(v); }
  static Arg toArg(long long v) { return v; }
  static Arg toArg(unsigned v) { return static_cast<long long>(v); }
  static Arg toArg(double v) { return v; }
  static Arg toArg(float v) { return v; }
  static Arg toArg(const std::string& v) { return v; }
  static Arg toArg(std::string_view v) { return std::string(v); }
  static Arg toArg(const char* v) { return std::string(v ? v : ""); }

  std::string fixed(double value, int decimals, bool grouped) const;

  Id id_;
  std::string name_;
  char decimal_;
  char group_;
  std::string shortDate_;
  std::string longTime_;
};

// Appends one code point to UTF-8 text.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
