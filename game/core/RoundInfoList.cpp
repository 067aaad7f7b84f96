#include "game/core/RoundInfoList.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"

namespace Korvane::Quelt {
namespace {

using json = nlohmann::ordered_json;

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

// Every field present as a whole number that fits an int; nothing else.
template <class Record>
bool RecordsFromJson(const json& list, std::vector<Record>& out, std::string* why) {
  if (!list.is_array()) {
    *why = "a list of rounds is not an array";
    return false;
  }
  for (const json& o : list) {
    if (!o.is_object() || o.size() != Record::Fields().size()) {
      *why = "a round record is not an object of " + std::to_string(Record::Fields().size()) + " fields";
      return false;
    }
    Record r;
    for (const auto& f : Record::Fields()) {
      const char* name = f.name;
      const json::const_iterator it = o.find(name);
      const long long v = it != o.end() && it->is_number_integer() ? it->get<long long>() : 0;
      if (it == o.end() || !it->is_number_integer() || v < std::numeric_limits<int>::min() ||
          v > std::numeric_limits<int>::max()) {
        *why = std::string("a round record has no whole number ") + name;
        return false;
      }
      r.*(f.member) = static_cast<int>(v);
    }
    out.push_back(r);
  }
  return true;
}

void KeepAside(const std::filesystem::path& path, const std::string& text, const std::string& why) {
  std::filesystem::path bad = path;
  bad += ".bad";
  engine::Storage::writeAtomic(bad, text);
  engine::Storage::remove(path);
  engine::Log::warning("RoundInfo.json " + why + "; kept as " + bad.filename().string() + ", no round history loaded");
}

}  // namespace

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
  json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) reason = "is not valid JSON";
  else if (!j.is_object() || !j.contains("PCeachRoundInfos") || !j.contains("SeachRoundInfos"))
    reason = "is not a round history";
  else if (!RecordsFromJson(j["PCeachRoundInfos"], out.PCeachRoundInfos, &reason) ||
           !RecordsFromJson(j["SeachRoundInfos"], out.SeachRoundInfos, &reason))
    reason = "holds " + reason;
  if (reason.empty()) return true;
  if (why) *why = reason;
  return false;
}

void RoundInfoList::LoadRoundInfo() {
  const auto path = FilePath();
  if (path.empty()) return;
  const auto text = engine::Storage::readFile(path);
  if (!text || text->empty()) return;

  RoundInfoList read;
  std::string why;
  if (!FromJson(*text, read, &why)) {
    KeepAside(path, *text, why);
    return;
  }
  const bool part = GameConstThisGame::gameMode == GameMode::Part;
  if (part ? !read.SeachRoundInfos.empty() : !read.PCeachRoundInfos.empty()) {
    KeepAside(path, *text, "holds the rounds of another mode");
    return;
  }
  PCeachRoundInfos.insert(PCeachRoundInfos.end(), read.PCeachRoundInfos.begin(), read.PCeachRoundInfos.end());
  SeachRoundInfos.insert(SeachRoundInfos.end(), read.SeachRoundInfos.begin(), read.SeachRoundInfos.end());

  FinishGameManger::roundId = RoundCount();
  auto* gc = GameController::GetInstance();
  if (!SeachRoundInfos.empty()) {
    const SPointRoundInfo& last = SeachRoundInfos.back();
    gc->aTeamLastPoints = last.nowATeamLastPoints + last.aTeamPoints;
    gc->bTeamLastPoints = last.nowBTeamLastPoints + last.bTeamPoints;
    gc->cTeamLastPoints = last.nowCTeamLastPoints + last.cTeamPoints;
    gc->dTeamLastPoints = last.nowDTeamLastPoints + last.dTeamPoints;
  } else if (!PCeachRoundInfos.empty()) {
    const PCPointRoundInfo& last = PCeachRoundInfos.back();
    gc->aTeamLastPoints = last.nowATeamLastPoints + last.aTeamPoints;
    gc->bTeamLastPoints = last.nowBTeamLastPoints + last.bTeamPoints;
  }
}

void RoundInfoList::SaveRoundInfo() { WriteToFile(ToJson()); }

// The atomic write replaces the file in one step: a crash leaves the old
// history or the new one, never a half-written file.
void RoundInfoList::WriteToFile(const std::string& text) {
  const auto path = FilePath();
  if (path.empty()) return;
  if (!engine::Storage::writeAtomic(path, text)) engine::Log::warning("RoundInfo.json could not be written to " + path.string());
}

void RoundInfoList::DeleteFile() {
  const auto p = FilePath();
  if (!p.empty()) engine::Storage::remove(p);
}

void RoundInfoList::RoundInfoInit() {
  auto& prefs = engine::Engine::current().prefs();
  if (prefs.getInt(GameData::isRoundOverKey, 1) != 1) return;
  PCeachRoundInfos.clear();
  SeachRoundInfos.clear();
  prefs.setInt(GameData::isRoundOverKey, 0);
  FinishGameManger::roundId = 0;
  GameController::GetInstance()->GameControllerBigInit();
}

}  // namespace Korvane::Quelt
