#pragma once
// A map from suit to value that iterates in insertion order, as the hand views
// need: a suit's entry is made at its first card, and removing a suit leaves
// the order of the others unchanged. At most four entries, so a flat list.
#include <utility>
#include <vector>

#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

template <class V>
class SuitMap {
 public:
  using Entry = std::pair<CardSuit, V>;

  V* find(CardSuit s) {
    for (auto& e : entries_)
      if (e.first == s) return &e.second;
    return nullptr;
  }
  const V* find(CardSuit s) const {
    for (auto& e : entries_)
      if (e.first == s) return &e.second;
    return nullptr;
  }
  bool contains(CardSuit s) const { return find(s) != nullptr; }
  // The entry of the suit, made at the end when missing.
  V& operator[](CardSuit s) {
    if (V* v = find(s)) return *v;
    entries_.emplace_back(s, V{});
    return entries_.back().second;
  }
  void add(CardSuit s, V v) { entries_.emplace_back(s, std::move(v)); }
  bool erase(CardSuit s) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == s) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const Entry& at(size_t i) const { return entries_[i]; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Korvane::Quelt
