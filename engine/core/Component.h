#pragma once
// A behaviour attached to an object. The engine calls its hooks at fixed points:
//   onCreate      synchronously when added to (or instantiated in) an active
//                 object, else at the object's first activation
//   onEnable /    when it becomes active and enabled / stops being so
//   onDisable
//   onFirstFrame  once, before its first update
//   onUpdate      every frame, in the phase updatePhase() names
//   onFocus       when the window gains or loses focus (also when the app is
//                 paused and resumed behind a full-screen ad)
//   onDestroy     at teardown, if onCreate ran
// Routines started here belong to the component: deactivating its object or
// destroying it stops them.
#include <memory>
#include <string>

#include "engine/core/Phase.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"

namespace engine {

class Object;
class Engine;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object* object() const { return object_; }
  Engine& engine() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  // True from the moment it, or its object, is destroyed (teardown comes later).
  bool isDestroyed() const;
  bool created() const { return created_; }
  WeakRef<Component> weak() { return {this, life_}; }
  template <class T>
  WeakRef<T> weakAs(T* self) {
    return {self, life_};
  }
  template <class T>
  T* getComponent() const;

  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // The phase in which onUpdate runs; read once when the component is added.
  virtual Phase updatePhase() const { return Phase::Update; }
  // Bits the engine's own classes set when they are made (see engine/ui/UiKind.h), so that
  // the walks made every frame tell graphics, canvases, groups and masks apart without a cast.
  unsigned kinds() const { return kinds_; }

  // Seconds until this component's onUpdate next changes something by itself
  // (an animation in progress: 0; a timer: its time left). The default, infinity,
  // means it only reacts to input and to other objects; the idle window loop
  // sleeps while every component, routine and system answers more than a frame.
  virtual float secondsUntilDue() const;

 protected:
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onFirstFrame() {}
  virtual void onUpdate() {}
  virtual void onFocus(bool /*focused*/) {}
  virtual void onDestroy() {}
  void addKinds(unsigned bits) { kinds_ |= bits; }

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool destroyed_ = false;
  unsigned kinds_ = 0;
  std::shared_ptr<char> life_;
};

}  // namespace engine
