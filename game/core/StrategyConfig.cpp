/*
 * Turns the text into three groups of numbers. Text that does not parse or is no object yields
 * nothing, while a bad group or member costs only a warning and leaves its default.
 */
#include "game/core/StrategyConfig.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/StoredJson.h"

namespace Korvane::Quelt {
namespace {
using json = nlohmann::json;

void ReadStrategy(const json& parent, const char* name, ADShowStrategy& out) {
  auto it = parent.find(name);
  // A missing group passes without a warning, as a missing member does below.
  if (it == parent.end()) return;
  if (!it->is_object()) {
    engine::Log::warning(std::string("spades config: ") + name + " is not an object; read as zeros");
    return;
  }
  auto field = [&](const char* member, int& value) {
    auto m = it->find(member);
    if (m == it->end()) return;
    if (auto v = engine::StoredJson::wholeNumber(*m)) {
      value = *v;
      return;
    }
    // Reached only when wholeNumber gave nothing, so an integer here is one it could not fit, and
    // a value such as 2.5 gets the second message.
    const char* problem = m->is_number_integer() ? "is beyond the range of a whole number" : "is not a whole number";
    engine::Log::warning(std::string("spades config: ") + name + "." + member + " " + problem + "; read as 0");
  };
  field("showProbability", out.showProbability);
  field("notShowRoundCount", out.notShowRoundCount);
  field("everyDayNotShowRoundCount", out.everyDayNotShowRoundCount);
  field("showTimeRange", out.showTimeRange);
}

}  // namespace

std::optional<StrategyConfig> StrategyConfig::FromJson(const std::string& text, std::string* why) {
  std::string reason;
  auto j = engine::StoredJson::parse(text, &reason);
  if (!j) {
    // The caller may pass no why; the result alone then tells of the failure.
    if (why) *why = reason;
    return std::nullopt;
  }
  if (!j->is_object()) {
    if (why) *why = "not a JSON object";
    return std::nullopt;
  }
  StrategyConfig c;
  ReadStrategy(*j, "nextRoundFullADStrategy", c.nextRoundFullADStrategy);
  ReadStrategy(*j, "newGameFullAdStrategy", c.newGameFullAdStrategy);
  ReadStrategy(*j, "gameModeFullADStrategy", c.gameModeFullADStrategy);
  return c;
}

}  // namespace Korvane::Quelt
