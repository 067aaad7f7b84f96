#pragma once
// A routine that can be paused, resumed and stopped from outside and reports
// its end: OnCompleted hears `true` when it was stopped, `false` when it ran to
// its end. Routines run on the hidden, kept driver "[CoroutineDriver]", not on
// the component that started them; the wrapped routine's first step runs one
// frame after Start. A Stop during a wait takes effect when that wait is over.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/tool/Event.h"

namespace KorvaneFrame::Tool::Extend {

class CoroutineHandler : public std::enable_shared_from_this<CoroutineHandler> {
 public:
  using FinishedHandler = Event<bool>;

  class CoroutineDriver : public engine::Component {
   public:
    static CoroutineDriver* Driver();
    engine::RoutineHandle Run(engine::Routine routine);
    void Stop(engine::RoutineHandle handle);

   protected:
    void onCreate() override;
    void onDestroy() override;
  };

  explicit CoroutineHandler(engine::Routine routine);
  CoroutineHandler() = default;

  // The wrapped routine (taken by the wrapper when it first steps; cleared at the end).
  bool HasCoroutine() const { return coroutine_.valid(); }
  void SetCoroutine(engine::Routine routine) { coroutine_ = std::move(routine); }

  bool Paused() const { return paused_; }
  bool Running() const { return running_; }
  bool Stopped() const { return stopped_; }
  FinishedHandler OnCompleted;

  void Start();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  void Stop();
  void ForceStop();
  CoroutineHandler& OnComplete(std::function<void(bool)> listener);

 private:
  static engine::Routine Wrapper(std::shared_ptr<CoroutineHandler> self);
  engine::Routine coroutine_;
  bool paused_ = false;
  bool running_ = false;
  bool stopped_ = false;
};

class CoroutineEx {
 public:
  static std::shared_ptr<CoroutineHandler> Start(engine::Routine routine);
};

}  // namespace KorvaneFrame::Tool::Extend
