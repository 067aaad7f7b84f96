#pragma once
// The running game world: owns every object, runs one frame in the fixed order
// of Phase, and holds the services every layer shares (time, preferences,
// resources, random numbers, scenes, input, the post queue). One Engine lives at
// a time; Engine::current() reaches it from anywhere on the main thread.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Phase.h"
#include "engine/core/PostQueue.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SaveQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

struct EngineConfig {
  // Seconds per frame for stepped runs (headless, tests); 0 takes the real time.
  float fixedStep = 1.f / 60.f;
  // The private data directory; empty keeps preferences in memory.
  std::filesystem::path dataDir;
  uint32_t seed = 0x51A7u;
  int width = 540;
  int height = 960;

  EngineConfig withStep(float step) const {
    EngineConfig c = *this;
    c.fixedStep = step;
    return c;
  }
  EngineConfig withDataDir(std::filesystem::path dir) const {
    EngineConfig c = *this;
    c.dataDir = std::move(dir);
    return c;
  }
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool hasCurrent();

  // Services.
  Time& time() { return time_; }
  Prefs& prefs() { return prefs_; }
  // The saves of the stored files in the data directory (the preferences' among them).
  SaveQueue& saves() { return saves_; }
  Random& random() { return random_; }
  Resources& resources() { return resources_; }
  SceneManager& scenes() { return scenes_; }
  PostQueue& posts() { return posts_; }
  Input& input() { return input_; }
  const EngineConfig& config() const { return config_; }
  const std::filesystem::path& dataDir() const { return config_.dataDir; }
  // Screen size in pixels: the backend's, or the configured one.
  int screenWidth() const;
  int screenHeight() const;

  Backend* backend() const { return backend_; }
  void setBackend(Backend* b) { backend_ = b; }

  // Objects.
  Object* createObject(const std::string& name, Object* parent = nullptr);
  void destroy(Object* object);        // marks now, tears down in the Destroy phase
  void destroy(Component* component);
  void destroyImmediate(Object* object);
  void dontDestroyOnLoad(Object* object);
  size_t objectCount() const { return objects_.size(); }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  // Searches over live objects, in creation order.
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  Object* findWithTag(const std::string& tag) const;  // active only
  std::vector<Object*> findAllWithTag(const std::string& tag) const;
  Object* find(const std::string& name) const;  // active only, not hidden

  // Systems run once per frame in their phase, in registration order.
  void addSystem(Phase phase, System* system);
  void removeSystem(System* system);

  // Routines.
  RoutineHandle startRoutine(Component* owner, Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopRoutinesOf(const Component* owner);
  bool routineRunning(RoutineHandle handle) const;
  size_t routineCount() const;

  // One frame of the given (unscaled) length, or of the fixed step.
  void step(float unscaledDelta);
  void step() { step(config_.fixedStep); }
  // Whether every step draws its frame (the default). Off, a step draws only
  // when a routine waits for the end of the frame to read it; whoever captures
  // the last frame renders it himself. Nothing but the drawing is skipped.
  void setDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
  void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
  }
  // Frames until the predicate holds, at most maxFrames; whether it held.
  template <class P>
  bool stepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      step();
    }
    return pred();
  }

  // Seconds until the next step would change anything by itself: 0 while
  // something moves, a routine's condition holds or a component waits for its
  // first frame, the time to the nearest timer (routine waits, component and
  // system timers) otherwise, infinity when only input can. A condition that
  // does not hold yet is not a reason to step. The window loop sleeps on it;
  // fixed-step runs never ask.
  float secondsUntilDue() const;
  // Something ran this frame that later code may react to on the next one (a
  // delayed call fired, a state was entered, input or posted work arrived): the
  // next frame is due at once, so that a flag set now is seen without a sleep.
  void noteActivity() { activityFrame_ = time_.frameCount(); }
  // The window loop marks a step that follows a sleep which ended before anything was
  // due. If nothing happens in it either (no input, posted work, routine, delayed call,
  // state change, tween, new or destroyed component, scene), its picture is the one on
  // screen, and the backend need not build the frame to find that out.
  void expectQuietStep() { quietStep_ = true; }
  // During the render of such a step: nothing changed the picture.
  bool quietStep() const { return quiet_; }

  // Window focus; components hear it in the next Input phase.
  void setFocus(bool focused);
  bool focused() const { return focused_; }
  // The app behind another one, as a phone app under a full-screen ad: the
  // game stands still. Scaled time, routines, scene activation and the updates
  // of every component and system hold, but for the objects marked to run
  // while paused (the ad itself) and the systems that say so (the input that
  // reaches it); posted work, focus changes, deferred destroys and drawing go on.
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // Opens an http(s) address in the desktop's browser; anything else is refused.
  bool openURL(const std::string& url);

 private:
  friend class Object;
  friend class Component;
  friend class SceneManager;
  struct RoutineEntry;

  void componentAttached(Component* c);
  void runComponents(Phase phase);
  float secondsUntilDueWhilePaused() const;
  void runRoutines();
  void runEndOfFrameRoutines();
  bool endOfFrameAwaited() const;
  bool conditionMet(const RoutineEntry& r) const;
  void advanceRoutine(RoutineEntry* r);
  void processDestroys();
  void teardown(Object* object);
  void unloadScene(int sceneId);

  EngineConfig config_;
  Time time_;
  SaveQueue saves_;  // before the preferences, which save through it
  Prefs prefs_;
  Random random_;
  Resources resources_;
  SceneManager scenes_;
  PostQueue posts_;
  Input input_;
  Backend* backend_ = nullptr;

  std::vector<std::unique_ptr<Object>> objects_;
  std::array<std::vector<Component*>, static_cast<size_t>(Phase::Count)> phaseComponents_;
  std::vector<Component*> allComponents_;  // creation order, for first frames and focus
  std::array<std::vector<System*>, static_cast<size_t>(Phase::Count)> systems_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  unsigned long long nextRoutineId_ = 1;
  bool pendingDestroys_ = false;
  bool componentListsDirty_ = false;
  bool focused_ = true;
  std::vector<bool> focusChanges_;
  bool paused_ = false;
  bool quit_ = false;
  bool drawEveryFrame_ = true;
  bool tearingDown_ = false;
  int64_t activityFrame_ = -1;
  bool quietStep_ = false;
  bool quiet_ = false;
};

template <class T>
T* Engine::findObjectOfType(bool includeInactive) const {
  for (auto& o : objects_) {
    if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
    if (auto* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (auto& o : objects_) {
    if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
    for (auto* t : o->getComponents<T>()) out.push_back(t);
  }
  return out;
}

}  // namespace engine
