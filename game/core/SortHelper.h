#pragma once
// The game's one sort for keys that may be equal. It is stable, so equal
// elements keep their order and every machine arrives at the same order
// (std::sort promises neither). Short ranges, which is nearly every call (a
// hand, a suit, four counts), use insertion; longer ones a merge sort.
#include <algorithm>
#include <iterator>
#include <utility>

namespace Korvane::Quelt {

class SortHelper {
 public:
  template <class It, class Less>
  static void StableSort(It first, It last, Less less) {
    const auto n = std::distance(first, last);
    if (n < 2) return;
    if (n > 16) {
      std::stable_sort(first, last, less);
      return;
    }
    for (It i = std::next(first); i != last; ++i) {
      auto value = std::move(*i);
      It j = i;
      // Only a strictly smaller element moves in front of an earlier one.
      while (j != first && less(value, *std::prev(j))) {
        *j = std::move(*std::prev(j));
        --j;
      }
      *j = std::move(value);
    }
  }

  template <class Range, class Less>
  static void StableSort(Range& range, Less less) {
    StableSort(std::begin(range), std::end(range), less);
  }

  // The computer players' sort of a short card list. Two elements swap only
  // when the first is greater; three go through three compare-and-swaps (first
  // with second, first with third, second with third), which is not stable, so
  // equal cards may change places; longer lists sort by insertion, which keeps
  // equal elements in order. Which of two equal cards ends first or last decides
  // plays, so this order is part of the game and must not become another sort.
  template <class Range, class Less>
  static void ListSort(Range& range, Less less) {
    auto first = std::begin(range);
    if (std::distance(first, std::end(range)) != 3) {
      StableSort(range, less);
      return;
    }
    auto swapIfGreater = [&](auto a, auto b) {
      if (less(*b, *a)) std::iter_swap(a, b);
    };
    swapIfGreater(first, std::next(first));
    swapIfGreater(first, std::next(first, 2));
    swapIfGreater(std::next(first), std::next(first, 2));
  }
};

}  // namespace Korvane::Quelt
