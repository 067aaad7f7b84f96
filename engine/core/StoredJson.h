#pragma once
// The parser for JSON read from stored files. Its cost stays linear in the
// text's size whatever the text holds: members go into sorted maps (an ordered
// object searches its members on every insert, so a million keys would take
// hours), and nesting deeper than a bound is refused instead of built. Writers
// keep nlohmann::ordered_json; a reader that needs one converts the result.
#include <nlohmann/json.hpp>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class StoredJson {
 public:
  static constexpr int kDefaultMaxDepth = 16;

  // The parsed value, or nothing with *why ("not valid JSON (at byte 12)",
  // "nested deeper than 16 levels", …).
  static std::optional<nlohmann::json> parse(const std::string& text, std::string* why,
                                             int maxDepth = kDefaultMaxDepth);

  // The members of a top-level object, each key and value as its own text, in
  // file order: a reader that parses them one by one can drop a value that
  // cannot be read and keep the others. Nothing with *why when the text is not
  // an object's shape (unbalanced, cut short, not an object at all).
  struct Member {
    std::string key;    // the key's JSON text, quotes included
    std::string value;  // the value's JSON text
  };
  static std::optional<std::vector<Member>> members(const std::string& text, std::string* why);

  // A stored whole number within [lo, hi], or nothing (not a whole number, or
  // outside the bounds). Unsigned values are read as such: as a signed number,
  // 2^64 - 1 would pass as -1.
  static std::optional<int> wholeNumber(const nlohmann::json& v, long long lo = INT_MIN, long long hi = INT_MAX);
};

}  // namespace engine
