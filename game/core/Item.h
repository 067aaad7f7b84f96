#pragma once
// The deck's shuffler: n exchanges of two distinct places, drawn from the
// engine's seeded random numbers so that a seed reproduces a deal. It is not
// a uniform permutation draw, and it is not meant to be one.
#include <vector>

#include "engine/core/Engine.h"

namespace Korvane::Quelt {

template <class T>
class Item {
 public:
  explicit Item(std::vector<T> obj) : item(std::move(obj)) {}

  std::vector<T> item;

  std::vector<T> GetDisruptedItems() const {
    std::vector<T> copy = item;
    const int n = static_cast<int>(copy.size());
    // With fewer than two places there is no second place to draw.
    if (n < 2) return copy;
    auto& random = engine::Engine::current().random();
    for (int i = 0; i < n; ++i) {
      const int x = random.range(0, n);
      int y = random.range(0, n);
      while (y == x) y = random.range(0, n);
      std::swap(copy[x], copy[y]);
    }
    return copy;
  }
};

}  // namespace Korvane::Quelt
