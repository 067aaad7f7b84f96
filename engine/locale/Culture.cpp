/*
 * Formats and parses numbers and dates, and raises letter case, by a culture's separators,
 * patterns and letter rules. A process-wide pointer selects the current culture; while it is null
 * the device's locale decides. formatArgs fills a pattern's placeholders through formatValue,
 * which leaves fixed-point output to fixed and its decimal rounding. Dates are written and read by
 * walking the same kind of pattern tokens. Upper-casing decodes UTF-8, maps each code point by
 * itself and encodes it again.
 */
#include "engine/locale/Culture.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/StaticResets.h"
#include "engine/locale/DeviceLocale.h"

namespace engine {
namespace {

// Null means that no culture was chosen. Otherwise it points at one of the static instances behind
// byId, which live as long as the process.
const Culture* gCurrent = nullptr;
StaticReset gResetCurrent([] { gCurrent = nullptr; });

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one code point; a malformed byte is taken as itself (Latin-1), so that
// no input is lost.
char32_t getUtf8(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  // n is the number of continuation bytes the lead byte announces; 0 covers both ASCII and a byte
  // that cannot lead a sequence.
  size_t n = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
  // A sequence cut off by the end of the text is also taken byte by byte, which keeps the reads
  // below within bounds.
  if (n == 0 || i + n >= s.size()) {
    ++i;
    return b;
  }
  char32_t c = n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
  for (size_t k = 1; k <= n; ++k) {
    auto cb = static_cast<unsigned char>(s[i + k]);
    if ((cb & 0xC0) != 0x80) {
      ++i;
      return b;
    }
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9,
    // the letter é.
    c = (c << 6) | (cb & 0x3F);
  }
  i += n + 1;
  return c;
}

// Maps one code point to exactly one other, by ranges. A letter without a single-character capital
// here, such as ß, comes back unchanged. The Turkish flag affects only the plain i, which becomes
// İ instead of I.
char32_t upperOf(char32_t c, bool turkish) {
  if (c >= 'a' && c <= 'z') return turkish && c == 'i' ? U'\u0130' : c - 32;
  if (c < 0x80) return c;
  // 0xF7 is the division sign, which sits among the lower-case letters.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return 'I';  // dotless ı
  if (c == 0x17F) return 'S';  // long s
  // In these blocks capitals are even and the small letter follows: 0x11F (ğ) becomes 0x11E. In
  // the ranges tested next capitals are odd, so there 0x17E (ž) becomes 0x17D. The gaps between
  // the ranges hold characters that do not follow either pairing.
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
    return (c & 1) ? c - 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  // Final sigma shares its capital with the ordinary sigma; subtracting 32 would give 0x3A2, which
  // is no letter.
  if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 32;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 32;                       // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

// Exact decimal digits of |v| rounded half away from zero to `decimals` places.
std::string roundedDigits(double v, int decimals) {
  // v must be finite, since the text of an infinity or NaN has no decimal point to split at; fixed
  // filters those out first.
  v = std::fabs(v);
  // glibc prints the exact binary value; 25 further digits decide the rounding.
  std::vector<char> buf(static_cast<size_t>(340 + decimals + 30));
  std::snprintf(buf.data(), buf.size(), "%.*f", decimals + 25, v);
  std::string s(buf.data());
  size_t dot = s.find('.');
  std::string intPart = s.substr(0, dot);
  std::string frac = s.substr(dot + 1);
  // The digits are joined without the point so that a carry can run from the fraction into the
  // whole part.
  std::string kept = intPart + frac.substr(0, static_cast<size_t>(decimals));
  // The first dropped digit alone decides. 0.125 to two places gives 0.13, while 2.675 is stored
  // slightly below its written value and gives 2.67.
  bool up = frac[static_cast<size_t>(decimals)] >= '5';
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0) {
      if (kept[static_cast<size_t>(i)] == '9') {
        kept[static_cast<size_t>(i)] = '0';
        --i;
      } else {
        ++kept[static_cast<size_t>(i)];
        break;
      }
    }
    // The carry ran off the front: 99.5 to no places goes from 99 to 00 and then to 100. intLen is
    // taken afterwards, so it counts the new digit.
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  size_t intLen = kept.size() - static_cast<size_t>(decimals);
  std::string out = kept.substr(0, intLen);
  if (decimals > 0) out += "." + kept.substr(intLen);
  return out;
}

// Tells fixed whether a value was rounded down to nothing, in which case it gets no minus sign.
bool allZero(const std::string& digits) {
  for (char c : digits)
    if (c != '0' && c != '.') return false;
  return true;
}

}  // namespace

// The size of the code point sets the length, from one to four bytes: 0x130 (İ) needs two, C4 and
// B0.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}


Culture::Culture(Id id, std::string name, char decimal, char group, std::string shortDate, std::string longTime)
    : id_(id),
      name_(std::move(name)),
      decimal_(decimal),
      group_(group),
      shortDate_(std::move(shortDate)),
      longTime_(std::move(longTime)) {}

// Each culture is a function-local static, built on first use, so references to it stay valid and
// other static initialisers may ask for it.
const Culture& Culture::invariant() {
  static const Culture c(Id::Invariant, "", '.', ',', "MM/dd/yyyy", "HH:mm:ss");
  return c;
}

const Culture& Culture::enUS() {
  static const Culture c(Id::EnUS, "en-US", '.', ',', "M/d/yyyy", "h:mm:ss tt");
  return c;
}

const Culture& Culture::trTR() {
  static const Culture c(Id::TrTR, "tr-TR", ',', '.', "d.MM.yyyy", "HH:mm:ss");
  return c;
}

const Culture& Culture::byId(Id id) {
  switch (id) {
    case Id::EnUS: return enUS();
    case Id::TrTR: return trTR();
    case Id::Invariant: break;
  }
  return invariant();
}

const Culture& Culture::current() { return gCurrent ? *gCurrent : DeviceLocale::culture(); }

// Keeps the shared instance with the same id rather than the argument's address, so the caller's
// object may go away afterwards.
void Culture::setCurrent(const Culture& culture) { gCurrent = &byId(culture.id()); }

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

std::string Culture::fixed(double value, int decimals, bool grouped) const {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::string digits = roundedDigits(value, decimals);
  // The sign is decided after rounding: -0.001 to two places prints as 0.00, not -0.00.
  bool negative = value < 0 && !allZero(digits);
  size_t dot = digits.find('.');
  std::string intPart = digits.substr(0, dot);
  std::string out;
  if (negative) out += '-';
  if (grouped) {
    for (size_t i = 0; i < intPart.size(); ++i) {
      // A separator goes wherever a multiple of three digits remains: 1234567 has 6 left at i = 1
      // and 3 at i = 4, giving 1,234,567 with a comma as group.
      if (i > 0 && (intPart.size() - i) % 3 == 0) out += group_;
      out += intPart[i];
    }
  } else {
    out += intPart;
  }
  if (dot != std::string::npos) {
    out += decimal_;
    out += digits.substr(dot + 1);
  }
  return out;
}

std::string Culture::formatValue(const Arg& value, std::string_view spec) const {
  // Text is inserted as it is, whatever the format says.
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  // Clearing bit 0x20 makes an ASCII letter upper case, so n2 and N2 mean the same.
  char kind = spec.empty() ? 'G' : static_cast<char>(spec[0] & ~0x20);
  // -1 stands for no count given. A count that is not a whole number from 0 to 99 turns the kind
  // into '?', which ends in the general format.
  int count = -1;
  if (spec.size() > 1) {
    int n = 0;
    auto [p, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), n);
    if (ec == std::errc() && p == spec.data() + spec.size() && n >= 0 && n <= 99) count = n;
    else kind = '?';
  }
  double number = 0;
  bool integral = false;
  long long whole = 0;
  if (auto* i = std::get_if<long long>(&value)) {
    integral = true;
    whole = *i;
    number = static_cast<double>(*i);
  } else if (auto* d = std::get_if<double>(&value)) {
    number = *d;
  } else {
    number = static_cast<double>(std::get<float>(value));
  }

