/*
 * Turns the round history into JSON text and back, and resumes a match from it. Writer and reader
 * both walk the record type's own field table, so they agree on the names. Loading fills a
 * separate list first and changes the live history, round number and totals once the whole text
 * has passed and fits the running mode. Without an engine or a data folder the path is empty, and
 * loading, writing and deleting do nothing.
 */
#include "game/core/RoundInfoList.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/core/StoredCount.h"
#include "engine/core/StoredJson.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"

namespace Korvane::Quelt {
namespace {

using json = nlohmann::ordered_json;

// Works for a type whose Fields() gives names and member pointers. The ordered JSON type keeps
// members as they were added, so the table's order becomes the stored order.
template <class Record>
json RecordsToJson(const std::vector<Record>& records) {
  json list = json::array();
  for (const Record& r : records) {
    json o = json::object();
    for (const auto& f : Record::Fields()) o[f.name] = r.*(f.member);
    list.push_back(std::move(o));
  }
  return list;
}

constexpr int kValueLimit = RoundInfoList::kValueLimit;

// A stored field as an int within the bound, or nothing.
std::optional<int> FieldValue(const nlohmann::json& v) {
  return engine::StoredJson::wholeNumber(v, -kValueLimit, kValueLimit);
}

// Every field present as a whole number within the bound; nothing else.
template <class Record>
bool RecordsFromJson(const nlohmann::json& list, std::vector<Record>& out, std::string* why) {
  if (!list.is_array()) {
    *why = "a list of rounds that is not an array";
    return false;
  }
  for (const nlohmann::json& o : list) {
    // The exact size, together with the lookup of every name below, also rules out unknown
    // members: 18 names found among 18 members leave no room for another.
    if (!o.is_object() || o.size() != Record::Fields().size()) {
      *why = "a round record that is not an object of " + std::to_string(Record::Fields().size()) + " fields";
      return false;
    }
    Record r;
    for (const auto& f : Record::Fields()) {
      const auto it = o.find(f.name);
      // A missing member and an unusable value both end up as nothing here, so they share one
      // message.
      const std::optional<int> v = it != o.end() ? FieldValue(*it) : std::nullopt;
      if (!v) {
        *why = std::string("a round record whose ") + f.name + " is not a whole number from -" +
               std::to_string(kValueLimit) + " to " + std::to_string(kValueLimit);
        return false;
      }
      r.*(f.member) = *v;
    }
    // Records added before a later one fails stay in out, so a caller must discard the list when
    // the result is false.
    out.push_back(r);
  }
  return true;
}

// The reason has to begin with a verb, because it follows the file name, as in "RoundInfo.json is
// not a round history".
void KeepAside(const std::filesystem::path& path, const std::string& why) {
  engine::Log::warning("RoundInfo.json " + why + "; " + engine::Storage::keepAsideNote(path) +
                       ", no round history loaded");
}

}  // namespace

int RoundInfoList::AddToTotal(int total, long long points) {
  // A total of 999,990 plus 20 points stops at 1,000,000, which keeps later records within what
  // the reader accepts.
  return engine::StoredCount::Add(total, points, -kValueLimit, kValueLimit);
}

std::filesystem::path RoundInfoList::FilePath() {
  if (!engine::Engine::hasCurrent() || engine::Engine::current().dataDir().empty()) return {};
  return engine::Engine::current().dataDir() / "RoundInfo.json";
}

int RoundInfoList::RoundCount() const {
  return static_cast<int>(!SeachRoundInfos.empty() ? SeachRoundInfos.size() : PCeachRoundInfos.size());
}

std::string RoundInfoList::ToJson() const {
  json j = json::object();
  j["PCeachRoundInfos"] = RecordsToJson(PCeachRoundInfos);
  j["SeachRoundInfos"] = RecordsToJson(SeachRoundInfos);
  return j.dump();
}

bool RoundInfoList::FromJson(const std::string& text, RoundInfoList& out, std::string* why) {
  std::string reason;
  const auto j = engine::StoredJson::parse(text, &reason);
  // The chain stops at the first failure, so the solo list is not read once the partner list has
  // been refused.
  if (!j) reason = "is " + reason;
  else if (!j->is_object() || !j->contains("PCeachRoundInfos") || !j->contains("SeachRoundInfos"))
    reason = "is not a round history";
  else if (!RecordsFromJson(j->at("PCeachRoundInfos"), out.PCeachRoundInfos, &reason) ||
           !RecordsFromJson(j->at("SeachRoundInfos"), out.SeachRoundInfos, &reason))
    reason = "holds " + reason;
  // An empty reason stands for success. Every failing branch must therefore leave text in it, and
  // parse must leave it empty when it succeeds.
  if (reason.empty()) return true;
  if (why) *why = reason;
  return false;
}

void RoundInfoList::LoadRoundInfo() {
  const auto path = FilePath();
  if (path.empty()) return;
  // A missing or empty file is simply no history; anything else that is not
  // one is kept aside.
  const auto text = engine::Storage::read(path, kFileLimit);
  if (text.missing() || (text.ok() && text.bytes.empty())) return;
  if (!text.ok()) {
    KeepAside(path, "is " + text.why);
    return;
  }

  // Parsing into a local list means that a failure halfway through leaves the live history as it
  // was.
  RoundInfoList read;
  std::string why;
  if (!FromJson(text.bytes, read, &why)) {
    KeepAside(path, why);
    return;
  }
  // gameMode must already be that of the match being resumed. Part refuses a file with solo rounds
  // and the other modes one with partner rounds; two empty lists pass in either case.
  const bool part = GameConstThisGame::gameMode == GameMode::Part;
  if (part ? !read.SeachRoundInfos.empty() : !read.PCeachRoundInfos.empty()) {
    KeepAside(path, "holds the rounds of another mode");
    return;
  }
  // The stored rounds go behind those already held, so a second load without clearing the lists
  // would double the history and the round number.
  PCeachRoundInfos.insert(PCeachRoundInfos.end(), read.PCeachRoundInfos.begin(), read.PCeachRoundInfos.end());
  SeachRoundInfos.insert(SeachRoundInfos.end(), read.SeachRoundInfos.begin(), read.SeachRoundInfos.end());

  FinishGameManger::roundId = RoundCount();
  auto* gc = GameController::GetInstance();
  if (!SeachRoundInfos.empty()) {
    const SPointRoundInfo& last = SeachRoundInfos.back();
    // A record holds the total from before its round, so its own points are added to get the total
    // to go on from: 120 before and 35 scored give 155.
    gc->aTeamLastPoints = AddToTotal(last.nowATeamLastPoints, last.aTeamPoints);
    gc->bTeamLastPoints = AddToTotal(last.nowBTeamLastPoints, last.bTeamPoints);
    gc->cTeamLastPoints = AddToTotal(last.nowCTeamLastPoints, last.cTeamPoints);
    gc->dTeamLastPoints = AddToTotal(last.nowDTeamLastPoints, last.dTeamPoints);
  } else if (!PCeachRoundInfos.empty()) {
    // Partner records know two teams, so the c and d totals are left as they are.
    const PCPointRoundInfo& last = PCeachRoundInfos.back();
    gc->aTeamLastPoints = AddToTotal(last.nowATeamLastPoints, last.aTeamPoints);
    gc->bTeamLastPoints = AddToTotal(last.nowBTeamLastPoints, last.bTeamPoints);
  }
}

void RoundInfoList::SaveRoundInfo() { WriteToFile(ToJson()); }

// The atomic write replaces the file in one step: a crash leaves the old
// history or the new one, never a half-written file. The save queue logs a
// write that cannot land.
void RoundInfoList::WriteToFile(const std::string& text) {
  const auto path = FilePath();
  // A path that is not empty implies a current engine, so current() needs no test of its own.
  if (!path.empty()) engine::Engine::current().saves().write(path, text);
}

void RoundInfoList::DeleteFile() {
  const auto p = FilePath();
  if (!p.empty()) engine::Engine::current().saves().remove(p);
}

void RoundInfoList::RoundInfoInit() {
  auto& prefs = engine::Engine::current().prefs();
  // The default of 1 makes a missing key count as a finished match, so the first start begins
  // fresh. With another value everything stays, including what LoadRoundInfo restored.
  if (prefs.getInt(GameData::isRoundOverKey, 1) != 1) return;
  PCeachRoundInfos.clear();
  SeachRoundInfos.clear();
  // This marks the match as running, so the next call returns early instead of wiping the rounds
  // played so far.
  prefs.setInt(GameData::isRoundOverKey, 0);
  FinishGameManger::roundId = 0;
  GameController::GetInstance()->GameControllerBigInit();
}

}  // namespace Korvane::Quelt
