#include "game/core/StrategyConfig.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/Log.h"

namespace Korvane::Quelt {
namespace {
using json = nlohmann::ordered_json;

void ReadStrategy(const json& parent, const char* name, ADShowStrategy& out) {
  auto it = parent.find(name);
  if (it == parent.end() || !it->is_object()) return;
  auto field = [&](const char* member, int& value) {
    auto m = it->find(member);
    if (m == it->end()) return;
    if (m->is_number_integer()) {
      const auto v = m->get<long long>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        value = static_cast<int>(v);
        return;
      }
    }
    engine::Log::warning(std::string("spades config: ") + name + "." + member + " is not a whole number; read as 0");
  };
  field("showProbability", out.showProbability);
  field("notShowRoundCount", out.notShowRoundCount);
  field("everyDayNotShowRoundCount", out.everyDayNotShowRoundCount);
  field("showTimeRange", out.showTimeRange);
}

}  // namespace

std::optional<StrategyConfig> StrategyConfig::FromJson(const std::string& text, std::string* why) {
  json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    if (why) *why = "not valid JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    if (why) *why = "not a JSON object";
    return std::nullopt;
  }
  StrategyConfig c;
  ReadStrategy(j, "nextRoundFullADStrategy", c.nextRoundFullADStrategy);
  ReadStrategy(j, "newGameFullAdStrategy", c.newGameFullAdStrategy);
  ReadStrategy(j, "gameModeFullADStrategy", c.gameModeFullADStrategy);
  return c;
}

}  // namespace Korvane::Quelt
