#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>
#include <cassert>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/core/StaticResets.h"

extern char** environ;

namespace engine {
namespace {
Engine* gCurrent = nullptr;
constexpr size_t idx(Phase p) { return static_cast<size_t>(p); }
}  // namespace

struct Engine::RoutineEntry {
  unsigned long long id = 0;
  Component* owner = nullptr;
  WeakRef<Component> ownerRef;
  std::vector<Routine> stack;  // nested routines on top
  Wait wait;
  float elapsed = 0.f;
  long long yieldFrame = 0;
  bool dead = false;
  bool executing = false;
};

Engine::Engine(EngineConfig config) : config_(std::move(config)), scenes_(*this) {
  assert(!gCurrent && "one Engine at a time");
  gCurrent = this;
  StaticResets::runAll();
  random_.setSeed(config_.seed);
  prefs_.saveThrough(&saves_);
  saves_.setCarrier(&prefs_);
  if (!config_.dataDir.empty()) {
    prefs_.open(config_.dataDir / "prefs.json");
    // A save the last run was killed in finishes before anything reads the files.
    saves_.recover();
  }
}

Engine::~Engine() {
  tearingDown_ = true;
  for (auto& o : objects_)
    if (!o->parent_) destroy(o.get());
  processDestroys();
  routines_.clear();
  objects_.clear();
  StaticResets::runAll();
  gCurrent = nullptr;
}

Engine& Engine::current() {
  assert(gCurrent && "no Engine");
  return *gCurrent;
}

bool Engine::hasCurrent() { return gCurrent != nullptr; }

int Engine::screenWidth() const { return backend_ ? backend_->width() : config_.width; }
int Engine::screenHeight() const { return backend_ ? backend_->height() : config_.height; }

// ---------------------------------------------------------------------------
// Objects

Object* Engine::createObject(const std::string& name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, name));
  Object* o = objects_.back().get();
  o->sceneId_ = scenes_.activeSceneId();
  if (parent) o->setParent(parent);
  return o;
}

void Engine::destroy(Object* object) {
  if (!object || object->destroyed_) return;
  std::vector<Object*> stack{object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    for (auto* c : o->children_) stack.push_back(c);
  }
  pendingDestroys_ = true;
}

void Engine::destroy(Component* component) {
  if (!component || component->destroyed_) return;
  component->destroyed_ = true;
  pendingDestroys_ = true;
}

void Engine::destroyImmediate(Object* object) {
  destroy(object);
  processDestroys();
}

void Engine::dontDestroyOnLoad(Object* object) {
  if (!object) return;
  object->root()->keep_ = true;
}

void Engine::unloadScene(int sceneId) {
  for (auto& o : objects_)
    if (!o->parent_ && o->sceneId_ == sceneId && !o->keep_) destroy(o.get());
  processDestroys();
}

Object* Engine::findWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<Object*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

Object* Engine::find(const std::string& name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy_ && !o->hidden_ && o->name_ == name) return o.get();
  return nullptr;
}

void Engine::componentAttached(Component* c) {
  c->life_ = c->life_ ? c->life_ : std::make_shared<char>(0);
  allComponents_.push_back(c);
  phaseComponents_[idx(c->updatePhase())].push_back(c);
}

// Tears down everything marked: hooks first (onDisable, onDestroy), then the
// lists, then the memory, so that no list ever holds a freed pointer.
void Engine::processDestroys() {
  if (!pendingDestroys_) return;
  pendingDestroys_ = false;
  std::vector<Component*> doomed;
  for (size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i].get();
    for (auto& c : o->components_) {
      if (!(o->destroyed_ || c->destroyed_)) continue;
      c->destroyed_ = true;
      doomed.push_back(c.get());
    }
  }
  for (auto* c : doomed) {
    stopRoutinesOf(c);
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      guarded("onDisable", [&] { c->onDisable(); });
    }
    if (c->created_) guarded("onDestroy", [&] { c->onDestroy(); });
  }
  // Hooks may have destroyed more: take those in the same pass.
  if (pendingDestroys_) {
    processDestroys();
    return;
  }
  auto dead = [](Component* c) { return c == nullptr || c->destroyed_; };
  std::erase_if(allComponents_, dead);
  for (auto& list : phaseComponents_) std::erase_if(list, dead);
  std::erase_if(routines_, [](auto& r) { return r->dead && !r->executing; });
  for (auto& o : objects_) {
    if (o->destroyed_) {
      if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
    } else {
      std::erase_if(o->components_, [](auto& c) { return c->destroyed_; });
    }
  }
  std::erase_if(objects_, [](auto& o) { return o->destroyed_; });
}

