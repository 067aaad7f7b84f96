#pragma once
// A pool of plain objects of one type, for per-frame work that must not
// allocate: Get hands out an idle element (or makes one), Release takes it back.
// The pool owns every element it made and never destroys one before it is
// itself destroyed; it grows to the largest number out at one time. Not the
// module pool of the UI framework, which pools template instances by name.
//
// An element released twice would be handed out twice later. The pool spots an
// element that is already idle and refuses it: always when it is on top of the
// idle stack, and in debug builds wherever it lies.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace Korvane::Quelt {

template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T*)>;

  explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  int countAll() const { return static_cast<int>(m_Made.size()); }
  int countActive() const { return countAll() - countInactive(); }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }

  T* Get() {
    T* element;
    if (!m_Stack.empty()) {
      element = m_Stack.back();
      m_Stack.pop_back();
    } else {
      m_Made.push_back(std::make_unique<T>());
      element = m_Made.back().get();
    }
    if (m_ActionOnGet) m_ActionOnGet(element);
    return element;
  }

  void Release(T* element) {
    if (isIdle(element)) {
      engine::Log::error("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (m_ActionOnRelease) m_ActionOnRelease(element);
    m_Stack.push_back(element);
  }

 private:
  bool isIdle(const T* element) const {
    if (m_Stack.empty()) return false;
#ifdef NDEBUG
    return m_Stack.back() == element;
#else
    return std::find(m_Stack.begin(), m_Stack.end(), element) != m_Stack.end();
#endif
  }

  std::vector<T*> m_Stack;  // idle elements, the top last
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
  std::vector<std::unique_ptr<T>> m_Made;  // everything this pool created: countAll
};

}  // namespace Korvane::Quelt
