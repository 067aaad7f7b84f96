#pragma once
// The one scheduler of all tweens: an engine system of the Tweens phase that
// advances every running top-level tween by the frame's scaled or unscaled
// delta, in creation order. It is made on first use and registers itself with
// the current Engine; a new Engine starts with none (a static reset drops it
// without running any callback).
#include <cstddef>
#include <vector>

#include "engine/core/Phase.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;

class TweenManager : public System {
 public:
  static TweenManager& instance();
  // Whether one exists (nothing has made a tween since the last reset otherwise).
  static bool exists();

  // Takes a new top-level tween into the schedule.
  void add(TweenPtr tween);
  void tick(Engine& engine) override;
  // 0 while a tween moves; while every one waits (a delay, a sequence's interval), the
  // shortest wait; infinity without tweens. An endless loop is due kAmbientStep after
  // it last moved.
  float secondsUntilDue() const override;

  // An endless loop (the guide's pulsing finger, the score sheet's shine, a bobbing
  // arrow) is a decoration that never ends by itself: when nothing else moves, the
  // window shows it at this rate rather than the display's. Its time is the real time
  // that went by, so it keeps its pace; it only moves in fewer, larger steps. A frame
  // in which only such loops moved does not keep the game awake for the next one.
  static constexpr float kAmbientStep = 1.f / 30.f;

  // Group-wide control; each returns how many tweens it reached.
  int killAll(TweenGroup group, bool complete);
  int pauseAll(TweenGroup group);
  int playAll(TweenGroup group);
  int completeAll(TweenGroup group);
  // Kills the tweens bound to a target (any group).
  int killTarget(const void* targetIdentity, bool complete);
  // Running (not killed) top-level tweens of a group, paused ones included.
  size_t count(TweenGroup group) const;

  static Ease defaultEase();
  static void setDefaultEase(Ease ease);

  // Random numbers for shakes, kept apart from the engine's generator so that a
  // shake on screen does not move the game's random sequence.
  Random& shakeRandom() { return shakeRandom_; }

  ~TweenManager() override;

 private:
  TweenManager();
  // Snapshot of the live top-level tweens of a group (callbacks may change the list).
  std::vector<TweenPtr> live(TweenGroup group) const;

  Engine* engine_ = nullptr;
  std::vector<TweenPtr> tweens_;
  double ambientMoved_ = -1.0;  // unscaled time of the last step in which an endless loop moved
  Random shakeRandom_{0x5A4Bu};
};

}  // namespace engine