// ---------------------------------------------------------------------------
// Systems

void Engine::addSystem(Phase phase, System* system) { systems_[idx(phase)].push_back(system); }

void Engine::removeSystem(System* system) {
  for (auto& list : systems_) std::erase(list, system);
}

// ---------------------------------------------------------------------------
// Routines

RoutineHandle Engine::startRoutine(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto e = std::make_unique<RoutineEntry>();
  e->id = nextRoutineId_++;
  e->owner = owner;
  if (owner) e->ownerRef = owner->weak();
  e->stack.push_back(std::move(routine));
  RoutineEntry* raw = e.get();
  routines_.push_back(std::move(e));
  // Like engine coroutines, a routine runs at once up to its first wait.
  advanceRoutine(raw);
  RoutineHandle h{raw->id};
  return h;
}

void Engine::stopRoutine(RoutineHandle handle) {
  if (!handle) return;
  for (auto& r : routines_)
    if (r->id == handle.id) r->dead = true;
}

void Engine::stopRoutinesOf(const Component* owner) {
  for (auto& r : routines_)
    if (r->owner == owner) r->dead = true;
}

bool Engine::routineRunning(RoutineHandle handle) const {
  for (auto& r : routines_)
    if (r->id == handle.id) return !r->dead;
  return false;
}

size_t Engine::routineCount() const {
  size_t n = 0;
  for (auto& r : routines_) n += r->dead ? 0 : 1;
  return n;
}

// Resumes a routine until its next wait; a finished nested routine hands back to
// its parent within the same step.
void Engine::advanceRoutine(RoutineEntry* r) {
  noteActivity();
  r->executing = true;
  while (!r->dead) {
    bool more = false;
    if (!guarded("routine", [&] { more = r->stack.back().moveNext(); })) {
      r->dead = true;
      break;
    }
    if (r->dead) break;
    if (!more) {
      r->stack.pop_back();
      if (r->stack.empty()) {
        r->dead = true;
        break;
      }
      continue;
    }
    Wait w = std::move(r->stack.back().current());
    if (w.kind == Wait::Kind::Nested) {
      if (w.nested && w.nested->valid()) r->stack.push_back(std::move(*w.nested));
      continue;
    }
    r->wait = std::move(w);
    r->elapsed = 0.f;
    r->yieldFrame = time_.frameCount();
    break;
  }
  r->executing = false;
}

void Engine::runRoutines() {
  const long long frame = time_.frameCount();
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry* r = routines_[i].get();
    if (r->dead) continue;
    if (r->owner && (!r->ownerRef.get() || !r->owner->object()->activeInHierarchy())) {
      r->dead = true;
      continue;
    }
    if (r->yieldFrame >= frame) continue;  // yielded during this frame
    bool ready = false;
    switch (r->wait.kind) {
      case Wait::Kind::Frame: ready = true; break;
      case Wait::Kind::Seconds:
        r->elapsed += time_.deltaTime();
        ready = r->elapsed >= r->wait.duration;
        break;
      case Wait::Kind::UnscaledSeconds:
        r->elapsed += time_.unscaledDeltaTime();
        ready = r->elapsed >= r->wait.duration;
        break;
      case Wait::Kind::Until:
      case Wait::Kind::While: {
        bool held = false;
        if (!guarded("routine wait", [&] { held = r->wait.condition ? r->wait.condition() : true; })) {
          r->dead = true;
          continue;
        }
        ready = r->wait.kind == Wait::Kind::Until ? held : !held;
        break;
      }
      case Wait::Kind::Nested: ready = true; break;
      case Wait::Kind::EndOfFrame: break;  // after the render
    }
    if (!ready) continue;
    advanceRoutine(r);
  }
  std::erase_if(routines_, [](auto& r) { return r->dead && !r->executing; });
}

