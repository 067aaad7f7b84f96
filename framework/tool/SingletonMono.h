#pragma once
// One scene component of type T, found in the scene or made on first use as a
// kept object "(singleton) <full type name>". A second copy destroys itself.
// Once the live instance has been destroyed (the application is quitting), the
// accessor answers null with a warning.
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "framework/tool/TypeName.h"

namespace qxUtil {

template <class T>
class SingletonMono : public engine::Component {
 public:
  static T* Instance();
  static bool ApplicationIsQuitting() { return state().applicationIsQuitting; }

 protected:
  virtual void Init() {}
  virtual void DestroyFunc() {}
  void onCreate() override;
  void onDestroy() override;

 private:
  struct Static {
    engine::WeakRef<T> instance;
    bool applicationIsQuitting = false;
    std::mutex lock;
    bool registered = false;
  };
  static Static& state() {
    static Static s;
    if (!s.registered) {
      s.registered = true;
      engine::StaticResets::add([] {
        state().instance.reset();
        state().applicationIsQuitting = false;
      });
    }
    return s;
  }
  bool rejected_ = false;
};

template <class T>
T* SingletonMono<T>::Instance() {
  auto& s = state();
  const std::string full = KorvaneFrame::Tool::FullName<T>();
  if (s.applicationIsQuitting) {
    engine::Log::warning("[Singleton] Instance '" + full +
                         "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  std::lock_guard guard(s.lock);
  auto& eng = engine::Engine::current();
  if (!s.instance.get()) {
    auto found = eng.findObjectsOfType<T>();
    T* first = found.empty() ? nullptr : found.front();
    if (first) s.instance = first->weakAs(first);
    if (found.size() > 1) {
      engine::Log::error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
          "scene might fix it.");
    } else if (!first) {
      auto* obj = eng.createObject("(singleton) " + full);
      T* made = obj->addComponent<T>();
      s.instance = made->weakAs(made);
      eng.dontDestroyOnLoad(obj);
    }
  }
  return s.instance.get();
}

template <class T>
void SingletonMono<T>::onCreate() {
  auto& s = state();
  T* known = s.instance.get();
  if (known && known != static_cast<T*>(this)) {
    rejected_ = true;
    engine().destroy(object());
  } else {
    Init();
  }
  engine().dontDestroyOnLoad(object());
}

template <class T>
void SingletonMono<T>::onDestroy() {
  DestroyFunc();
  engine::Log::info(KorvaneFrame::Tool::ShortTypeName(typeid(T)) + "onDestory");
  // A rejected duplicate going away says nothing about the live instance.
  if (!rejected_) state().applicationIsQuitting = true;
}

}  // namespace qxUtil
