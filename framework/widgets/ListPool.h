#pragma once
// Reusable lists, one pool per element type, made on first use and kept for
// the process. A released list is cleared but keeps its capacity, so that a
// mesh effect that borrows one every rebuild stops allocating once the pool
// holds a list large enough. Main thread only.
#include <vector>

#include "framework/widgets/ObjectPool.h"

namespace Korvane::Quelt {

template <class T>
class ListPool {
 public:
  static std::vector<T>* Get() { return pool().Get(); }
  static void Release(std::vector<T>* toRelease) { pool().Release(toRelease); }
  static int countAll() { return pool().countAll(); }
  static int countInactive() { return pool().countInactive(); }

 private:
  static ObjectPool<std::vector<T>>& pool() {
    static ObjectPool<std::vector<T>> s_ListPool({}, [](std::vector<T>* l) { l->clear(); });
    return s_ListPool;
  }
};

}  // namespace Korvane::Quelt
