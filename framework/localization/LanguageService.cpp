/*
 * Loads the language folders and the texts of one language, and answers lookups from memory. The
 * constructor reads the configuration, picks a start id and passes it to the CurrentLanguage
 * setter, which stores the id, calls ReloadTexts and then raises the change event. ReloadTexts
 * fills two views of the same texts: one map per file for GetFromFile and one flat map for
 * GetStringByKey. Both lookups log a warning and return the caller's fallback on a miss. The rules
 * and terminology texts are not kept but read from the resources on each call.
 */
#include "framework/localization/LanguageService.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Storage.h"
#include "engine/locale/DeviceLocale.h"
#include "framework/bookkeeping/PlayPrefConstant.h"

namespace {
using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::unique_ptr<LanguageService>& instance() {
  static std::unique_ptr<LanguageService> i;
  return i;
}
// Running this destroys the service, so the next Instance() call reads the configuration and the
// texts afresh.
engine::StaticReset gReset([] { instance().reset(); });

// The text resources of one folder across the resource roots: by file name
// within a root, roots in order, an earlier root hiding a later one's file of
// the same name. Returns (resource name, text).
std::vector<std::pair<std::string, std::string>> textResourcesIn(const std::string& folder) {
  static const std::set<std::string> textExtensions = {".json", ".txt", ".bytes"};
  std::vector<std::pair<std::string, std::string>> out;
  std::set<std::string> seen;
  for (const auto& root : engine::Engine::current().resources().roots()) {
    std::error_code ec;
    fs::path dir = root / folder;
    // A root without this folder is skipped; the error_code overload reports a failed check as
    // false instead of throwing.
    if (!fs::is_directory(dir, ec)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file() && textExtensions.count(entry.path().extension().string()))
        files.push_back(entry.path());
    // Directory iteration has no defined order, and names are compared without extension, so
    // sorting makes the winner repeatable: of a.json and a.txt in one root, a.json comes first and
    // a.txt is dropped.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      std::string name = f.stem().string();
      if (!seen.insert(name).second) continue;
      auto text = engine::Storage::readFile(f);
      // The exception ends the whole reload; the CurrentLanguage setter catches and logs it.
      if (!text) throw std::runtime_error("cannot read " + f.string());
      out.emplace_back(name, std::move(*text));
    }
  }
  return out;
}
}  // namespace

LanguageService* LanguageService::Instance() {
  if (!instance()) {
    // Set before the constructor's first language switch can reach back here.
    instance().reset(new LanguageService());
  }
  return instance().get();
}

LanguageService* LanguageService::Peek() { return instance().get(); }

LanguageService::LanguageService() {
  auto& engine = engine::Engine::current();
  auto& prefs = engine.prefs();
  if (auto text = engine.resources().loadText("LocalizationConfig")) {
    try {
      json config = json::parse(*text);
      if (!config.is_object()) throw std::runtime_error("not a JSON object");
      // The position in the file is the language id, which is why the json type is the ordered
      // one: {"A": "x", "B": "y"} gives folder x for id 0 and y for id 1, and the keys themselves
      // are not kept. A value that is not a string throws here, leaving the names read before it.
      for (auto& [name, folder] : config.items()) LanguageNames.push_back(folder.get<std::string>());
    } catch (const std::exception& e) {
      engine::Log::error(std::string("LocalizationConfig is unreadable: ") + e.what());
    }
  } else {
    engine::Log::error("LocalizationConfig not found");
  }

  engine::Log::info("系统语言参数：" + engine::DeviceLocale::systemLanguageName() +
                    " ID:" + std::to_string(static_cast<int>(engine::DeviceLocale::systemLanguage())));
  int start = 0;
  if (prefs.hasKey(PlayPrefConstant::CurrentLanguage)) {
    // A stored id outside the known languages is read as the nearest one.
    int last = std::max(0, static_cast<int>(LanguageNames.size()) - 1);
    // With two folders last is 1, so a stored 5 becomes 1 and a stored -2 becomes 0. With no
    // folders, max has kept last at 0, because clamp requires a lower bound no greater than the
    // upper one.
    start = std::clamp(prefs.getInt(PlayPrefConstant::CurrentLanguage, 0), 0, last);
  } else if (prefs.hasKey(PlayPrefConstant::IsNewPlayer)) {
    // A profile that has the IsNewPlayer key but no stored language starts with 0, whatever the
    // device language is.
    start = 0;
  } else {
    engine::Log::info("第一次加载系统语言：" + engine::DeviceLocale::systemLanguageName());
    start = engine::DeviceLocale::systemLanguage() == engine::SystemLanguage::Turkish ? 1 : 0;
  }
  CurrentLanguage(start);
  prefs.setInt(PlayPrefConstant::CurrentLanguage, _currentLanguage);
}