// Whether a condition wait would resume now; a condition that throws counts as met, so that
// the frame that reports it comes at once.
bool Engine::conditionMet(const RoutineEntry& r) const {
  if (!r.wait.condition) return true;
  try {
    return r.wait.condition() == (r.wait.kind == Wait::Kind::Until);
  } catch (...) {
    return true;
  }
}

bool Engine::endOfFrameAwaited() const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [](const auto& r) { return !r->dead && r->wait.kind == Wait::Kind::EndOfFrame; });
}

// The routines that wait for the end of the frame, once it has been drawn. One
// that waits for it again resumes at the end of the next frame.
void Engine::runEndOfFrameRoutines() {
  const size_t waiting = routines_.size();
  for (size_t i = 0; i < waiting; ++i) {
    RoutineEntry* r = routines_[i].get();
    if (r->dead || r->wait.kind != Wait::Kind::EndOfFrame) continue;
    if (r->owner && (!r->ownerRef.get() || !r->owner->object()->activeInHierarchy())) {
      r->dead = true;
      continue;
    }
    advanceRoutine(r);
  }
  std::erase_if(routines_, [](auto& r) { return r->dead && !r->executing; });
}

// ---------------------------------------------------------------------------
// Frame

void Engine::runComponents(Phase phase) {
  const bool held = paused_ && phase != Phase::Render;
  auto& list = phaseComponents_[idx(phase)];
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c || c->destroyed_ || !c->started_ || !c->isActiveAndEnabled()) continue;
    if (held && !c->object()->runsWhilePaused()) continue;
    guarded("onUpdate", [&] { c->onUpdate(); });
  }
  for (size_t i = 0; i < systems_[idx(phase)].size(); ++i) {
    System* s = systems_[idx(phase)][i];
    if (held && !s->runsWhilePaused()) continue;
    guarded("system", [&] { s->tick(*this); });
  }
}

void Engine::setFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  focusChanges_.push_back(focused);
}

void Engine::step(float unscaledDelta) {
  time_.advance(unscaledDelta, paused_);

  // Input: posted work, raw input, focus.
  input_.beginFrame();
  if (!input_.pointerEvents().empty() || input_.backKeyDown() || posts_.pending() > 0 || !focusChanges_.empty())
    noteActivity();
  posts_.drain();
  auto changes = std::move(focusChanges_);
  focusChanges_.clear();
  for (bool f : changes) {
    for (size_t i = 0; i < allComponents_.size(); ++i) {
      Component* c = allComponents_[i];
      if (c && c->created_ && c->isActiveAndEnabled()) guarded("onFocus", [&] { c->onFocus(f); });
    }
  }
  runComponents(Phase::Input);

  // First frames of components that became ready.
  for (size_t i = 0; i < allComponents_.size(); ++i) {
    Component* c = allComponents_[i];
    if (!c || c->started_ || !c->created_ || !c->isActiveAndEnabled()) continue;
    if (paused_ && !c->object()->runsWhilePaused()) continue;
    c->started_ = true;
    noteActivity();
    guarded("onFirstFrame", [&] { c->onFirstFrame(); });
  }

  runComponents(Phase::StateMachine);
  runComponents(Phase::Update);
  runComponents(Phase::Delayed);
  if (!paused_) runRoutines();
  runComponents(Phase::Routines);
  runComponents(Phase::Tweens);
  runComponents(Phase::BackKey);

  if (scenes_.loading() || pendingDestroys_) noteActivity();
  if (!paused_) scenes_.process();
  runComponents(Phase::Destroy);
  processDestroys();

  runComponents(Phase::Render);
  quiet_ = quietStep_ && activityFrame_ != time_.frameCount();
  quietStep_ = false;
  if (backend_ && (drawEveryFrame_ || endOfFrameAwaited())) backend_->render(*this);
  if (!paused_) runEndOfFrameRoutines();
}

