/*
 * Runs the life of a tween: settings, delay, loops, callbacks and death. advance() uses up the
 * delay and calls goTo(), which sets the quiet flag around playTo(); that finds the loop and local
 * time, and renderLoop() eases them into the subclass's apply(). A sequence skips advance() and
 * calls goTo() on its children itself. User callbacks may kill the tween or destroy its target, so
 * playTo() tests aborted() after nearly every step that can run one.
 */
#include "engine/tween/Tween.h"

#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Times within this of an end count as the end: float frame steps add up with
// rounding, and a tween must not need an extra frame for a millionth of a second.
constexpr double kEndEpsilon = 1e-6;
}  // namespace

Tween::Tween(float duration) : duration_(duration > 0.f ? duration : 0.f), ease_(TweenManager::defaultEase()) {
  if (Engine::hasCurrent()) createdFrame_ = Engine::current().time().frameCount();
}

Tween::~Tween() = default;

// ---------------------------------------------------------------------------
// Settings

TweenPtr Tween::setEase(Ease ease) {
  ease_ = ease == Ease::Unset ? TweenManager::defaultEase() : ease;
  return shared_from_this();
}

TweenPtr Tween::setDelay(float seconds) {
  delay_ = seconds > 0.f ? seconds : 0.f;
  // Once the tween has started, a new delay no longer holds it back.
  if (!started_) delayLeft_ = delay_;
  return shared_from_this();
}

TweenPtr Tween::setLoops(int loops, LoopType type) {
  // Any negative count means endless and is stored as -1; zero is taken as one loop.
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return shared_from_this();
}

TweenPtr Tween::setUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return shared_from_this();
}

TweenPtr Tween::setGroup(TweenGroup group) {
  group_ = group;
  return shared_from_this();
}

TweenPtr Tween::setTarget(Object* target) {
  // A tween made on a missing target never touches it: it stops at its first update.
  if (!target) Log::warning("tween on a missing target: it will not run");
  // Stays true with an empty reference for a missing target, which is how targetAlive() tells it
  // from a tween that has no target at all.
  hasTarget_ = true;
  hasComponentTarget_ = false;
  targetObject_ = target ? target->weak() : WeakRef<Object>{};
  targetComponent_.reset();
  return shared_from_this();
}

TweenPtr Tween::setTarget(Component* target) {
  if (!target || !target->object()) return setTarget(static_cast<Object*>(nullptr));
  hasTarget_ = true;
  hasComponentTarget_ = true;
  targetObject_ = target->object()->weak();
  targetComponent_ = target->weak();
  return shared_from_this();
}

TweenPtr Tween::onStart(TweenCallback cb) {
  onStart_ = std::move(cb);
  return shared_from_this();
}
TweenPtr Tween::onUpdate(TweenCallback cb) {
  onUpdate_ = std::move(cb);
  return shared_from_this();
}
TweenPtr Tween::onStepComplete(TweenCallback cb) {
  onStepComplete_ = std::move(cb);
  return shared_from_this();
}
TweenPtr Tween::onComplete(TweenCallback cb) {
  onComplete_ = std::move(cb);
  return shared_from_this();
}
TweenPtr Tween::onKill(TweenCallback cb) {
  onKill_ = std::move(cb);
  return shared_from_this();
}

// ---------------------------------------------------------------------------
// State

float Tween::fullDuration() const { return loops_ < 0 ? -1.f : duration_ * static_cast<float>(loops_); }

// loop_ is the index of the running loop, which equals the loops finished before it. At the end
// the last one counts too: an endless tween completed in loop 4 reports 5.
int Tween::completedLoops() const { return atEnd_ ? (loops_ < 0 ? loop_ + 1 : loops_) : loop_; }

// Also checks the parents, since a child's callback can kill the sequence around it. A lost target
// kills the tween here as a side effect, without callbacks.
bool Tween::aborted() {
  for (const Tween* t = this; t; t = t->parent_)
    if (t->killed_) return true;
  if (targetAlive()) return false;
  killSilently();
  return true;
}

bool Tween::targetAlive() const {
  if (!hasTarget_) return true;
  if (!targetObject_.get()) return false;
  return !hasComponentTarget_ || targetComponent_.get() != nullptr;
}

void Tween::fire(const TweenCallback& cb) {
  if (!cb) return;
  // The copy keeps the function alive if the callback replaces itself on the tween while it runs.
  TweenCallback f = cb;
  guarded("tween callback", f);
}

// ---------------------------------------------------------------------------
// Control

void Tween::kill(bool complete) {
  // A nested tween is controlled by its sequence alone.
  if (killed_ || parent_) return;
  if (complete) {
    this->complete();
    return;
  }
  // A kill callback may drop the last outside reference, so one is held until the call returns.
  auto keep = shared_from_this();
  if (!targetAlive()) {
    killSilently();
    return;
  }
  die(true);
}

void Tween::complete() {
  if (killed_ || parent_) return;
  auto keep = shared_from_this();
  if (!targetAlive()) {
    killSilently();
    return;
  }
  delayLeft_ = 0.0;
  // Finishes from wherever the tween stands, even before its first frame: begin() and the start
  // callback then still run first. An endless tween ends with its current loop.
  goTo(elapsed_, false, true);
  if (!killed_) die(true);
}

