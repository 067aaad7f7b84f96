/*
 * Pins down how the invariant, US English and Turkish cultures write and read numbers and dates
 * and change letter case, and how the device language selects among them. Most tests call a
 * culture directly and compare exact strings, and where both directions exist they feed written
 * text back to the parser. The last test differs: it changes the process-wide language override
 * and current culture, and so has to restore them before it ends.
 */
#include <gtest/gtest.h>

#include "engine/locale/Culture.h"
#include "engine/locale/DeviceLocale.h"

using engine::Culture;
using engine::DateTime;
using engine::DeviceLocale;

namespace {

// One value and pattern with the text expected from each culture. The value's type matters, since
// the D patterns are used with integers and the f and N patterns with floating-point numbers.
struct FormatCase {
  const char* pattern;
  Culture::Arg value;
  const char* invariant;
  const char* enUS;
  const char* trTR;
};

TEST(Culture, NumberFormatsPerCulture) {
  // Only the N patterns group thousands: 1234.5 stays "1234.50" under F2, while 1234567.25 under
  // N1 becomes "1,234,567.3", its exact tie of .25 rounding up to .3. Turkish swaps the roles of
  // point and comma. D pads the digits and does not count the sign, so -7 under D2 is "-07".
  const FormatCase cases[] = {
      {"{0:f1}", 150.0 / 60.0, "2.5", "2.5", "2,5"},
      {"{0:f1}", 0.0, "0.0", "0.0", "0,0"},
      {"{0:F2}", 1234.5, "1234.50", "1234.50", "1234,50"},
      {"{0:N1}", 66.666666f, "66.7", "66.7", "66,7"},
      {"{0:N1}", 1234567.25, "1,234,567.3", "1,234,567.3", "1.234.567,3"},
      {"{0:N0}", -1500.0, "-1,500", "-1,500", "-1.500"},
      {"{0:N}", 12.0, "12.00", "12.00", "12,00"},
      {"{0:f1}", 0.25, "0.3", "0.3", "0,3"},        // half away from zero on the exact value
      {"{0:f1}", 0.15, "0.1", "0.1", "0,1"},        // 0.15 is just below one half-step
      {"{0:f1}", -0.04, "0.0", "0.0", "0,0"},       // no minus sign on a zero
      {"{0:f1}", 9.96, "10.0", "10.0", "10,0"},     // carry into a new digit
      {"{0}", 2.5f, "2.5", "2.5", "2,5"},
      {"{0}", 42LL, "42", "42", "42"},
      {"{0:D3}", 7LL, "007", "007", "007"},
      {"{0:D2}", -7LL, "-07", "-07", "-07"},
      {"{0}", std::string("W"), "W", "W", "W"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Culture::invariant().formatArgs(c.pattern, {c.value}), c.invariant);
    EXPECT_EQ(Culture::enUS().formatArgs(c.pattern, {c.value}), c.enUS);
    EXPECT_EQ(Culture::trTR().formatArgs(c.pattern, {c.value}), c.trTR);
  }
}

TEST(Culture, CompositeFormats) {
  const auto& inv = Culture::invariant();
  EXPECT_EQ(inv.format("{0}({1:N1}%)", 2, 200.f / 3.f), "2(66.7%)");
  EXPECT_EQ(Culture::trTR().format("{0}({1:N1}%)", 2, 200.f / 3.f), "2(66,7%)");
  EXPECT_EQ(inv.format("{0}/{1}", 3, 5), "3/5");
  // Doubled braces are literal ones: "{{" gives "{", "{0}" gives 1 and "}}" gives "}".
  EXPECT_EQ(inv.format("{{{0}}}", 1), "{1}");
  EXPECT_EQ(inv.format("[Flurry] {0}{{{1}}}", "ev", "k:v"), "[Flurry] ev{k:v}");
  // A placeholder without an argument stays visible rather than failing.
  EXPECT_EQ(inv.format("Follow {0} or {1}", "♠"), "Follow ♠ or {1}");
  EXPECT_EQ(inv.format("no braces"), "no braces");
  // A placeholder that is never closed comes back unchanged.
  EXPECT_EQ(inv.format("{0:N1"), "{0:N1");
}

// The same character means different things: in Turkish "1.234,5" the point groups and the comma
// starts the decimals. Empty text, a second decimal point and letters give no value rather than
// zero or a partial number.
TEST(Culture, ParsesNumbersItWrites) {
  EXPECT_DOUBLE_EQ(*Culture::invariant().parseNumber("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(*Culture::trTR().parseNumber("2,5"), 2.5);
  EXPECT_DOUBLE_EQ(*Culture::trTR().parseNumber("1.234,5"), 1234.5);
  EXPECT_DOUBLE_EQ(*Culture::enUS().parseNumber("-1,234.5"), -1234.5);
  EXPECT_FALSE(Culture::invariant().parseNumber("").has_value());
  EXPECT_FALSE(Culture::invariant().parseNumber("2.5.1").has_value());
  EXPECT_FALSE(Culture::invariant().parseNumber("abc").has_value());
}

TEST(Culture, DatesPerCulture) {
  DateTime t{2024, 3, 5, 14, 5, 9};
  EXPECT_EQ(Culture::invariant().shortDate(t), "03/05/2024");
  EXPECT_EQ(Culture::enUS().shortDate(t), "3/5/2024");
  EXPECT_EQ(Culture::trTR().shortDate(t), "5.03.2024");
  EXPECT_EQ(Culture::invariant().generalDateTime(t), "03/05/2024 14:05:09");
  EXPECT_EQ(Culture::enUS().generalDateTime(t), "3/5/2024 2:05:09 PM");
  EXPECT_EQ(Culture::trTR().generalDateTime(t), "5.03.2024 14:05:09");
  // Half past midnight is hour 12 AM on the twelve-hour clock, not hour 0.
  EXPECT_EQ(Culture::enUS().generalDateTime({2024, 1, 1, 0, 30, 0}), "1/1/2024 12:30:00 AM");

  // The general form keeps the seconds, so it returns t exactly. The short form drops the time, so
  // both parsers must return t.date(); parseDateTime thus accepts a date with no time after it.
  for (const Culture* c : {&Culture::invariant(), &Culture::enUS(), &Culture::trTR()}) {
    SCOPED_TRACE(c->name());
    EXPECT_EQ(c->parseDateTime(c->generalDateTime(t)), t);
    EXPECT_EQ(c->parseShortDate(c->shortDate(t)), t.date());
    EXPECT_EQ(c->parseDateTime(c->shortDate(t)), t.date());
  }
}

TEST(Culture, RejectsDatesItCannotRead) {
  const auto& inv = Culture::invariant();
  EXPECT_FALSE(inv.parseDateTime("").has_value());
  EXPECT_FALSE(inv.parseDateTime("garbage").has_value());
  // Fields are checked against the calendar, not just for being digits: February 30 fails, while
  // February 29 passes below because 2024 is a leap year. 13/01 fails because the invariant order
  // puts the month first.
  EXPECT_FALSE(inv.parseDateTime("02/30/2024 10:00:00").has_value());  // no such day
  EXPECT_FALSE(inv.parseDateTime("13/01/2024").has_value());
  EXPECT_FALSE(inv.parseDateTime("03/15/2024 25:00:00").has_value());
  EXPECT_FALSE(inv.parseDateTime("03/15/2024 10:00:00 extra").has_value());
  // A Turkish short date is not an invariant one, and the other way round.
  EXPECT_FALSE(inv.parseShortDate("15.03.2024").has_value());
  EXPECT_FALSE(Culture::trTR().parseShortDate("03/15/2024").has_value());
  EXPECT_TRUE(inv.parseDateTime("02/29/2024 23:59:59").has_value());
}

TEST(Culture, LocalTimeRoundTrip) {
  DateTime t{2024, 3, 15, 14, 5, 9};
  EXPECT_EQ(DateTime::fromTimePoint(t.toTimePoint()), t);
}

// Turkish maps i to İ and ı to I; the other cultures turn both into I. The lone byte 0xFF is not
// valid UTF-8 and is taken as the code point ÿ, hence Ÿ. Its literal is split because b is a hex
// digit and would otherwise join the escape.
TEST(Culture, UpperCaseWithTurkishI) {
  EXPECT_EQ(Culture::trTR().toUpper("istanbul ılık"), "İSTANBUL ILIK");
  EXPECT_EQ(Culture::enUS().toUpper("istanbul ılık"), "ISTANBUL ILIK");
  EXPECT_EQ(Culture::invariant().toUpper("istanbul"), "ISTANBUL");
  EXPECT_EQ(Culture::trTR().toUpper("çağrı şöyle üzgün"), "ÇAĞRI ŞÖYLE ÜZGÜN");
  EXPECT_EQ(Culture::invariant().toUpper("déjà vu, ÿ"), "DÉJÀ VU, Ÿ");
  EXPECT_EQ(Culture::invariant().toUpper("♠ A1 <color=red>"), "♠ A1 <COLOR=RED>");
  // A stray byte is kept, not dropped.
  EXPECT_EQ(Culture::invariant().toUpper("a\xff" "b"), "AŸB");
}

// Earlier arguments win over later ones, and only the language part of a locale remains:
// "en_GB.UTF-8" gives "en". The C locale names no language and gives an empty code.
TEST(DeviceLocale, LanguageFromEnvironment) {
  EXPECT_EQ(DeviceLocale::codeFromEnvironment(nullptr, nullptr, "tr_TR.UTF-8"), "tr");
  EXPECT_EQ(DeviceLocale::codeFromEnvironment(nullptr, "en_GB.UTF-8", "tr_TR.UTF-8"), "en");
  EXPECT_EQ(DeviceLocale::codeFromEnvironment("tr_TR", "en_GB.UTF-8", "en_US"), "tr");
  EXPECT_EQ(DeviceLocale::codeFromEnvironment("", "", "C.UTF-8"), "");
  EXPECT_EQ(DeviceLocale::codeFromEnvironment(nullptr, nullptr, nullptr), "");
  EXPECT_EQ(DeviceLocale::codeOfLocale("de_DE@euro"), "de");
}

// Addresses are compared, so the very same culture object must come back. The check marked
// "nothing set" relies on no culture having been set earlier in the process.
TEST(DeviceLocale, OverrideDecidesLanguageAndCulture) {
  DeviceLocale::setLanguageOverride("tr");
  EXPECT_EQ(DeviceLocale::systemLanguage(), engine::SystemLanguage::Turkish);
  EXPECT_EQ(DeviceLocale::systemLanguageName(), "Turkish");
  EXPECT_EQ(&DeviceLocale::culture(), &Culture::trTR());
  EXPECT_EQ(&Culture::current(), &Culture::trTR());  // nothing set: the device's
  Culture::setCurrent(Culture::invariant());
  EXPECT_EQ(&Culture::current(), &Culture::invariant());
  DeviceLocale::setLanguageOverride("en");
  EXPECT_EQ(&DeviceLocale::culture(), &Culture::enUS());
  // The override is cleared first, so that the culture set next is the device's own and not the
  // English one.
  DeviceLocale::setLanguageOverride("");
  Culture::setCurrent(DeviceLocale::culture());
}

}  // namespace