float Engine::secondsUntilDue() const {
  constexpr float kNever = std::numeric_limits<float>::infinity();
  if (activityFrame_ == time_.frameCount() || pendingDestroys_ || !focusChanges_.empty() || posts_.pending() > 0 ||
      input_.hasPending() || scenes_.loading())
    return 0.f;
  if (paused_) return secondsUntilDueWhilePaused();
  float due = kNever;
  const float scale = time_.timeScale();
  for (const auto& r : routines_) {
    if (r->dead) continue;
    // One whose owner went away ends in the next frame (and its condition may read the owner).
    if (r->owner && (!r->ownerRef.get() || !r->owner->object()->activeInHierarchy())) return 0.f;
    switch (r->wait.kind) {
      case Wait::Kind::Seconds:
        if (scale > 0.f) due = std::min(due, (r->wait.duration - r->elapsed) / scale);
        break;
      case Wait::Kind::UnscaledSeconds: due = std::min(due, r->wait.duration - r->elapsed); break;
      case Wait::Kind::Until:
      case Wait::Kind::While:
        // A condition does not keep the game awake: what it reads changes only in a frame
        // that runs anyway (input, a timer, a tween, a delayed call, another routine), and
        // it is read again after each one. Once it holds, the next frame resumes the routine,
        // the same frame as if every frame had been stepped.
        if (conditionMet(*r)) return 0.f;
        break;
      default: return 0.f;  // every frame: the next frame, a nested start, the end of the frame
    }
  }
  // One that cannot tell (it threw) is due: its next frame reports the error.
  try {
    for (const auto& list : systems_)
      for (const System* s : list) due = std::min(due, s->secondsUntilDue());
    for (const Component* c : allComponents_) {
      if (!c || c->destroyed_ || !c->created_) continue;
      if (!c->isActiveAndEnabled()) continue;
      if (!c->started_) return 0.f;
      due = std::min(due, c->secondsUntilDue());
      if (due <= 0.f) return 0.f;
    }
  } catch (...) {
    return 0.f;
  }
  return std::max(due, 0.f);
}

// Only what runs while paused can change anything by itself.
float Engine::secondsUntilDueWhilePaused() const {
  float due = std::numeric_limits<float>::infinity();
  try {
    for (const auto& list : systems_)
      for (const System* s : list)
        if (s->runsWhilePaused()) due = std::min(due, s->secondsUntilDue());
    for (const Component* c : allComponents_) {
      if (!c || c->destroyed_ || !c->created_ || !c->isActiveAndEnabled() || !c->object()->runsWhilePaused()) continue;
      if (!c->started_) return 0.f;
      due = std::min(due, c->secondsUntilDue());
    }
  } catch (...) {
    return 0.f;
  }
  return std::max(due, 0.f);
}

namespace {
// Browsers started for a page; reaped once they have handed the page over, so
// that no finished child lingers.
std::vector<pid_t>& openers() {
  static std::vector<pid_t> pids;
  return pids;
}
void reapOpeners() {
  std::erase_if(openers(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}
}  // namespace

bool Engine::openURL(const std::string& url) {
  reapOpeners();
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char ch) { return ch < 0x20 || ch == 0x7f; });
  if (!web || !clean) {
    Log::warning("refused to open a non-web address");
    return false;
  }
  // The page may be an account value: the log names its site only.
  const size_t hostStart = url.find("://") + 3;
  const size_t hostEnd = url.find_first_of("/?#", hostStart);
  Log::info("open URL " + url.substr(0, hostEnd) + (hostEnd == std::string::npos ? "" : "/…"));
  if (!backend_ || backend_->headless()) return true;
  // No shell: the address is one argument of xdg-open.
  pid_t pid;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  openers().push_back(pid);
  return true;
}

}  // namespace engine