void LanguageService::CurrentLanguage(int value) {
  // isFirstIn lets the constructor's call through even when the start id is 0, the value
  // _currentLanguage already has; without it the texts for 0 would not be loaded at start.
  if (value == _currentLanguage && !isFirstIn) return;
  _currentLanguage = value;
  isFirstIn = false;
  // Stored before the reload, so the choice is kept for the next start even if loading its texts
  // fails.
  engine::Engine::current().prefs().setInt(PlayPrefConstant::CurrentLanguage, value);
  // A failed reload skips the event, so listeners are not called. An exception thrown by a
  // listener is also caught here and does not reach the caller.
  try {
    ReloadTexts();
    if (!ChangeLanguageEvent.empty()) ChangeLanguageEvent.invoke();
  } catch (const std::exception& e) {
    engine::Log::error(std::string("LanguageService: switching to language ") + std::to_string(value) +
                       " failed: " + e.what());
  }
}

std::string LanguageService::CurrentFolder() const {
  if (_currentLanguage < 0 || _currentLanguage >= static_cast<int>(LanguageNames.size())) return "";
  return LanguageNames[static_cast<size_t>(_currentLanguage)];
}

void LanguageService::ReloadTexts() {
  // Emptied before the id is checked, so after a failure no text of the former language is left
  // and lookups fall back.
  LanguageKeyValue = {};
  GetValueByFile = {};
  Files = {};
  if (_currentLanguage < 0 || _currentLanguage >= static_cast<int>(LanguageNames.size()))
    throw std::runtime_error("no language folder for id " + std::to_string(_currentLanguage));
  const std::string& folder = LanguageNames[static_cast<size_t>(_currentLanguage)];
  auto resources = textResourcesIn("Localization/" + folder);
  // Only logged: the maps stay empty, the event is still raised and lookups return their
  // fallbacks.
  if (resources.empty()) engine::Log::error("Localization Files Not Found : " + folder);
  for (auto& [name, text] : resources) {
    json file = json::parse(text);
    Files.push_back(name);
    // Creates the entry even for a file with no keys, so GetFromFile can tell a missing file from
    // a missing key.
    auto& own = GetValueByFile[name];
    if (!file.is_object()) throw std::runtime_error("language file " + name + " is not a JSON object");
    for (auto& [key, value] : file.items()) {
      if (!value.is_string()) throw std::runtime_error("language file " + name + ": " + key + " is not a text");
      std::string s = value.get<std::string>();
      own[key] = s;
      // The first file wins in the flat map, while the per-file maps keep both. If files a and b
      // both hold the key ok, GetStringByKey returns the text of a, and GetFromFile with b returns
      // that of b.
      if (LanguageKeyValue.count(key)) engine::Log::warning("Duplicate string : " + name + " : " + key);
      else LanguageKeyValue.emplace(key, std::move(s));
    }
  }
}

std::string LanguageService::GetStringByKey(const std::string& key, const std::string& fallback) const {
  auto it = LanguageKeyValue.find(key);
  if (it != LanguageKeyValue.end()) return it->second;
  engine::Log::warning("Localization Key Not Found " + CurrentFolder() + " : " + key + " ");
  return fallback;
}

std::string LanguageService::GetFromFile(const std::string& groupId, const std::string& key,
                                         const std::string& fallback) const {
  auto file = GetValueByFile.find(groupId);
  if (file == GetValueByFile.end()) {
    engine::Log::warning("Localization File Not Found : " + groupId);
    return fallback;
  }
  auto it = file->second.find(key);
  if (it == file->second.end()) {
    engine::Log::warning("Localization Key Not Found : " + key);
    return fallback;
  }
  return it->second;
}

std::string LanguageService::ReadText(const std::string& resource) const {
  auto text = engine::Engine::current().resources().loadText(resource);
  if (!text) {
    engine::Log::error("LanguageService: text resource " + resource + " not found");
    return "";
  }
  return *text;
}

std::string LanguageService::GetBasicRulesStr() const { return ReadText("LanguageFile/" + CurrentFolder() + "/BasicRules"); }

std::string LanguageService::GetTerminologyStr() const {
  return ReadText("LanguageFile/" + CurrentFolder() + "/Terminology");
}

std::string LanguageService::GetLanguageName() const { return _currentLanguage == 1 ? "tu" : "en"; }
