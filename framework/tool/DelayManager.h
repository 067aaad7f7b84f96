#pragma once
// The game's main timer: runs a callback after a delay in seconds of scaled
// time, once or a set number of times, from a pool of reusable entries ticked
// every frame. A call is tied to "dependence" objects and is dropped silently
// when one of them is gone by the time it is due. StopAll cancels every call.
//
// Timing is exact and deliberate: each tick first tests the time accumulated
// over earlier ticks (strictly greater than the delay), then adds its own, so a
// call fires one frame after the sum first passes its delay.
//
// Handles carry a generation: stopping a handle whose call has already fired,
// or whose entry has been handed to a later call, does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DelayManager : public engine::Component {
 public:
  using Action = std::function<void()>;
  using Dependence = std::vector<engine::Object*>;

  class DelayFun {
   public:
    bool IsRun() const { return isRun; }
    void SetUp(float delay, Action callBack, unsigned loop, bool ignorePause, const Dependence& dependence);
    void Pause() { isPause = true; }
    void UnPause() { isPause = false; }
    void Stop();
    void Run(float deltaTime);

    float Delay() const { return delay; }
    float Timer() const { return timer; }
    unsigned Loop() const { return loop; }
    bool IsPause() const { return isPause; }
    bool IgnorePause() const { return ignorePause; }
    uint64_t Generation() const { return generation; }

   private:
    bool isRun = false;
    std::vector<engine::WeakRef<engine::Object>> dependence;
    float delay = 0.f;
    unsigned loop = 0;
    Action callBack;
    float timer = 0.f;
    bool isPause = false;
    bool ignorePause = false;
    uint64_t generation = 0;
  };

  // What a caller keeps of a pending call.
  class Handle {
   public:
    Handle() = default;
    // Whether this call (not a later one in the same entry) is still pending.
    bool IsRun() const;
    void Stop();
    void Pause();
    void UnPause();
    explicit operator bool() const { return IsRun(); }

   private:
    friend class DelayManager;
    DelayFun* live() const;
    engine::WeakRef<engine::Component> manager_;
    size_t index_ = 0;
    uint64_t generation_ = 0;
  };

  static DelayManager* Instance();

  static Handle DelayCallBack(float delay, Action callBack, unsigned loop, bool ignorePause, const Dependence& dependence);
  static Handle DelayCallBack(float delay, Action callBack, bool ignorePause, const Dependence& dependence);
  static Handle DelayCallBack(float delay, Action callBack, unsigned loop, const Dependence& dependence);
  static Handle DelayCallBack(float delay, Action callBack, const Dependence& dependence = {});

  static void PasueAll();
  static void UnPasueAll();
  static void StopAll();
  static void DontDestroy();
  static void DestroySelf();

  DelayFun* GetIdleDelayFun();
  Handle _DelayCallBack(float delay, Action callBack, unsigned loop, bool ignorePause, Dependence dependence);
  const std::vector<std::unique_ptr<DelayFun>>& RunList() const { return runList; }
  size_t PendingCount() const;

  engine::Phase updatePhase() const override { return engine::Phase::Delayed; }

 protected:
  void onCreate() override;
  void onUpdate() override;
  // The time until the nearest pending call is due to fire (a call fires on the
  // tick after its timer has passed its delay).
  float secondsUntilDue() const override;
  void onDestroy() override;

 private:
  std::vector<std::unique_ptr<DelayFun>> runList;
};
