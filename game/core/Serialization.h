#pragma once
// A dictionary as two parallel lists, for stored files whose format holds no
// objects keyed by data: `keys` and `values` are what is written, `target` the
// dictionary they stand for.
#include <algorithm>
#include <map>
#include <vector>

namespace Korvane::Quelt {

template <class TKey, class TValue>
class Serialization {
 public:
  std::vector<TKey> keys;
  std::vector<TValue> values;

  Serialization() = default;
  explicit Serialization(const std::map<TKey, TValue>& dictionary) : target(dictionary) { OnBeforeSerialize(); }

  // The lists from the dictionary, in its order.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [k, v] : target) {
      keys.push_back(k);
      values.push_back(v);
    }
  }
  // The dictionary from the lists, pair by pair up to the shorter one.
  void OnAfterDeserialize() {
    target.clear();
    const size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i) target.emplace(keys[i], values[i]);
  }
  const std::map<TKey, TValue>& ToDictionary() const { return target; }

 private:
  std::map<TKey, TValue> target;
};

}  // namespace Korvane::Quelt
