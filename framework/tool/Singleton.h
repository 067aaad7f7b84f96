#pragma once
// One instance of a plain service class, made on first use. T may keep its
// constructor private and befriend Singleton<T>. A new Engine (a new game in
// tests) drops the instance, so each run starts fresh.
#include <memory>

#include "engine/core/StaticResets.h"

namespace KorvaneFrame::Tool {

template <class T>
class Singleton {
 public:
  static T* GetInstance() {
    if (!instance()) {
      static bool registered = false;
      if (!registered) {
        registered = true;
        engine::StaticResets::add([] { instance().reset(); });
      }
      instance().reset(new T());
    }
    return instance().get();
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static std::unique_ptr<T>& instance() {
    static std::unique_ptr<T> i;
    return i;
  }
};

}  // namespace KorvaneFrame::Tool