  switch (kind) {
    case 'F': return fixed(number, count < 0 ? 2 : count, false);
    case 'N': return fixed(number, count < 0 ? 2 : count, true);
    case 'D':
      if (integral) {
        // Negating in unsigned arithmetic also works for the smallest long long, whose magnitude
        // does not fit the signed type. The count pads digits only, without the sign: -42 with D5
        // gives -00042.
        unsigned long long magnitude =
            whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
        std::string digits = std::to_string(magnitude);
        while (count > 0 && static_cast<int>(digits.size()) < count) digits.insert(digits.begin(), '0');
        return whole < 0 ? "-" + digits : digits;
      }
      return fixed(number, 0, false);
    default: break;
  }
  // General: the shortest text that reads back to the same value.
  if (integral) return std::to_string(whole);
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  std::to_chars_result r;
  // A float is converted as a float: 0.1f gives 0.1, whereas widened to double it would show the
  // digits of its binary error.
  if (auto* f = std::get_if<float>(&value)) r = std::to_chars(buf, buf + sizeof buf, *f);
  else r = std::to_chars(buf, buf + sizeof buf, number);
  std::string s(buf, r.ptr);
  for (char& c : s) {
    if (c == '.') c = decimal_;
    else if (c == 'e') c = 'E';
  }
  if (s == "-0") s = "0";
  return s;
}

