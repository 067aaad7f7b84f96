/*
 * Turns the text of a stored file into JSON values under a bound on nesting, and reports malformed
 * text as a short reason instead of an exception. A reader can hand the whole text to parse, or
 * first split a top-level object with members and parse the pieces later. wholeNumber then holds a
 * parsed number to a range before it becomes an int.
 */
#include "engine/core/StoredJson.h"

#include <string_view>

namespace engine {

std::optional<nlohmann::json> StoredJson::parse(const std::string& text, std::string* why, int maxDepth) {
  using nlohmann::json;
  bool tooDeep = false;
  // Containers below the bound are discarded as they start, so the parser
  // walks on without building them.
  auto bound = [&](int depth, json::parse_event_t event, json&) {
    // The parser gives the outermost container depth 0, so a bound of 16 builds depths 0 to 15 and
    // refuses the seventeenth level.
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= maxDepth) {
      tooDeep = true;
      return false;
    }
    return true;
  };
  auto fail = [&](std::string reason) -> std::optional<json> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  try {
    json j = json::parse(text, bound);
    // Discarded containers are absent from j, so the flag must be checked before j is returned.
    // Broken syntax further on throws first and is reported instead of the depth.
    if (tooDeep) return fail("nested deeper than " + std::to_string(maxDepth) + " levels");
    return j;
  } catch (const json::parse_error& e) {
    // Not e.what(): it quotes the last token, which may be most of the file.
    return fail("not valid JSON (at byte " + std::to_string(e.byte) + ")");
  } catch (const json::out_of_range&) {
    // The syntax is sound here, as in 1e400.
    return fail("holds a number beyond the range of a double");
  } catch (const json::exception&) {
    return fail("not valid JSON");
  }
}

// One pass over the text, without building anything: strings are skipped
// escape by escape and containers by counting their brackets, so the depth of
// a value costs nothing here; each value's own parse judges it.
std::optional<std::vector<StoredJson::Member>> StoredJson::members(const std::string& text, std::string* why) {
  // A UTF-8 byte order mark is stepped over, but reported positions still count from the first
  // byte of the text.
  size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  auto fail = [&]() -> std::optional<std::vector<Member>> {
    if (why) *why = "not valid JSON (at byte " + std::to_string(at + 1) + ")";
    return std::nullopt;
  };
  auto skipSpace = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  };
  auto skipString = [&] {  // at the opening quote; false when it never closes
    for (++at; at < text.size(); ++at) {
      // Steps over the escaped character, so that an escaped quote does not end the string.
      if (text[at] == '\\') ++at;
      else if (text[at] == '"') return ++at, true;
    }
    return false;
  };
  auto skipValue = [&] {
    if (at >= text.size()) return false;
    if (text[at] == '"') return skipString();
    if (text[at] == '{' || text[at] == '[') {
      // One counter serves both kinds of bracket, so [1} gets through here and fails in the
      // value's own parse.
      size_t depth = 0;
      while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
          if (!skipString()) return false;
          continue;
        }
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return ++at, true;
        ++at;
      }
      return false;
    }
    const size_t start = at;
    while (at < text.size() && std::string_view(",}] \t\n\r").find(text[at]) == std::string_view::npos) ++at;
    return at > start;
  };

  skipSpace();
  if (at >= text.size() || text[at] != '{') {
    std::string reason;
    // The full parse only finds the reason: a syntax error keeps its own message, while valid JSON
    // such as [1] is reported as no object.
    if (parse(text, &reason)) reason = "not a JSON object";
    if (why) *why = reason;
    return std::nullopt;
  }
  ++at;
  std::vector<Member> out;
  skipSpace();
  if (at < text.size() && text[at] == '}') ++at;
  else
    for (;;) {
      skipSpace();
      const size_t keyStart = at;
      // A comma must be followed by another key, so a trailing comma fails here.
      if (at >= text.size() || text[at] != '"' || !skipString()) return fail();
      Member m{text.substr(keyStart, at - keyStart), {}};
      skipSpace();
      if (at >= text.size() || text[at] != ':') return fail();
      ++at;
      skipSpace();
      const size_t valueStart = at;
      if (!skipValue()) return fail();
      m.value = text.substr(valueStart, at - valueStart);
      out.push_back(std::move(m));
      skipSpace();
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      if (at < text.size() && text[at] == '}') {
        ++at;
        break;
      }
      return fail();
    }
  skipSpace();
  if (at != text.size()) return fail();
  return out;
}

std::optional<int> StoredJson::wholeNumber(const nlohmann::json& v, long long lo, long long hi) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    // A negative hi would turn into a huge unsigned bound, so its sign is tested first.
    if (hi >= 0 && u <= static_cast<unsigned long long>(hi) && static_cast<long long>(u) >= lo) return static_cast<int>(u);
    return std::nullopt;
  }
  // Numbers written with a fraction or an exponent, even 3.0, are parsed as floating point and
  // refused.
  if (!v.is_number_integer()) return std::nullopt;
  const auto i = v.get<long long>();
  if (i < lo || i > hi) return std::nullopt;
  return static_cast<int>(i);
}

}  // namespace engine
