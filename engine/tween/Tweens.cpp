/*
 * Turns getter and setter closures into tweens, puts them on the TweenManager's list, and forwards
 * the game-wide controls to that manager. The factories for objects capture the raw Object pointer
 * in their closures and bind the tween to the same object, and that binding is what keeps the
 * closures from running on a destroyed one. The value factories bind nothing, so whatever their
 * closures capture must outlive the tween or the caller must kill it.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
template <class T>
TweenPtr property(std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
  return Tweens::schedule(std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), end, duration));
}

// There is no getter, because the start is given rather than read. An empty onValue is allowed:
// the tween still takes its time and runs its callbacks.
template <class T, class F>
TweenPtr valueTween(T from, T to, float duration, F onValue) {
  // The callback is the caller's code: a failed lookup in it is logged like any tween callback.
  auto t = std::make_shared<PropertyTween<T>>(
      nullptr, [cb = std::move(onValue)](const T& v) { guarded("tween value", [&] { if (cb) cb(v); }); }, to,
      duration);
  t->setFrom(from);
  return Tweens::schedule(t);
}

// The closures dereference o unchecked, so the target has to be bound. A null o then stops the
// tween before either closure runs.
template <class T>
TweenPtr onObject(Object* o, std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                  bool snapping = false) {
  auto t = std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), end, duration);
  t->setSnapping(snapping);
  t->setTarget(o);
  return Tweens::schedule(t);
}
}  // namespace

// The manager gets its own shared reference, so the caller may drop the returned one and the tween
// still plays. A null tween is not added and comes back as null. If a sequence adopts the tween
// later, the manager's next tick drops it from the list.
TweenPtr Tweens::schedule(TweenPtr tween) {
  TweenManager::instance().add(tween);
  return tween;
}

// ---------------------------------------------------------------------------
// Values

TweenPtr Tweens::to(std::function<float()> get, std::function<void(const float&)> set, float end, float duration) {
  return property<float>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::to(std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 end, float duration) {
  return property<Vec2>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::to(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end, float duration) {
  return property<Vec3>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::to(std::function<Color()> get, std::function<void(const Color&)> set, Color end, float duration) {
  return property<Color>(std::move(get), std::move(set), end, duration);
}

TweenPtr Tweens::value(float from, float to, float duration, std::function<void(float)> onValue) {
  return valueTween<float>(from, to, duration, std::move(onValue));
}
TweenPtr Tweens::value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onValue) {
  return valueTween<Vec2>(from, to, duration, std::move(onValue));
}
TweenPtr Tweens::value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onValue) {
  return valueTween<Vec3>(from, to, duration, std::move(onValue));
}

// With neither getter nor setter, only the duration, the ease and the callbacks have a meaning
// here.
TweenPtr Tweens::empty(float duration) {
  auto t = std::make_shared<PropertyTween<float>>(nullptr, nullptr, 0.f, duration);
  return schedule(t);
}

// ---------------------------------------------------------------------------
// Transforms

TweenPtr Tweens::localMove(Object* o, Vec3 to, float duration, bool snapping) {
  return onObject<Vec3>(
      o, [o] { return o->transform().localPosition; }, [o](const Vec3& v) { o->transform().localPosition = v; }, to,
      duration, snapping);
}

// Writes x alone into the current position, so a localMoveY can run on the same object at the same
// time. A localMove beside it would overwrite x as well.
TweenPtr Tweens::localMoveX(Object* o, float x, float duration, bool snapping) {
  return onObject<float>(
      o, [o] { return o->transform().localPosition.x; }, [o](const float& v) { o->transform().localPosition.x = v; },
      x, duration, snapping);
}

TweenPtr Tweens::localMoveY(Object* o, float y, float duration, bool snapping) {
  return onObject<float>(
      o, [o] { return o->transform().localPosition.y; }, [o](const float& v) { o->transform().localPosition.y = v; },
      y, duration, snapping);
}

TweenPtr Tweens::localPath(Object* o, std::vector<Vec3> points, float duration) {
  auto t = std::make_shared<PathTween>([o] { return o->transform().localPosition; },
                                       [o](const Vec3& v) { o->transform().localPosition = v; }, std::move(points),
                                       duration);
  t->setTarget(o);
  return schedule(t);
}

TweenPtr Tweens::localRotate(Object* o, Vec3 to, float duration) {
  auto t = std::make_shared<PropertyTween<Vec3>>([o] { return o->transform().localEulerAngles; },
                                                 [o](const Vec3& v) { o->transform().localEulerAngles = v; }, to,
                                                 duration);
  // The end is moved to within half a turn of the start, so the angle written last may differ from
  // `to` by full turns: from 350 to 10 the difference is -340, which becomes 20, and the tween
  // ends at 370. A turn from 0 to 360 comes out as no turn at all.
  t->setPrepare([](Vec3& start, Vec3& end) { end = tweenmath::nearestAngles(start, end); });
  t->setTarget(o);
  return schedule(t);
}

TweenPtr Tweens::scale(Object* o, Vec3 to, float duration) {
  return onObject<Vec3>(
      o, [o] { return o->transform().localScale; }, [o](const Vec3& v) { o->transform().localScale = v; }, to,
      duration);
}

TweenPtr Tweens::scale(Object* o, float to, float duration) { return scale(o, Vec3{to, to, to}, duration); }

TweenPtr Tweens::scaleX(Object* o, float x, float duration) {
  return onObject<float>(
      o, [o] { return o->transform().localScale.x; }, [o](const float& v) { o->transform().localScale.x = v; }, x,
      duration);
}

TweenPtr Tweens::scaleY(Object* o, float y, float duration) {
  return onObject<float>(
      o, [o] { return o->transform().localScale.y; }, [o](const float& v) { o->transform().localScale.y = v; }, y,
      duration);
}

TweenPtr Tweens::punchScale(Object* o, Vec3 punch, float duration, int vibrato, float elasticity) {
  auto t = std::make_shared<PunchTween>([o] { return o->transform().localScale; },
                                        [o](const Vec3& v) { o->transform().localScale = v; }, punch, duration,
                                        vibrato, elasticity);
  t->setTarget(o);
  // Set before returning, so a setEase by the caller still replaces it. Left unset, the punch
  // would take the default ease.
  t->setEase(Ease::Linear);
  return schedule(t);
}

// ---------------------------------------------------------------------------
// Control

int Tweens::killAll(bool complete) {
  // Asking exists() first keeps a mere control call from creating a manager and registering it
  // with the engine.
  return TweenManager::exists() ? TweenManager::instance().killAll(TweenGroup::Game, complete) : 0;
}
// Counts the tweens whose state changes, so a second call in a row returns 0.
int Tweens::pauseAll() { return TweenManager::exists() ? TweenManager::instance().pauseAll(TweenGroup::Game) : 0; }
int Tweens::playAll() { return TweenManager::exists() ? TweenManager::instance().playAll(TweenGroup::Game) : 0; }
int Tweens::completeAll() {
  return TweenManager::exists() ? TweenManager::instance().completeAll(TweenGroup::Game) : 0;
}
// Matches top-level tweens only: one nested in a sequence goes on, even if it is bound to this
// target. A null target matches nothing.
int Tweens::kill(Object* target, bool complete) {
  return TweenManager::exists() ? TweenManager::instance().killTarget(target, complete) : 0;
}
// Paused tweens and those still waiting to start count too; a sequence counts as one, whatever it
// holds.
size_t Tweens::runningCount() {
  return TweenManager::exists() ? TweenManager::instance().count(TweenGroup::Game) : 0;
}

Ease Tweens::defaultEase() { return TweenManager::defaultEase(); }
// Unset and Count are ignored and leave the previous default in place.
void Tweens::setDefaultEase(Ease ease) { TweenManager::setDefaultEase(ease); }

}  // namespace engine