std::string Culture::formatArgs(std::string_view pattern, const std::vector<Arg>& args) const {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      // Both a doubled and a lone closing brace come out as one brace.
      out += '}';
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    size_t close = pattern.find('}', i);
    // An opening brace that never closes is copied with all that follows it.
    if (close == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    std::string_view item = pattern.substr(i + 1, close - i - 1);
    // Splits an item such as 0:N2 into the index 0 and the format N2; without a colon the format
    // is empty.
    std::string_view indexText = item.substr(0, item.find(':'));
    std::string_view spec = item.size() > indexText.size() ? item.substr(indexText.size() + 1) : std::string_view{};
    size_t index = 0;
    auto [p, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (ec != std::errc() || p != indexText.data() + indexText.size() || index >= args.size()) {
      // A placeholder without its argument stays as written.
      out.append(pattern.substr(i, close - i + 1));
    } else {
      out += formatValue(args[index], spec);
    }
    // Continues after the placeholder. Inserted text is never scanned again, so braces inside an
    // argument stay literal.
    i = close;
  }
  return out;
}

// Rewrites the text into the plain form from_chars reads. With ',' as decimal and '.' as group,
// 1.234,5 becomes 1234.5. Exponents and a leading plus are refused.
std::optional<double> Culture::parseNumber(std::string_view text) const {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string plain;
  bool seenDigit = false, seenDecimal = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (isDigit(c)) {
      plain += c;
      seenDigit = true;
    } else if (c == '-' && i == 0) {
      plain += c;
    } else if (c == decimal_ && !seenDecimal) {
      plain += '.';
      seenDecimal = true;
    } else if (c == group_ && seenDigit && !seenDecimal) {
      // Group separators are dropped without checking that they stand at every third digit.
      continue;
    } else {
      return std::nullopt;
    }
  }
  if (!seenDigit) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (ec != std::errc() || p != plain.data() + plain.size()) return std::nullopt;
  return v;
}

// ---------------------------------------------------------------------------
// Dates
// ---------------------------------------------------------------------------

namespace {
// Splits a date pattern into runs of one letter ("MM", "yyyy") and literals.
std::vector<std::string_view> tokens(std::string_view pattern) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < pattern.size()) {
    size_t j = i + 1;
    if (std::isalpha(static_cast<unsigned char>(pattern[i])))
      while (j < pattern.size() && pattern[j] == pattern[i]) ++j;
    // Tokens are never empty, which is what lets the date code look at t[0] unchecked.
    out.push_back(pattern.substr(i, j - i));
    i = j;
  }
  return out;
}

std::string padded(int v, size_t width) {
  std::string s = std::to_string(v);
  while (s.size() < width) s.insert(s.begin(), '0');
  return s;
}
}  // namespace

