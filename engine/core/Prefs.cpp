#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Storage.h"

namespace engine {
using json = nlohmann::ordered_json;

void Prefs::open(const std::filesystem::path& file) {
  file_ = file;
  values_.clear();
  if (file_.empty()) return;
  auto text = Storage::readFile(file_);
  if (!text) return;  // first start
  try {
    json j = json::parse(*text);
    if (!j.is_object()) throw std::runtime_error("not an object");
    std::map<std::string, Value> read;
    for (auto& [k, v] : j.items()) {
      if (v.is_number_integer()) read[k] = v.get<int>();
      else if (v.is_number_float()) read[k] = v.get<float>();
      else if (v.is_string()) read[k] = v.get<std::string>();
      else throw std::runtime_error("value of '" + k + "' has no known type");
    }
    values_ = std::move(read);
  } catch (const std::exception& e) {
    std::filesystem::path bad = file_;
    bad += ".bad";
    Storage::writeAtomic(bad, *text);
    Log::warning("preferences file " + file_.string() + " is unreadable (" + e.what() +
                 "); kept as " + bad.filename().string() + ", starting from defaults");
    values_.clear();
    save();
  }
}

int Prefs::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

float Prefs::getFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
  return std::get<float>(it->second);
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

void Prefs::setInt(const std::string& key, int value) { set(key, value); }
void Prefs::setFloat(const std::string& key, float value) { set(key, value); }
void Prefs::setString(const std::string& key, const std::string& value) { set(key, value); }

bool Prefs::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void Prefs::deleteKey(const std::string& key) {
  if (values_.erase(key)) save();
}

void Prefs::deleteAll() {
  values_.clear();
  save();
}

void Prefs::set(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  save();
}

void Prefs::save() const {
  if (file_.empty()) return;
  json j = json::object();
  for (auto& [k, v] : values_) std::visit([&](auto& x) { j[k] = x; }, v);
  if (!Storage::writeAtomic(file_, j.dump())) Log::error("cannot write preferences file " + file_.string());
}

}  // namespace engine
