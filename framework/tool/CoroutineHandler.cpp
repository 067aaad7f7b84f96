/*
 * Steps a routine inside a wrapper routine on a shared driver object, steered from outside by
 * flags. Start hands the driver a Wrapper that owns a shared_ptr to the handler, so the handler
 * lives on even if the caller drops it. Pause, Resume and Stop only change flags, which Wrapper
 * reads between steps; when its loop ends it raises OnCompleted.
 */
#include "framework/tool/CoroutineHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

namespace KorvaneFrame::Tool::Extend {
namespace {
engine::WeakRef<CoroutineHandler::CoroutineDriver> gDriver;
engine::StaticReset gReset([] { gDriver.reset(); });
}  // namespace

CoroutineHandler::CoroutineDriver* CoroutineHandler::CoroutineDriver::Driver() {
  if (auto* d = gDriver.get()) return d;
  auto& eng = engine::Engine::current();
  auto* obj = eng.createObject("[CoroutineDriver]");
  obj->setHidden(true);
  eng.dontDestroyOnLoad(obj);
  // gDriver is not set here but by the component's onCreate.
  return obj->addComponent<CoroutineDriver>();
}

void CoroutineHandler::CoroutineDriver::onCreate() {
  if (gDriver.get() && gDriver.get() != this) {
    engine().destroy(object());
    return;
  }
  gDriver = weakAs(this);
}

void CoroutineHandler::CoroutineDriver::onDestroy() {
  if (gDriver.identity() == this) gDriver.reset();
}

engine::RoutineHandle CoroutineHandler::CoroutineDriver::Run(engine::Routine routine) {
  return startRoutine(std::move(routine));
}

void CoroutineHandler::CoroutineDriver::Stop(engine::RoutineHandle handle) { stopRoutine(handle); }

CoroutineHandler::CoroutineHandler(engine::Routine routine) : coroutine_(std::move(routine)) {}

void CoroutineHandler::Start() {
  if (!coroutine_.valid()) {
    engine::Log::info("Coroutine 未指定，避免直接调用该方法。");
    return;
  }
  running_ = true;
  // shared_from_this needs a handler already owned by a shared_ptr, as CoroutineEx::Start
  // provides; otherwise it throws std::bad_weak_ptr.
  CoroutineDriver::Driver()->Run(Wrapper(shared_from_this()));
}

void CoroutineHandler::Stop() {
  running_ = false;
  stopped_ = true;
}

void CoroutineHandler::ForceStop() {
  // Dropped before stopping, so the listeners added so far never hear of the end.
  OnCompleted.clear();
  Stop();
}

CoroutineHandler& CoroutineHandler::OnComplete(std::function<void(bool)> listener) {
  OnCompleted.add(std::move(listener));
  return *this;
}

engine::Routine CoroutineHandler::Wrapper(std::shared_ptr<CoroutineHandler> self) {
  // Leaves the caller time to add listeners. A Stop during this frame skips the loop, so the inner
  // routine takes no step and OnCompleted hears true.
  co_yield engine::Wait::frame();
  engine::Routine inner = std::move(self->coroutine_);
  while (self->running_) {
    if (self->paused_) {
      // Waits for Resume (or Stop) without keeping the game awake.
      co_yield engine::Wait::whileTrue([&self] { return self->paused_ && self->running_; });
      continue;
    }
    bool more = false;
    // A step that throws counts as the end of the routine, so OnCompleted hears false unless Stop
    // was called too.
    try {
      more = inner.moveNext();
    } catch (const std::exception& e) {
      engine::Log::error(std::string("routine: ") + e.what());
      more = false;
    }
    if (more) {
      co_yield std::move(inner.current());
    } else {
      self->running_ = false;
    }
  }
  self->OnCompleted.invoke(self->stopped_);
  // Also releases what the listeners captured; one holding a shared_ptr to this handler would
  // otherwise keep it alive.
  self->OnCompleted.clear();
  self->coroutine_ = engine::Routine();
}

std::shared_ptr<CoroutineHandler> CoroutineEx::Start(engine::Routine routine) {
  auto h = std::make_shared<CoroutineHandler>(std::move(routine));
  h->Start();
  return h;
}

}  // namespace KorvaneFrame::Tool::Extend