std::string Culture::formatDate(const DateTime& v, std::string_view pattern) const {
  std::string out;
  for (auto t : tokens(pattern)) {
    switch (t[0]) {
      case 'd': out += padded(v.day, t.size() >= 2 ? 2 : 1); break;
      case 'M': out += padded(v.month, t.size() >= 2 ? 2 : 1); break;
      case 'y': out += padded(v.year, t.size() >= 4 ? 4 : t.size()); break;
      case 'H': out += padded(v.hour, t.size() >= 2 ? 2 : 1); break;
      // Hours 0 and 12 both show as 12, and 13 shows as 1.
      case 'h': out += padded(v.hour % 12 == 0 ? 12 : v.hour % 12, t.size() >= 2 ? 2 : 1); break;
      case 'm': out += padded(v.minute, t.size() >= 2 ? 2 : 1); break;
      case 's': out += padded(v.second, t.size() >= 2 ? 2 : 1); break;
      case 't': out += v.hour < 12 ? "AM" : "PM"; break;
      default: out.append(t); break;
    }
  }
  return out;
}

std::string Culture::generalDateTime(const DateTime& value) const {
  return formatDate(value, shortDate_ + " " + longTime_);
}

std::optional<DateTime> Culture::parseDate(std::string_view text, std::string_view pattern) const {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Fields that the pattern does not name keep the values of a fresh DateTime.
  DateTime v;
  int hour12 = -1;
  int pm = -1;
  size_t pos = 0;
  // Takes as many digits as it can up to maxDigits, and fails below minDigits. Day, month and time
  // accept one or two digits whatever the pattern's width, so 05 and 5 both match d.
  auto readNumber = [&](size_t minDigits, size_t maxDigits, int& out) {
    size_t start = pos;
    while (pos < text.size() && pos - start < maxDigits && isDigit(text[pos])) ++pos;
    if (pos - start < minDigits) return false;
    out = 0;
    for (size_t k = start; k < pos; ++k) out = out * 10 + (text[k] - '0');
    return true;
  };
  for (auto t : tokens(pattern)) {
    bool ok = true;
    switch (t[0]) {
      case 'd': ok = readNumber(1, 2, v.day); break;
      case 'M': ok = readNumber(1, 2, v.month); break;
      case 'y': ok = readNumber(t.size() >= 4 ? 4 : 1, 4, v.year); break;
      case 'H': ok = readNumber(1, 2, v.hour); break;
      case 'h': ok = readNumber(1, 2, hour12); break;
      case 'm': ok = readNumber(1, 2, v.minute); break;
      case 's': ok = readNumber(1, 2, v.second); break;
      case 't': {
        std::string_view rest = text.substr(pos);
        if (rest.size() >= 2 && (rest.substr(0, 2) == "AM" || rest.substr(0, 2) == "am")) pm = 0;
        else if (rest.size() >= 2 && (rest.substr(0, 2) == "PM" || rest.substr(0, 2) == "pm")) pm = 1;
        else ok = false;
        pos += 2;
        break;
      }
      default:
        ok = text.substr(pos, t.size()) == t;
        pos += t.size();
        break;
    }
    // pos has to be within the text before the next token, because substr throws when it starts
    // past the end.
    if (!ok || pos > text.size()) return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;
  if (hour12 >= 0) {
    // A 12-hour value is ambiguous without its AM or PM, so it is refused.
    if (hour12 < 1 || hour12 > 12 || pm < 0) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. This waits until the loop is over
    // because the marker may follow the hour.
    v.hour = hour12 % 12 + (pm == 1 ? 12 : 0);
  }
  if (!v.valid()) return std::nullopt;
  return v;
}

std::optional<DateTime> Culture::parseDateTime(std::string_view text) const {
  // Each attempt must use up the whole text, so a date without a time fails here and is read by
  // the shorter pattern.
  if (auto v = parseDate(text, shortDate_ + " " + longTime_)) return v;
  return parseDate(text, shortDate_);
}

// ---------------------------------------------------------------------------
// Letter case
// ---------------------------------------------------------------------------

std::string Culture::toUpper(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  // Only the Turkish culture changes the mapping; the others share one table. getUtf8 moves i on
  // by at least one byte each time, so the loop ends on malformed text too.
  bool turkish = id_ == Id::TrTR;
  size_t i = 0;
  while (i < text.size()) appendUtf8(out, upperOf(getUtf8(text, i), turkish));
  return out;
}

}  // namespace engine
