#pragma once
// The key-value preference store: typed values (int, float, string) in one JSON
// file in the data directory, written through atomically on every change.
// A file that cannot be read is kept aside as "<file>.bad" (or the next free
// name) and the store starts empty. The file is read member by member: a value
// that does not fit its type, or cannot be read at all (a number beyond a
// double, a whole number beyond 64 bits, nesting beyond the parser's bound, a
// broken escape), is dropped with a warning naming its key, the file is kept
// aside and the other values stay.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class SaveQueue;

class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;

  // A few dozen short keys fill a few kilobytes; anything far larger is damage.
  static constexpr std::size_t kFileLimit = 256 * 1024;

  Prefs() = default;
  // Opens (or starts) the store backed by the file; an empty path keeps it in memory.
  void open(const std::filesystem::path& file);
  const std::filesystem::path& file() const { return file_; }
  // Saves go through the queue (ordered, kept while they cannot land); without
  // one they are written at once.
  void saveThrough(SaveQueue* saves) { saves_ = saves; }

  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0.f) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  void setInt(const std::string& key, int value);
  // A value that is not finite would not read back; it is refused with a warning.
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  size_t size() const { return values_.size(); }

  // The file's text for these values: one compact JSON object, keys in order.
  static std::string Serialize(const std::map<std::string, Value>& values);

 private:
  void set(const std::string& key, Value v);
  void save() const;

  std::filesystem::path file_;
  SaveQueue* saves_ = nullptr;
  std::map<std::string, Value> values_;
};

}  // namespace engine