void Tween::pause() {
  if (!parent_) paused_ = true;
}

void Tween::play() {
  if (!parent_) paused_ = false;
}

void Tween::killSilently() { die(false); }

void Tween::die(bool runCallbacks) {
  if (killed_) return;
  // Set before any callback runs, so a kill from inside one returns at once.
  killed_ = true;
  // Nothing calls back into a destroyed target, not even a kill callback.
  if (!targetAlive()) runCallbacks = false;
  killChildren(runCallbacks);
  if (runCallbacks) fire(onKill_);
}

// started_ stays set, so begin() doesn't run again and the start values carry over to the next
// pass.
void Tween::resetPass() {
  passBegun_ = false;
  doneFired_ = false;
  atEnd_ = false;
  loop_ = 0;
  elapsed_ = 0.0;
}

// ---------------------------------------------------------------------------
// Playing

double Tween::secondsUntilChange() const {
  return !started_ && delayLeft_ > kEndEpsilon ? delayLeft_ : 0.0;
}

void Tween::advance(float dt) {
  if (killed_) return;
  if (!targetAlive()) {
    killSilently();
    return;
  }
  if (paused_) return;
  double step = dt > 0.f ? dt : 0.f;
  if (!started_ && delayLeft_ > 0.0) {
    delayLeft_ -= step;
    if (delayLeft_ > kEndEpsilon) return;
    // Time beyond the delay goes into the first step: 0.1 seconds left and a step of 0.25 start
    // the tween at 0.15.
    step = delayLeft_ < 0.0 ? -delayLeft_ : 0.0;
    delayLeft_ = 0.0;
  }
  auto keep = shared_from_this();
  goTo(elapsed_ + step, false);
  if (!killed_ && atEnd_) die(true);
}

void Tween::renderLoop(int loop, double local) {
  const double d = duration_;
  // Odd yoyo loops mirror the time before easing, so the way back retraces the same curve. With
  // duration 2, loop 1 at local 0.5 is drawn at 1.5, or x = 0.75. A zero duration is drawn at its
  // end.
  const double pos = (loopType_ == LoopType::Yoyo && loop % 2 == 1) ? d - local : local;
  const float x = d > 0.0 ? static_cast<float>(pos / d) : 1.f;
  apply(easeValue(ease_, x));
}

void Tween::goTo(double t, bool quiet, bool finish) {
  const bool wasQuiet = quiet_;
  // apply() has no quiet parameter, so a sequence reads the flag from here when it plays its
  // items.
  quiet_ = quiet;
  playTo(t, quiet, finish);
  quiet_ = wasQuiet;
}

void Tween::playTo(double t, bool quiet, bool finish) {
  if (!started_) {
    started_ = true;
    begin();
    if (aborted()) return;
  }
  if (!passBegun_ && !quiet) {
    passBegun_ = true;
    fire(onStart_);
    if (aborted()) return;
  }
  const double d = duration_;
  // Nested tweens play endless loops once: a sequence must have an end.
  const bool endless = loops_ < 0 && !parent_ && d > 0.0;
  const int loops = loops_ < 0 ? 1 : loops_;
  const double span = d * loops;
  if (t < 0.0) t = 0.0;

  bool end = false;
  int newLoop = 0;
  double local = 0.0;
  if (endless && finish) {
    end = true;
    newLoop = loop_;
    local = d;
    t = d * (loop_ + 1);
  } else if (!endless && (finish || t >= span - kEndEpsilon)) {
    end = true;
    newLoop = loops - 1;
    local = d;
    t = span;
  } else {
    // Duration 1 with 3 loops at t = 1.5 gives loop 1, local 0.5.
    newLoop = static_cast<int>(std::floor(t / d));
    local = t - d * newLoop;
  }

  if (newLoop > loop_) {
    int steps = 0;
    // Draws the end of each loop passed before its step callback, so the callback sees the end
    // value. The last loop's step callback comes further down. Beyond 100 loops in one step, the
    // rest are skipped without callbacks.
    while (loop_ < newLoop) {
      renderLoop(loop_, d);
      if (aborted()) return;
      if (!quiet) {
        fire(onStepComplete_);
        if (aborted()) return;
      }
      ++loop_;
      wrapLoop(loopType_ == LoopType::Restart);
      if (aborted()) return;
      // A very long step over many short loops: skip to the loop it ends in.
      if (++steps >= 100 && loop_ < newLoop) loop_ = newLoop;
    }
  } else if (newLoop < loop_) {
    loop_ = newLoop;
  }
  elapsed_ = t;
  renderLoop(loop_, local);
  if (aborted()) return;
  if (!quiet) {
    fire(onUpdate_);
    if (aborted()) return;
  }
  if (!end) {
    // Moving back off the end makes the tween playable again, while doneFired_ still holds back a
    // second completion in the same pass.
    atEnd_ = false;
    return;
  }
  atEnd_ = true;
  // Reaching the end quietly leaves doneFired_ unset, so a later audible arrival can still report
  // completion.
  if (quiet || doneFired_) return;
  doneFired_ = true;
  fire(onStepComplete_);
  if (aborted()) return;
  fire(onComplete_);
}

}  // namespace engine
