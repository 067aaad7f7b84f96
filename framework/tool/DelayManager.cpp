/*
 * Keeps delayed calls in a list that only grows: a finished entry turns idle in place and the next
 * call takes it over. The static calls all go through Instance, which makes the manager when there
 * is none, then claim an entry, fill it with SetUp and return a Handle holding the entry's index
 * and generation. Each update passes the frame's delta time to every entry's Run, which fires the
 * callback, counts repeats and stops the entry after the last one. As entries never move to
 * another index, index and generation together are enough for a Handle to find its own call again.
 */
#include "framework/tool/DelayManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/core/StaticResets.h"

namespace {
engine::WeakRef<DelayManager> gInstance;
engine::StaticReset gReset([] { gInstance.reset(); });
}  // namespace

// ---------------------------------------------------------------------------
// DelayFun

void DelayManager::DelayFun::SetUp(float d, Action cb, unsigned l, bool ignore, const Dependence& dep) {
  // Overwrites every field, so nothing of the entry's former call, a pause included, carries over.
  // The raised generation is what cuts off handles to that former call.
  delay = d;
  callBack = std::move(cb);
  loop = l;
  ignorePause = ignore;
  dependence.clear();
  // A null object becomes an empty reference, which Run treats like a destroyed one: the call is
  // dropped when it falls due.
  for (auto* o : dep) dependence.push_back(o ? o->weak() : engine::WeakRef<engine::Object>());
  timer = 0.f;
  isPause = false;
  isRun = true;
  ++generation;
}

// Leaves the generation alone, so a handle still reaches its stopped entry until SetUp reuses it.
// That is why the Handle methods test IsRun as well.
void DelayManager::DelayFun::Stop() {
  delay = 0.f;
  loop = 0;
  callBack = nullptr;
  dependence.clear();
  isRun = false;
}

// With a delay of 0.25 and ticks of 0.1, the timer reads 0.1, 0.2 and 0.3 after three ticks, and
// the fourth tick fires. That tick then adds its own 0.1 to the cleared timer, so a repeating call
// fires again three ticks later, on the seventh.
void DelayManager::DelayFun::Run(float deltaTime) {
  if (!isRun) return;
  if (isPause && !ignorePause) return;
  if (timer > delay) {
    timer = 0.f;
    // Dependence objects are looked at only here, when the call is due; until then a call whose
    // object is gone still counts as pending.
    for (auto& d : dependence) {
      if (!d.get()) {
        Stop();
        return;
      }
    }
    const uint64_t gen = generation;
    if (engine::Engine::hasCurrent()) engine::Engine::current().noteActivity();
    if (callBack) {
      // Keep the callback alive while it runs, even if it stops this entry.
      Action cb = callBack;
      engine::guarded("delayed callback", cb);
    }
    // The callback may have stopped this entry or stopped and reused it.
    if (generation != gen || !isRun) return;
    // A loop of 0 is never counted down, so the call repeats until it is stopped or a dependence
    // object goes. A loop of 3 goes to 2, then 1, and the third firing stops the entry.
    if (loop != 0) {
      --loop;
      if (loop == 0) {
        Stop();
        return;
      }
    }
  }
  timer += deltaTime;
}

// ---------------------------------------------------------------------------
// Handle

DelayManager::DelayFun* DelayManager::Handle::live() const {
  // A default Handle has no manager and ends here. Its generation of 0 would not match a used
  // entry either, since the first SetUp already makes it 1.
  auto* c = manager_.get();
  if (!c) return nullptr;
  auto* m = static_cast<DelayManager*>(c);
  if (index_ >= m->runList.size()) return nullptr;
  DelayFun* f = m->runList[index_].get();
  return f->Generation() == generation_ ? f : nullptr;
}

bool DelayManager::Handle::IsRun() const {
  auto* f = live();
  return f && f->IsRun();
}

void DelayManager::Handle::Stop() {
  if (auto* f = live(); f && f->IsRun()) f->Stop();
}

void DelayManager::Handle::Pause() {
  if (auto* f = live(); f && f->IsRun()) f->Pause();
}

void DelayManager::Handle::UnPause() {
  if (auto* f = live(); f && f->IsRun()) f->UnPause();
}

// ---------------------------------------------------------------------------
// DelayManager

DelayManager* DelayManager::Instance() {
  // gInstance is not set here but in onCreate, so a manager component added by other means becomes
  // the shared one too.
  if (auto* m = gInstance.get()) return m;
  auto* obj = engine::Engine::current().createObject("DelayManager");
  return obj->addComponent<DelayManager>();
}

