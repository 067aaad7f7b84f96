#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SaveQueue.h"
#include "engine/core/Storage.h"
#include "engine/core/StoredJson.h"

namespace engine {
namespace {

// A stored value as the store holds it, or why it cannot be held. `text` is
// the value as written: a whole number too long for 64 bits parses as a float.
std::optional<Prefs::Value> ReadValue(const nlohmann::json& v, const std::string& text, std::string& why) {
  const bool wholeNumber = text.find_first_not_of("-0123456789") == std::string::npos;
  if (v.is_number_integer() || (v.is_number_float() && wholeNumber)) {
    if (auto i = StoredJson::wholeNumber(v)) return *i;
    why = "beyond the range of a whole number";
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    why = "beyond the range of a float";
  } else if (v.is_string()) {
    return v.get<std::string>();
  } else {
    why = std::string("of no known type (") + v.type_name() + ")";
  }
  return std::nullopt;
}

// A key as the log names it: a damaged file's key may be most of the file.
std::string Quoted(const std::string& key) {
  constexpr size_t kShown = 64;
  if (key.size() <= kShown) return "'" + key + "'";
  size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(key[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  return "'" + key.substr(0, cut) + "…'";
}

}  // namespace

void Prefs::open(const std::filesystem::path& file) {
  file_ = file;
  values_.clear();
  if (file_.empty()) return;
  Storage::ReadResult text = Storage::read(file_, kFileLimit);
  if (text.missing()) return;  // first start

  std::string problem;
  std::vector<std::string> dropped;
  if (!text.ok()) {
    problem = text.why;
  } else {
    // Member by member: a value (or key) that cannot be read is dropped alone.
    std::string why;
    auto members = StoredJson::members(text.bytes, &why);
    if (!members) problem = why;
    else
      for (const auto& m : *members) {
        std::optional<nlohmann::json> key = StoredJson::parse(m.key, &why);
        if (!key) {
          dropped.push_back(Quoted(m.key.substr(1, m.key.size() - 2)) + " is a key that is not valid text");
          continue;
        }
        const std::string& k = key->get_ref<const std::string&>();
        // One level less than a whole file: the value sits inside the object.
        std::optional<nlohmann::json> v = StoredJson::parse(m.value, &why, StoredJson::kDefaultMaxDepth - 1);
        if (!v && why.rfind("not valid JSON", 0) == 0) why = "is not valid JSON";
        if (!v && why.rfind("nested", 0) == 0)
          why = "is nested deeper than " + std::to_string(StoredJson::kDefaultMaxDepth) + " levels in the file";
        std::optional<Value> value = v ? ReadValue(*v, m.value, why) : std::nullopt;
        if (value) values_[k] = std::move(*value);
        else dropped.push_back(Quoted(k) + " " + why);
      }
  }
  if (problem.empty() && dropped.empty()) return;

  const std::string kept = Storage::keepAsideNote(file_);
  if (!problem.empty()) {
    values_.clear();
    Log::warning("preferences file " + file_.string() + " is " + problem + "; " + kept + ", starting from defaults");
  } else {
    // A file of thousands of bad values names a few of them.
    constexpr size_t kNamed = 5;
    std::string list;
    for (size_t i = 0; i < dropped.size() && i < kNamed; ++i) list += (i ? ", " : "") + dropped[i];
    if (dropped.size() > kNamed) list += " and " + std::to_string(dropped.size() - kNamed) + " more";
    Log::warning("preferences file " + file_.string() + ": dropped " + list + "; " + kept +
                 ", the other values kept");
  }
  save();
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

void Prefs::setFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    Log::warning("preferences: " + key + " is not a finite number; not stored");
    return;
  }
  set(key, value);
}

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

// Member by member: building one ordered object would search its members on
// every insert. Bytes that are not UTF-8 are replaced, so the text always parses.
std::string Prefs::Serialize(const std::map<std::string, Value>& values) {
  using json = nlohmann::ordered_json;
  auto dump = [](const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); };
  std::string out = "{";
  for (auto& [k, v] : values) {
    if (out.size() > 1) out += ',';
    out += dump(k);
    out += ':';
    std::visit([&](auto& x) { out += dump(json(x)); }, v);
  }
  out += '}';
  return out;
}

void Prefs::save() const {
  if (file_.empty()) return;
  if (saves_) {
    saves_->write(file_, Serialize(values_));
    return;
  }
  std::string why;
  if (!Storage::writeAtomic(file_, Serialize(values_), &why))
    Log::error("cannot write preferences file " + file_.string() + ": " + why);
}

}  // namespace engine
