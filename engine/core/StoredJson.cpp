#include "engine/core/StoredJson.h"

namespace engine {

std::optional<nlohmann::json> StoredJson::parse(const std::string& text, std::string* why, int maxDepth) {
  using nlohmann::json;
  bool tooDeep = false;
  // Containers below the bound are discarded as they start, so the parser
  // walks on without building them.
  auto bound = [&](int depth, json::parse_event_t event, json&) {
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
    if (tooDeep) return fail("nested deeper than " + std::to_string(maxDepth) + " levels");
    return j;
  } catch (const json::parse_error& e) {
    // Not e.what(): it quotes the last token, which may be most of the file.
    return fail("not valid JSON (at byte " + std::to_string(e.byte) + ")");
  } catch (const json::out_of_range&) {
    return fail("holds a number beyond the range of a double");
  } catch (const json::exception&) {
    return fail("not valid JSON");
  }
}

std::optional<int> StoredJson::wholeNumber(const nlohmann::json& v, long long lo, long long hi) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    if (hi >= 0 && u <= static_cast<unsigned long long>(hi) && static_cast<long long>(u) >= lo) return static_cast<int>(u);
    return std::nullopt;
  }
  if (!v.is_number_integer()) return std::nullopt;
  const auto i = v.get<long long>();
  if (i < lo || i > hi) return std::nullopt;
  return static_cast<int>(i);
}

}  // namespace engine
