#pragma once
// Counting on numbers that come back from stored files. Whatever a file held,
// a count saturates at the bound its reader accepts: no sum overflows, and
// nothing the game writes is refused by its next start.
#include <algorithm>
#include <climits>

namespace engine {

class StoredCount {
 public:
  // value + step, held within [lo, hi].
  static constexpr int Add(int value, long long step, int lo = INT_MIN, int hi = INT_MAX) {
    return static_cast<int>(
        std::clamp(static_cast<long long>(value) + step, static_cast<long long>(lo), static_cast<long long>(hi)));
  }
};

}  // namespace engine