void DelayManager::onCreate() { gInstance = weakAs(this); }

void DelayManager::onDestroy() {
  // Clears the reference only if it still points at this manager, so that an older one going away
  // does not drop its successor.
  if (gInstance.identity() == this) gInstance.reset();
}

// The entry is not reserved: until SetUp marks it running, a second call returns the same one.
DelayManager::DelayFun* DelayManager::GetIdleDelayFun() {
  for (auto& f : runList)
    if (!f->IsRun()) return f.get();
  runList.push_back(std::make_unique<DelayFun>());
  return runList.back().get();
}

DelayManager::Handle DelayManager::_DelayCallBack(float delay, Action callBack, unsigned loop, bool ignorePause,
                                                  Dependence dependence) {
  DelayFun* f = GetIdleDelayFun();
  // A call without dependence objects is tied to the manager's own object, so the list SetUp
  // receives is never empty.
  if (dependence.empty()) dependence.push_back(object());
  f->SetUp(delay, std::move(callBack), loop, ignorePause, dependence);
  Handle h;
  h.manager_ = weak();
  for (size_t i = 0; i < runList.size(); ++i)
    if (runList[i].get() == f) h.index_ = i;
  h.generation_ = f->Generation();
  return h;
}

DelayManager::Handle DelayManager::DelayCallBack(float delay, Action callBack, unsigned loop, bool ignorePause,
                                                 const Dependence& dependence) {
  return Instance()->_DelayCallBack(delay, std::move(callBack), loop, ignorePause, dependence);
}

// An int as third argument is ambiguous between the bool form and the unsigned form below, so
// write 3u for a count or true for the pause flag.
DelayManager::Handle DelayManager::DelayCallBack(float delay, Action callBack, bool ignorePause,
                                                 const Dependence& dependence) {
  return Instance()->_DelayCallBack(delay, std::move(callBack), 1, ignorePause, dependence);
}

DelayManager::Handle DelayManager::DelayCallBack(float delay, Action callBack, unsigned loop,
                                                 const Dependence& dependence) {
  return Instance()->_DelayCallBack(delay, std::move(callBack), loop, false, dependence);
}

DelayManager::Handle DelayManager::DelayCallBack(float delay, Action callBack, const Dependence& dependence) {
  return Instance()->_DelayCallBack(delay, std::move(callBack), 1, false, dependence);
}

// Flags idle entries too, which does no harm because SetUp clears the flag. A call made after this
// therefore runs unpaused, and entries that ignore pauses keep running.
void DelayManager::PasueAll() {
  for (auto& f : Instance()->runList) f->Pause();
}

void DelayManager::UnPasueAll() {
  for (auto& f : Instance()->runList) f->UnPause();
}

void DelayManager::StopAll() {
  for (auto& f : Instance()->runList) f->Stop();
}

void DelayManager::DontDestroy() {
  auto* m = Instance();
  m->engine().dontDestroyOnLoad(m->object());
}

void DelayManager::DestroySelf() {
  auto* m = Instance();
  m->engine().destroy(m->object());
}

size_t DelayManager::PendingCount() const {
  size_t n = 0;
  for (auto& f : runList) n += f->IsRun() ? 1 : 0;
  return n;
}

// Infinity means that nothing will fire by itself: no entry is running, those that are running are
// paused, or the time scale is 0. With a delay of 1, a timer at 0.4 and a scale of 2, the answer
// is 0.6 / 2 + 0.001 = 0.301 seconds.
float DelayManager::secondsUntilDue() const {
  float due = std::numeric_limits<float>::infinity();
  const float scale = engine().time().timeScale();
  for (const auto& f : runList) {
    if (!f->IsRun() || (f->IsPause() && !f->IgnorePause())) continue;
    // The same test as in Run, so such an entry fires on its next tick. It comes before the scale
    // check because the timer needs no more time to pass.
    if (f->Timer() > f->Delay()) return 0.f;
    // A little past the delay, so that the tick after the wake finds it passed.
    if (scale > 0.f) due = std::min(due, (f->Delay() - f->Timer()) / scale + 1e-3f);
  }
  return due;
}

void DelayManager::onUpdate() {
  const float dt = engine().time().deltaTime();
  // Goes by index because a callback may add a call and make the list reallocate, which would
  // break iterators. The size is read again each round, so an entry appended during the loop gets
  // its first Run in the same tick.
  for (size_t i = 0; i < runList.size(); ++i) runList[i]->Run(dt);
}
