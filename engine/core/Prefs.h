#pragma once
// The key-value preference store: typed values (int, float, string) in one JSON
// file in the data directory, written through atomically on every change. An
// unreadable file is kept aside as "<file>.bad" and the store starts empty.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;

  Prefs() = default;
  // Opens (or starts) the store backed by the file; an empty path keeps it in memory.
  void open(const std::filesystem::path& file);
  const std::filesystem::path& file() const { return file_; }

  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0.f) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  size_t size() const { return values_.size(); }

 private:
  void set(const std::string& key, Value v);
  void save() const;

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
};

}  // namespace engine
