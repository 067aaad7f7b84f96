#pragma once
// A tween: a change spread over a duration. The scheduler (TweenManager) feeds
// it time; the tween turns that into loops and a time fraction, runs the
// fraction through its ease and hands the result to apply(t), which the derived
// class turns into a change (a property, the children of a sequence, a punch).
//
// Tweens are shared objects: the scheduler holds the running ones, a sequence
// holds its children, and game code keeps a TweenPtr to pause, complete or kill
// one. A tween made in some frame starts in the next one, and its start values
// are read when it starts (after its delay, or when a sequence reaches it).
//
// Callbacks: onStart (when it first runs), onUpdate (every update), onStepComplete
// (end of every loop), onComplete (end of the last loop), onKill (when it dies:
// after onComplete at its natural end, or alone when killed). kill() never runs
// completion callbacks; complete() runs them (those of nested tweens too) and
// then the kill callbacks. A tween bound to a target that is destroyed stops
// silently: no callback of it runs any more.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/WeakRef.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Object;
class Sequence;
class Tween;
class TweenManager;

using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

enum class LoopType { Restart, Yoyo };

// Game tweens and view animations share one scheduler; kill all, pause all and
// resume all reach one group only, so the views' animations go on under them.
enum class TweenGroup { Game, View };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  explicit Tween(float duration);
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- Settings (each returns the tween, for chaining). Settings other than
  // the callbacks are read when the tween starts; a nested tween's own delay
  // shifts it within its sequence, its time mode, group and pausing are the
  // sequence's.
  TweenPtr setEase(Ease ease);
  TweenPtr setDelay(float seconds);
  // loops < 0: without end. A nested tween with endless loops plays once.
  TweenPtr setLoops(int loops, LoopType type = LoopType::Restart);
  // true: unscaled time, so it runs at time scale 0.
  TweenPtr setUpdate(bool unscaled);
  TweenPtr setGroup(TweenGroup group);
  // Binds the tween to an object (or a component and its object); a null
  // target stops the tween before it touches anything.
  TweenPtr setTarget(Object* target);
  TweenPtr setTarget(Component* target);
  TweenPtr onStart(TweenCallback cb);
  TweenPtr onUpdate(TweenCallback cb);
  TweenPtr onStepComplete(TweenCallback cb);
  TweenPtr onComplete(TweenCallback cb);
  TweenPtr onKill(TweenCallback cb);

  // ---- Control. Nested tweens are controlled through their sequence; these do
  // nothing on them.
  // Stops the tween; with complete, first completes it.
  void kill(bool complete = false);
  // Jumps to the end now (a tween with endless loops: the end of its current
  // loop), running the callbacks passed on the way, then onComplete and onKill.
  void complete();
  void pause();
  void play();  // resumes a paused tween

  // ---- State.
  bool isActive() const { return !killed_; }
  bool isPlaying() const { return !killed_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isComplete() const { return atEnd_; }
  bool isNested() const { return parent_ != nullptr; }
  bool hasStarted() const { return started_; }
  // One loop, in seconds.
  float duration() const { return duration_; }
  // Seconds of its own time before advancing it can change anything: what is left
  // of its delay before it starts, 0 once it moves; a sequence also counts the gaps
  // of its timeline. The window loop sleeps through them.
  virtual double secondsUntilChange() const;
  // Delay excluded, all loops; negative for endless loops.
  float fullDuration() const;
  // Seconds played since the start (delay excluded, loops included).
  float elapsed() const { return static_cast<float>(elapsed_); }
  int completedLoops() const;
  int loops() const { return loops_; }
  float delay() const { return delay_; }
  Ease ease() const { return ease_; }
  bool unscaled() const { return unscaled_; }
  TweenGroup group() const { return group_; }
  // Identity of the bound target (the object), for matching only.
  const void* targetIdentity() const { return targetObject_.identity(); }

 protected:
  // Reads the start values; runs once, when the tween first starts.
  virtual void begin() {}
  // Shows the tween at eased fraction t (0..1, beyond for Back and Elastic).
  virtual void apply(float t) = 0;
  // A loop has just ended and the next begins (restart: back to the start).
  virtual void wrapLoop(bool /*restart*/) {}
  // Forgets what a pass of the parent sequence fired, ready to play it again.
  virtual void resetPass();
  // Kill callbacks of the nested tweens, on a kill of this one.
  virtual void killChildren(bool runCallbacks) { (void)runCallbacks; }

  void setDuration(float d) { duration_ = d; }
  // Runs a callback at a dispatch point; copies it first so that it may replace itself.
  static void fire(const TweenCallback& cb);
  // True once this tween or one around it has been killed, or this one's target
  // destroyed (which kills it silently): stop what is being done.
  bool aborted();
  bool targetAlive() const;
  void killSilently();

 private:
  friend class Sequence;
  friend class TweenManager;

  // Top level: one frame of time.
  void advance(float dt);
  // Plays to `t` seconds after the start; quiet runs no callbacks (a sequence
  // moving backwards).
  void goTo(double t, bool quiet, bool finish = false);
  void playTo(double t, bool quiet, bool finish);
  void renderLoop(int loop, double local);
  void die(bool runCallbacks);

  float duration_ = 0.f;
  float delay_ = 0.f;
  double delayLeft_ = 0.0;
  double elapsed_ = 0.0;
  int loops_ = 1;
  int loop_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Unset;
  TweenGroup group_ = TweenGroup::Game;
  bool unscaled_ = false;
  bool paused_ = false;
  bool killed_ = false;
  bool started_ = false;    // begin() has run
  bool passBegun_ = false;  // onStart fired in this pass
  bool doneFired_ = false;  // onComplete fired in this pass
  bool atEnd_ = false;
  bool quiet_ = false;      // inside a quiet goTo: children stay quiet too
  bool hasTarget_ = false;
  bool hasComponentTarget_ = false;
  int64_t createdFrame_ = -1;
  Tween* parent_ = nullptr;
  WeakRef<Object> targetObject_;
  WeakRef<Component> targetComponent_;
  TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
